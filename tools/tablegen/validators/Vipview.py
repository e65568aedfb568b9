"""Checks the VIP level table: levels 1 to 9, each level's recharge total
and gift, its privilege lines in display order with "a" after the last, no
level over ten lines, and the privileges that only grow from level to level.
Usage: Vipview.py TABLES_DIR"""

import re
import sys

import _tablecheck as tc

DESCRIPTIONS = ["description%d" % n for n in range(1, 15)]
FIELDS = ["id", "vipid", "level", "rmb", "item", "itemnumber"] + DESCRIPTIONS

# level -> (rmb, item, itemnumber, number of privilege lines, first line, last line)
LEVELS = {
    1: (100, 100155, 3, 4, "球员刷出前置条件降低5级", "财政额外领取次数+2"),
    2: (500, 100197, 20, 5, "球员刷出前置条件降低5级", "财政额外领取次数+2"),
    3: (1000, 100272, 1, 8, "球员刷出前置条件降低5级", "财政额外领取次数+2"),
    4: (2000, 100185, 1, 9, "球员上限+1", "财政额外领取次数+3"),
    5: (5000, 100044, 10, 9, "球员上限+2", "财政额外领取次数+3"),
    6: (10000, 100164, 50, 9, "球员上限+3", "财政额外领取次数+3"),
    7: (20000, 100236, 1, 10, "球员上限+4", "每天免费治疗次数+1"),
    8: (40000, 100307, 1, 10, "球员上限+5", "每天免费治疗次数+2"),
    9: (100000, 100173, 1500, 10, "球员上限+6", "每天免费治疗次数+3"),
}
# Privileges whose number must not fall from one level to the next.
GROWING = ["球员上限+", "经验获得加成", "能量获得加成", "好友上限+", "免费训话次数+", "免费刷新球员次数+",
           "财政额外领取次数+", "每天免费治疗次数+", "球员刷出前置条件降低"]


def amounts(lines):
    found = {}
    for line in lines:
        for word in GROWING:
            if line.startswith(word):
                found[word] = int(re.search(r"\d+", line[len(word):]).group())
    return found


def validate(check, tables_dir):
    rows = check.load(tables_dir, FIELDS, set(DESCRIPTIONS), "vipid")
    if not rows:
        return
    check.keys(rows, range(1, 10))
    previous = {}
    for row in rows:
        level = row["vipid"]
        if level not in LEVELS:
            continue
        rmb, item, count, used, first, last = LEVELS[level]
        check.expect(row, "level", level, "the VIP level")
        check.expect(row, "rmb", rmb, "the level list")
        check.expect(row, "item", item, "the level's gift")
        check.expect(row, "itemnumber", count, "the level's gift")
        lines = [row[field] for field in DESCRIPTIONS]
        filled = [line for line in lines if line != "a"]
        if lines[:len(filled)] != filled:
            check.fail(row.where(), "an empty line \"a\" stands before a privilege line")
        if len(filled) != used:
            check.fail(row.where(), "holds %d privilege lines, the level list gives %d" % (len(filled), used))
        if filled and (filled[0] != first or filled[-1] != last):
            check.fail(row.where(), "privilege lines run %r to %r, the level list gives %r to %r"
                       % (filled[0], filled[-1], first, last))
        now = amounts(filled)
        for word, value in previous.items():
            if now.get(word, 0) < value:
                check.fail(row.where(), "privilege %s falls below the level before" % word)
        previous = now


if __name__ == "__main__":
    sys.exit(tc.run("Vipview", validate))
