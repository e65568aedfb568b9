"""Checks the invitation rewards: keys 1 to 5 for 1, 5, 10, 20 and 50
invited friends, the listed slots, empty slots ("a", -1, 0) only after the
filled ones, and the tip lines (one per slot whose name is not "a").
Usage: Invitereward.py TABLES_DIR"""

import sys

import _smalltables as st
import _tablecheck as tc

FIELDS = ["id", "rewardid", "number"] + sum((["item%d" % n, "itemid%d" % n, "num%d" % n] for n in range(1, 5)), [])
TEXT = {"item1", "item2", "item3", "item4"}
EMPTY = ("a", -1, 0)

LISTED = {
    1: (1, [("4级资金包", 100028, 1)]),
    2: (5, [("100金币包", 100244, 3), ("5级能量包", 100039, 1)]),
    3: (10, [("橙色球员卡(绑)", 100171, 1), ("超级体力药瓶（大）", 100006, 1), ("医疗包", 100273, 1)]),
    4: (20, [("传奇球员卡(绑)", 100236, 1), ("战术手册", 100164, 20), ("8级能量包", 100042, 1), ("球员训话卡", 100197, 20)]),
    5: (50, [("100金币包", 100244, 20), ("5级资金包", 100029, 1), ("球队队徽包", 100272, 1), ("球员训话卡", 100197, 50)]),
}


def validate(check, tables_dir):
    rows = check.load(tables_dir, FIELDS, TEXT, "rewardid")
    if not rows:
        return
    check.keys(rows, range(1, 6))
    for row in rows:
        key = row["rewardid"]
        if key not in LISTED:
            continue
        friends, wanted = LISTED[key]
        check.expect(row, "number", friends, "the invitation list")
        found = st.slots(row, ("item%d", "itemid%d", "num%d"), 4)
        filled = [slot for slot in found if slot[0] != "a"]
        if found != filled + [EMPTY] * (4 - len(filled)):
            check.fail(row.where(), "an empty slot is not (\"a\", -1, 0) or stands before a filled one")
        if filled != wanted:
            check.fail(row.where(), "the tip lists %s, the invitation list gives %s" % (filled, wanted))
    st.check_item_ids(check, tables_dir, rows, ["itemid%d" % n for n in range(1, 5)])


if __name__ == "__main__":
    sys.exit(tc.run("Invitereward", validate))
