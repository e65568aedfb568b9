"""Checks the daily cup's rewards by stage: stages 1 to 6, the three basic
rewards and the legend fragments, the last stage's reputation named with
count -1, the empty slot 5, and the stage-reward text.
Usage: Pvpcuprankreward.py TABLES_DIR"""

import sys

import _smalltables as st
import _tablecheck as tc

FIELDS = ["id", "pvprankid", "pvprankname"] + st.triple_fields(5)
TEXT = {"pvprankname"} | {"item%dname" % n for n in range(1, 6)}

LISTED = {
    1: ("冠军", [("资金", 3000000), ("经验", 100000), ("声望", 1200), ("传奇碎片", 5)]),
    2: ("亚军", [("资金", 2000000), ("经验", 60000), ("声望", 800), ("传奇碎片", 4)]),
    3: ("四强", [("资金", 1000000), ("经验", 40000), ("声望", 500), ("传奇碎片", 3)]),
    4: ("八强", [("资金", 500000), ("经验", 30000), ("声望", 300), ("传奇碎片", 2)]),
    5: ("十六强", [("资金", 250000), ("经验", 20000), ("声望", 100), ("传奇碎片", 1)]),
    6: ("其他", [("资金", 125000), ("经验", 10000)]),
}


def validate(check, tables_dir):
    rows = check.load(tables_dir, FIELDS, TEXT, "pvprankid")
    if not rows:
        return
    check.keys(rows, range(1, 7))
    for row in rows:
        stage = row["pvprankid"]
        if stage not in LISTED:
            continue
        label, text = LISTED[stage]
        check.expect(row, "pvprankname", label, "the stage labels")
        found = st.slots(row, st.TRIPLE, 5)
        st.check_slot_shapes(check, row, found)
        for slot in (1, 2, 3):
            check.expect(row, "item%d" % slot, slot, "the basic reward of slot %d" % slot)
        if found[3] != st.EMPTY_SLOT:
            check.expect(row, "item4", 100310, "the legend fragments of slot 4")
        if found[4] != st.EMPTY_SLOT:
            check.fail(row.where(), "slot 5 is not empty")
        if st.counted(found) != text:
            check.fail(row.where(), "the stage-reward text lists %s, not %s" % (st.counted(found), text))
    st.check_item_ids(check, tables_dir, rows, ["item%d" % n for n in range(1, 6)])


if __name__ == "__main__":
    sys.exit(tc.run("Pvpcuprankreward", validate))
