"""Checks the liveness chests: tiers 1 to 4 at 20, 50, 80 and 100 points,
their amounts and items, the unused third item, and the lines each chest's
tip writes (one per amount that is not 0).
Usage: Activityreward.py TABLES_DIR"""

import sys

import _smalltables as st
import _tablecheck as tc

FIELDS = ["id", "actid", "activity", "rewardGold", "rewardIngot", "rewardPower", "rewardExp",
          "rewardItem1", "rewardItem1Num", "rewardItem2", "rewardItem2Num", "rewareItem3", "rewardItem3Num"]

LISTED = {
    1: (20, 500000, 0, 500, 0, 0, 0, 0, 0),
    2: (50, 500000, 0, 500, 0, 100001, 2, 0, 0),
    3: (80, 500000, 0, 500, 0, 100197, 1, 0, 0),
    4: (100, 1000000, 0, 1000, 0, 100164, 1, 0, 0),
}
# The tip's amount lines of a chest: (label, amount); items as ("道具：", item id, count).
TIPS = {
    1: [("资金：", 500000), ("能量点：", 500)],
    2: [("资金：", 500000), ("能量点：", 500), ("道具：", 100001, 2)],
}


def tip_lines(row):
    lines = [(label, row[field]) for label, field in
             (("资金：", "rewardGold"), ("金币：", "rewardIngot"), ("能量点：", "rewardPower"), ("经验：", "rewardExp"))
             if row[field]]
    for item, count in (("rewardItem1", "rewardItem1Num"), ("rewardItem2", "rewardItem2Num")):
        if row[item] and row[count]:
            lines.append(("道具：", row[item], row[count]))
    return lines


def validate(check, tables_dir):
    rows = check.load(tables_dir, FIELDS, set(), "actid")
    if not rows:
        return
    check.keys(rows, range(1, 5))
    for row in rows:
        chest = row["actid"]
        if chest in LISTED:
            st.expect_cells(check, row, dict(zip(FIELDS[2:], LISTED[chest])), "the chest list")
        if chest in TIPS and tip_lines(row) != TIPS[chest]:
            check.fail(row.where(), "the chest tip lists %s, not %s" % (tip_lines(row), TIPS[chest]))
    st.check_item_ids(check, tables_dir, rows, ["rewardItem1", "rewardItem2", "rewareItem3"])


if __name__ == "__main__":
    sys.exit(tc.run("Activityreward", validate))
