"""Checks the premium-membership table: keys 1 to 10 (levels 1 to 8, the
newcomer pack, the yearly gift), the fixed kinds, names and pictures of the
first four rewards, the two empty last slots, the listed counts, and the
daily-gift lines the membership screen writes from them.
Usage: Glimra.py TABLES_DIR"""

import sys

import _tablecheck as tc

FIELDS = [
    "id", "clientId", "type", "zuanlv", "rewardDesc",
    "rewardType1", "rewardName1", "rewardImg1", "rewardCount1",
    "rewardType2", "rewardName2", "rewardImg2", "rewardCount2",
    "rewardType3", "rewardName3", "rewardImg3", "rewardItem3", "rewardNum3",
    "rewardType4", "rewardName4", "rewardImg4", "rewardItem4", "rewardNum4",
    "rewardType5", "rewardName5", "rewardImg5", "rewardItem5", "rewardNum5",
    "rewardType6", "rewardName6", "rewardImg6", "rewardItem6", "rewardNum6",
]
TEXT = {"rewardDesc", "rewardName1", "rewardImg1", "rewardName2", "rewardImg2", "rewardName3", "rewardImg3",
        "rewardName4", "rewardImg4", "rewardImg5", "rewardImg6"}

FIXED = {"rewardType1": 1, "rewardName1": "资金", "rewardImg1": "fundpackage1.png", "rewardType2": 2,
         "rewardName2": "经验", "rewardType3": 3, "rewardName3": "战术手册", "rewardImg3": "zssc1.png",
         "rewardType4": 3, "rewardImg4": "powpackge1.png"}
EMPTY = {"rewardType%d": -1, "rewardName%d": -1, "rewardImg%d": "a", "rewardItem%d": -1, "rewardNum%d": -1}

# key -> the row's own cells
LISTED = {}
for _level in range(1, 9):
    LISTED[_level] = {"type": 1, "zuanlv": _level, "rewardDesc": "Glimra等级%d" % _level,
                      "rewardCount1": 900000 + 100000 * _level, "rewardImg2": "exppackge1.png", "rewardCount2": -1,
                      "rewardItem3": 100164, "rewardNum3": 1 if _level <= 5 else 2,
                      "rewardName4": "3级能量包" if _level == 8 else "2级能量包",
                      "rewardItem4": 100037 if _level == 8 else 100036, "rewardNum4": 1 if _level >= 7 else -1}
LISTED[9] = {"type": 2, "zuanlv": 0, "rewardDesc": "Glimra新手礼包", "rewardCount1": 10000000,
             "rewardImg2": "exppackge1.png", "rewardCount2": 10000, "rewardItem3": 100164, "rewardNum3": 10,
             "rewardName4": "10级能量包", "rewardItem4": 100044, "rewardNum4": 2}
LISTED[10] = {"type": 3, "zuanlv": 0, "rewardDesc": "年费Glimra", "rewardCount1": 300000,
              "rewardImg2": "exppackge2.png", "rewardCount2": -1, "rewardItem3": -1, "rewardNum3": -1,
              "rewardName4": "a", "rewardItem4": -1, "rewardNum4": 1}

# The membership screen's daily-gift line of a level: its rewards as (name, count).
DAILY = {
    1: [("资金", 1000000), ("战术手册", 1)],
    6: [("资金", 1500000), ("战术手册", 2)],
    7: [("资金", 1600000), ("战术手册", 2), ("2级能量包", 1)],
    8: [("资金", 1700000), ("战术手册", 2), ("3级能量包", 1)],
}


def daily_line(row):
    """The rewards the daily-gift line lists: each slot whose count is not -1."""
    slots = [("rewardName1", "rewardCount1"), ("rewardName2", "rewardCount2"), ("rewardName3", "rewardNum3"),
             ("rewardName4", "rewardNum4"), ("rewardName5", "rewardNum5"), ("rewardName6", "rewardNum6")]
    return [(row[name], row[count]) for name, count in slots if row[count] != -1]


def validate(check, tables_dir):
    rows = check.load(tables_dir, FIELDS, TEXT, "clientId")
    if not rows:
        return
    check.keys(rows, range(1, 11))
    for row in rows:
        key = row["clientId"]
        if key not in LISTED:
            continue
        for field, want in FIXED.items():
            check.expect(row, field, want, "the fixed reward kinds")
        for slot in (5, 6):
            for pattern, want in EMPTY.items():
                check.expect(row, pattern % slot, want, "an empty slot %d" % slot)
        for field, want in LISTED[key].items():
            check.expect(row, field, want, "the membership rows")
        if key in DAILY and daily_line(row) != DAILY[key]:
            check.fail(row.where(), "the daily-gift line lists %s, not %s" % (daily_line(row), DAILY[key]))


if __name__ == "__main__":
    sys.exit(tc.run("Glimra", validate))
