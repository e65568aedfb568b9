"""Checks the big league's entry rewards by level: levels 1 to 9 with their
names, the four listed rewards and the empty slot 5, and the rewards that
never grow from a level to the one below it.
Usage: Leaguestart.py TABLES_DIR"""

import sys

import _smalltables as st
import _tablecheck as tc

PATTERNS = ("itemsid%d", "itemsname%d", "itemsnumber%d")
SLOT_FIELDS = st.triple_fields(5, PATTERNS)
FIELDS = ["id", "level", "lsname"] + SLOT_FIELDS
TEXT = {"lsname"} | {f for f in SLOT_FIELDS if f.startswith("itemsname")}

# level -> (name, medical kits, energy pack id, its name, team cards, talk cards)
LISTED = {
    1: ("超级联赛", 5, 100044, "10级能量包", 10, 15), 2: ("冠军联赛", 5, 100043, "9级能量包", 9, 14),
    3: ("甲级联赛", 4, 100042, "8级能量包", 8, 13), 4: ("乙级联赛", 4, 100041, "7级能量包", 7, 12),
    5: ("国家联赛", 4, 100040, "6级能量包", 6, 11), 6: ("地区南北", 3, 100040, "6级能量包", 5, 10),
    7: ("业余超级", 3, 100040, "6级能量包", 5, 9), 8: ("业余甲级", 3, 100040, "6级能量包", 5, 8),
    9: ("业余地区", 3, 100040, "6级能量包", 5, 7),
}


def validate(check, tables_dir):
    rows = check.load(tables_dir, FIELDS, TEXT, "level")
    if not rows:
        return
    check.keys(rows, range(1, 10))
    previous = None
    for row in rows:
        level = row["level"]
        if level not in LISTED:
            continue
        name, kits, pack, pack_name, team, talk = LISTED[level]
        check.expect(row, "lsname", name, "the level names")
        found = st.slots(row, PATTERNS, 5)
        wanted = [(100155, "医疗箱", kits), (pack, pack_name, 1), (100150, "全队强化卡", team), (100197, "训话卡", talk),
                  st.EMPTY_SLOT]
        for number, (got, want) in enumerate(zip(found, wanted), start=1):
            if got != want:
                check.fail(row.where(), "slot %d holds %s, the level list gives %s" % (number, got, want))
        if previous is not None and any(b[2] > a[2] for a, b in zip(previous[:4], found[:4])):
            check.fail(row.where(), "a reward grows from the level above to this lower level")
        previous = found
    st.check_item_ids(check, tables_dir, rows, [f for f in SLOT_FIELDS if f.startswith("itemsid")])


if __name__ == "__main__":
    sys.exit(tc.run("Leaguestart", validate))
