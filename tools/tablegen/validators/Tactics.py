"""Checks the tactics-level table: nine tactics x study levels 0 to 60, the
bonuses that the per-level factor and each tactic's weights give (halves
rounded up), the chance table, the study price and the tactics' texts.
Usage: Tactics.py TABLES_DIR"""

import math
import sys
from fractions import Fraction

import _tablecheck as tc

FIELDS = [
    "id", "chengxuId", "littleId", "maxId", "type", "level", "name", "logo",
    "studyLevel", "hitadd", "defendadd", "speedadd", "skilladd", "bodyadd",
    "showwinodds", "showprobability", "desc", "consumeID", "needGold", "needPower",
]
TEXT = {"name", "logo", "desc"}
BONUSES = ["hitadd", "defendadd", "speedadd", "skilladd", "bodyadd"]

# type: (name, picture, weights hit/defend/speed/skill/body, length of the description)
TACTICS = {
    1: ("全线压上", "zhanshu1.png", (35, 0, 10, 10, 5), 51),
    2: ("两翼齐飞", "zhanshu2.png", (15, 5, 30, 10, 0), 43),
    3: ("中路突破", "zhanshu3.png", (10, 5, 10, 30, 5), 47),
    4: ("后排插上", "zhanshu4.png", (12, 3, 16, 7, 22), 54),
    5: ("人盯人", "zhanshu5.png", (0, 35, 5, 9, 11), 47),
    6: ("区域防守", "zhanshu6.png", (0, 27, 12, 8, 13), 50),
    7: ("造越位", "zhanshu7.png", (11, 21, 15, 13, 0), 42),
    8: ("防守反击", "zhanshu8.png", (14, 16, 5, 15, 10), 48),
    9: ("长传冲吊", "zhanshu9.png", (8, 2, 7, 23, 20), 51),
}

# The factor of each level 0 to 60, in fortieths of a bonus point per weight point.
FACTORS = [
    0, 10, 21, 33, 46, 60, 75, 91, 108, 126, 145, 165, 186, 208, 231, 255, 280, 306, 332, 358,
    384, 410, 436, 462, 488, 514, 540, 566, 592, 618, 644, 671, 699, 728, 758, 789, 821, 854,
    888, 923, 959, 996, 1034, 1073, 1113, 1154, 1196, 1239, 1283, 1328, 1374, 1421, 1469, 1518,
    1568, 1619, 1671, 1724, 1778, 1833, 1889,
]

# (first level, last level, showprobability, showwinodds)
CHANCES = [
    (0, 2, 100, 10000), (3, 3, 80, 8000), (4, 4, 70, 7000), (5, 5, 60, 6000), (6, 6, 50, 5000),
    (7, 7, 50, 4000), (8, 8, 40, 3500), (9, 9, 40, 3000), (10, 10, 30, 2500), (11, 11, 30, 2000),
    (12, 12, 20, 1500), (13, 14, 20, 1000), (15, 40, 10, 750), (41, 59, 5, 500), (60, 60, 0, 0),
]

# key: the five bonuses, from the worked rows and the edge cases
TELLING_BONUSES = {
    "100": (0, 0, 0, 0, 0),
    "101": (9, 0, 3, 3, 1),
    "160": (1653, 0, 472, 472, 236),
    "410": (44, 11, 58, 25, 80),
    "505": (0, 53, 8, 14, 17),
    "960": (378, 94, 331, 1086, 945),
}
LARGEST_BONUS = 1653  # hitadd of "160" and defendadd of "560"; the bars go to 1700
LEVEL60_SUMS = (2833, 2835)
# (type, bonus) pairs that are 0 at every level
ZERO_BONUSES = [(2, "bodyadd"), (7, "bodyadd"), (1, "defendadd"), (5, "hitadd"), (6, "hitadd")]
MANUAL_ITEM = 100164


def growth(level):
    """How much the factor grows from level - 1 to level."""
    if level <= 17:
        return level + 9
    if level <= 30:
        return 26
    return level - 4


def rounded(value):
    """To the nearest whole number, an exact half rounded up."""
    return math.floor(value + Fraction(1, 2))


def chance(level):
    for first, last, probability, winodds in CHANCES:
        if first <= level <= last:
            return probability, winodds
    return None, None


def validate(check, tables_dir):
    rows = check.load(tables_dir, FIELDS, TEXT, "chengxuId")
    if not rows:
        return
    check.keys(rows, [t * 100 + level for t in sorted(TACTICS) for level in range(0, 61)])
    if FACTORS[0] != 0 or any(FACTORS[L] - FACTORS[L - 1] != growth(L) for L in range(1, 61)):
        check.fail("factor list", "does not grow by L + 9, 26 and L - 4 as stated")

    descs = {}
    for row, kind, level in check.grouped(rows, "type", TACTICS, "level", range(0, 61),
                                          "the nine tactics at levels 0 to 60"):
        name, logo, weights, _ = TACTICS[kind]
        check.expect(row, "id", (kind - 1) * 61 + level + 1, "(type - 1) x 61 + level + 1")
        check.expect(row, "chengxuId", kind * 100 + level, "type x 100 + level")
        check.expect(row, "littleId", kind * 100, "type x 100")
        check.expect(row, "maxId", kind * 100 + 60, "type x 100 + 60")
        check.expect(row, "name", name, "the tactics table")
        check.expect(row, "logo", logo, "the tactics table")
        check.expect(row, "studyLevel", 0, "the value of every row")
        for field, weight in zip(BONUSES, weights):
            check.expect(row, field, rounded(Fraction(FACTORS[level] * weight, 40)),
                         "factor %d x weight %d / 40" % (FACTORS[level], weight))
            if row[field] is not None and row[field] > LARGEST_BONUS:
                check.fail(row.where(), "%s %d is above the largest bonus %d" % (field, row[field], LARGEST_BONUS))
        probability, winodds = chance(level)
        check.expect(row, "showprobability", probability, "the chance table")
        check.expect(row, "showwinodds", winodds, "the chance table")
        if row["showprobability"] is not None and row["showwinodds"] is not None:
            equal = row["showwinodds"] == 100 * row["showprobability"]
            if equal != (level <= 6 or level >= 41):
                check.fail(row.where(), "showwinodds is %s 100 x showprobability; it is equal at levels 0-6 and 41-60 "
                           "and lower at 7-40" % ("equal to" if equal else "not"), kind="winodds")
        top = level == 60
        check.expect(row, "consumeID", 0 if top else MANUAL_ITEM, "the study price")
        check.expect(row, "needGold", 0 if top else 250000, "the study price")
        check.expect(row, "needPower", 0 if top else 500, "the study price")
        descs.setdefault(kind, set()).add(row["desc"])

    tc.check_texts(check, descs, "type", lambda kind: (TACTICS[kind][3], TACTICS[kind][3]))

    keyed = tc.by_key(rows)
    for key, bonuses in TELLING_BONUSES.items():
        if key in keyed:
            for field, want in zip(BONUSES, bonuses):
                check.expect(keyed[key], field, want, "the worked row %s" % key)
    for key, field in (("160", "hitadd"), ("560", "defendadd")):
        if key in keyed:
            check.expect(keyed[key], field, LARGEST_BONUS, "the largest bonus")
    for kind in sorted(TACTICS):
        row = keyed.get(str(kind * 100 + 60))
        if row is not None and all(row[f] is not None for f in BONUSES):
            total = sum(row[f] for f in BONUSES)
            if not LEVEL60_SUMS[0] <= total <= LEVEL60_SUMS[1]:
                check.fail(row.where(), "the level-60 bonuses add up to %d, outside %d to %d" % ((total,) + LEVEL60_SUMS))
    for kind, field in ZERO_BONUSES:
        for level in range(0, 61):
            row = keyed.get(str(kind * 100 + level))
            if row is not None:
                check.expect(row, field, 0, "a weight of 0")

    items = tc.other_table(check, tables_dir, "Items", "itemid")
    if items is not None and str(MANUAL_ITEM) not in items:
        check.fail("consumeID", "the tactics manual %d is not in the item table" % MANUAL_ITEM)


if __name__ == "__main__":
    sys.exit(tc.run("Tactics", validate))
