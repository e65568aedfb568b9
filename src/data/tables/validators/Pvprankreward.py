"""Checks the daily league's rewards by place: places 1 to 4, the three
basic rewards and the two items, the others' reputation named with count -1,
and the text of each place as the sign-up screen writes it.
Usage: Pvprankreward.py TABLES_DIR"""

import sys

import _smalltables as st
import _tablecheck as tc

FIELDS = ["id", "pvprankid", "pvprankname"] + st.triple_fields(5)
TEXT = {"pvprankname"} | {"item%dname" % n for n in range(1, 6)}

# place -> (label, the rewards the screen writes: (name, count))
LISTED = {
    1: ("冠军", [("资金", 1000000), ("经验", 100000), ("声望", 1000), ("元老碎片", 9), ("战术手册", 3)]),
    2: ("亚军", [("资金", 500000), ("经验", 60000), ("声望", 500), ("元老碎片", 6), ("战术手册", 2)]),
    3: ("季军", [("资金", 300000), ("经验", 40000), ("声望", 200), ("元老碎片", 3), ("战术手册", 1)]),
    4: ("其他", [("资金", 100000), ("经验", 20000)]),
}
ITEMS = {4: 100309, 5: 100164}


def validate(check, tables_dir):
    rows = check.load(tables_dir, FIELDS, TEXT, "pvprankid")
    if not rows:
        return
    check.keys(rows, range(1, 5))
    for row in rows:
        place = row["pvprankid"]
        if place not in LISTED:
            continue
        label, text = LISTED[place]
        check.expect(row, "pvprankname", label, "the place labels")
        found = st.slots(row, st.TRIPLE, 5)
        st.check_slot_shapes(check, row, found)
        for slot, kind in ((1, 1), (2, 2), (3, 3)):
            check.expect(row, "item%d" % slot, kind, "the basic reward of slot %d" % slot)
        for slot, item in ITEMS.items():
            if found[slot - 1] != st.EMPTY_SLOT:
                check.expect(row, "item%d" % slot, item, "the item of slot %d" % slot)
        if st.counted(found) != text:
            check.fail(row.where(), "the reward text lists %s, not %s" % (st.counted(found), text))
    st.check_item_ids(check, tables_dir, rows, ["item%d" % n for n in range(1, 6)])


if __name__ == "__main__":
    sys.exit(tc.run("Pvprankreward", validate))
