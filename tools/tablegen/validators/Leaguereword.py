"""Checks the big-league season reward table: nine league levels x final ranks
1 to 24, the money, experience and prestige rules (with the one experience
exception), the extras of the top level's ten best ranks, and the reward-slot
shape. Usage: Leaguereword.py TABLES_DIR"""

import sys

import _tablecheck as tc

SLOTS = range(1, 8)
FIELDS = ["id", "level", "pvprankname"] + [
    f % n for n in SLOTS for f in ("item%d", "item%dname", "item%dcount")
]
TEXT = {"item%dname" % n for n in SLOTS}
BASE = [(1, "资金"), (2, "经验"), (3, "声望")]

# level: rank-24 money, step per rank, rank-4 money, top bonus of ranks 1/2/3, money of ranks 1/2/3
MONEY = {
    1: (70000000, 500000, 80000000, (20000000, 15000000, 7500000), (100000000, 95000000, 87500000)),
    2: (45000000, 250000, 50000000, (10000000, 4000000, 1500000), (60000000, 54000000, 51500000)),
    3: (30000000, 250000, 35000000, (7500000, 4000000, 1500000), (42500000, 39000000, 36500000)),
    4: (20000000, 150000, 23000000, (4000000, 1500000, 500000), (27000000, 24500000, 23500000)),
    5: (16000000, 50000, 17000000, (1500000, 750000, 250000), (18500000, 17750000, 17250000)),
    6: (12000000, 50000, 13000000, (1500000, 750000, 250000), (14500000, 13750000, 13250000)),
    7: (9000000, 50000, 10000000, (1500000, 750000, 250000), (11500000, 10750000, 10250000)),
    8: (5000000, 50000, 6000000, (1500000, 750000, 250000), (7500000, 6750000, 6250000)),
    9: (1000000, 50000, 2000000, (1500000, 750000, 250000), (3500000, 2750000, 2250000)),
}
# Levels 5 to 8 hold level 9's money plus these at every rank.
ABOVE_LEVEL9 = {5: 15000000, 6: 11000000, 7: 8000000, 8: 4000000}
# Money from the last rank of a level to the champion of the next.
LEVEL_GAPS = {1: 10000000, 2: 2500000, 3: 3000000, 4: 1500000, 5: 1500000, 6: 500000, 7: 1500000, 8: 1500000}

EXPERIENCE_TOP = {1: 2000000, 2: 1500000, 3: 1250000, 4: 1000000, 5: 975000}  # by row number
EXPERIENCE_EXCEPTION = ("3024", 622500, 620000)  # key, amount held, amount of the rule

# level: [(first rank, last rank, prestige)]
PRESTIGE = {
    1: [(1, 1, 20000), (2, 2, 19750), (3, 3, 19500), (4, 6, 19250), (7, 12, 19000), (13, 18, 18750), (19, 24, 18500)],
    2: [(1, 1, 18000), (2, 2, 17500), (3, 3, 17000), (4, 8, 16500), (9, 14, 16000), (15, 24, 15500)],
    3: [(1, 1, 15000), (2, 2, 14500), (3, 3, 14000), (4, 7, 13500), (8, 12, 13000), (13, 18, 12750), (19, 24, 12500)],
    4: [(1, 1, 12000), (2, 2, 11750), (3, 3, 11500), (4, 6, 11250), (7, 12, 11000), (13, 18, 10750), (19, 24, 10500)],
    5: [(1, 1, 10000), (2, 2, 9750), (3, 3, 9500), (4, 6, 9250), (7, 12, 9000), (13, 18, 8750), (19, 24, 8500)],
    6: [(1, 1, 7000), (2, 2, 6750), (3, 3, 6500), (4, 6, 6250), (7, 12, 6000), (13, 18, 5750), (19, 24, 5500)],
    7: [(1, 1, 5000), (2, 2, 4750), (3, 3, 4500), (4, 6, 4250), (7, 12, 4000), (13, 18, 3750), (19, 24, 3500)],
    8: [(1, 1, 3000), (2, 2, 2750), (3, 3, 2500), (4, 6, 2250), (7, 12, 2000), (13, 18, 1750), (19, 23, 1600),
        (24, 24, 1500)],
    9: [(1, 1, 1250), (2, 2, 1000), (3, 7, 750), (8, 24, 500)],
}
LADDER_LEVELS = [1, 4, 5, 6, 7]  # champion, then 250 less for each band

ENERGY = (100044, "10级能量包")
CARD = (100314, "万能球员卡")
EXTRAS = {
    "1001": [ENERGY + (5,), (100194, "1888金币礼包", 1), CARD + (5,)],
    "1002": [ENERGY + (4,), (100249, "888金币包", 1), CARD + (4,)],
    "1003": [ENERGY + (3,), (100248, "500金币包", 1), CARD + (3,)],
    "1004": [ENERGY + (2,), CARD + (2,)],
    "1005": [ENERGY + (1,), CARD + (1,)],
    "1006": [ENERGY + (1,)], "1007": [ENERGY + (1,)], "1008": [ENERGY + (1,)],
    "1009": [ENERGY + (1,)], "1010": [ENERGY + (1,)],
}

# key: (id, rank, money, experience, prestige)
TELLING = {
    "1001": (1, 1, 100000000, 2000000, 20000), "1004": (4, 4, 80000000, 1000000, 19250),
    "1006": (6, 6, 79000000, 950000, 19250), "1011": (11, 11, 76500000, 925000, 19000),
    "1024": (24, 24, 70000000, 860000, 18500), "2001": (25, 1, 60000000, 855000, 18000),
    "3024": (72, 24, 30000000, 622500, 12500), "4001": (73, 1, 27000000, 615000, 12000),
    "6016": (136, 16, 12400000, 300000, 5750), "6017": (137, 17, 12350000, 297500, 5750),
    "8019": (187, 19, 5250000, 172500, 1600), "8024": (192, 24, 5000000, 160000, 1500),
    "9001": (193, 1, 3500000, 157500, 1250), "9008": (200, 8, 1800000, 140000, 500),
    "9024": (216, 24, 1000000, 100000, 500),
    "3023": (71, 23, 30250000, 625000, 12500),
}
# Rank 1 and rank 24 of each level as the table's summary lists them: (money, experience, prestige)
SUMMARY = {
    1: ((100000000, 2000000, 20000), (70000000, 860000, 18500)),
    2: ((60000000, 855000, 18000), (45000000, 740000, 15500)),
    3: ((42500000, 735000, 15000), (30000000, 622500, 12500)),
    4: ((27000000, 615000, 12000), (20000000, 500000, 10500)),
    5: ((18500000, 495000, 10000), (16000000, 380000, 8500)),
    6: ((14500000, 375000, 7000), (12000000, 280000, 5500)),
    7: ((11500000, 277500, 5000), (9000000, 220000, 3500)),
    8: ((7500000, 217500, 3000), (5000000, 160000, 1500)),
    9: ((3500000, 157500, 1250), (1000000, 100000, 500)),
}
RANGES = {"item1count": (1000000, 100000000), "item2count": (100000, 2000000), "item3count": (500, 20000)}
LEVEL_NAMES = {"1": "超级联赛", "2": "冠军联赛", "3": "甲级联赛", "4": "乙级联赛", "5": "国家联赛",
               "6": "地区南北", "7": "业余超级", "8": "业余甲级", "9": "业余地区"}


def money_rule(level, rank):
    rank24, step, rank4, bonus, _ = MONEY[level]
    if rank >= 4:
        return rank24 + (24 - rank) * step
    return rank4 + bonus[rank - 1]


def experience_rule(n):
    if n in EXPERIENCE_TOP:
        return EXPERIENCE_TOP[n]
    if n <= 136:
        return 950000 - 5000 * (n - 6)
    return 300000 - 2500 * (n - 136)


def prestige_rule(level, rank):
    for first, last, amount in PRESTIGE[level]:
        if first <= rank <= last:
            return amount
    return None


def amounts(row):
    return row["item1count"], row["item2count"], row["item3count"]


def check_statements(check):
    """The money table's columns agree with each other."""
    for level, (rank24, step, rank4, bonus, top) in MONEY.items():
        if rank24 + 20 * step != rank4 or tuple(rank4 + b for b in bonus) != top:
            check.fail("money table", "level %d: rank-4 money or the money of ranks 1-3 does not follow" % level)


def check_slots(check, row):
    for n, (code, name) in zip(SLOTS, BASE):
        check.expect(row, "item%d" % n, code, "base slot %d" % n)
        check.expect(row, "item%dname" % n, name, "base slot %d" % n)
    filled = []
    for n in range(4, 8):
        triple = (row["item%d" % n], row["item%dname" % n], row["item%dcount" % n])
        if triple == (-1, "a", -1):
            filled.append(False)
        elif triple[0] is not None and triple[0] >= 100001 and triple[1] != "a" and triple[2] is not None and triple[2] >= 1:
            filled.append(True)
        else:
            check.fail(row.where(), "slot %d %s is neither the empty triple -1, \"a\", -1 nor an item, a name and "
                       "a count of 1 or more" % (n, triple), kind="slot")
            filled.append(True)
    if any(filled[i] and not filled[i - 1] for i in range(1, len(filled))):
        check.fail(row.where(), "an empty extra slot stands before a filled one", kind="slot-order")
    want = EXTRAS.get(row.key, [])
    for n in range(4, 8):
        extra = want[n - 4] if n - 4 < len(want) else (-1, "a", -1)
        got = (row["item%d" % n], row["item%dname" % n], row["item%dcount" % n])
        if got != extra:
            check.fail(row.where(), "slot %d holds %s, the extras of the top ranks give %s" % (n, got, extra),
                       kind="extras")


def validate(check, tables_dir):
    rows = check.load(tables_dir, FIELDS, TEXT, "level")
    if not rows:
        return
    check.keys(rows, [level * 1000 + rank for level in range(1, 10) for rank in range(1, 25)])
    check_statements(check)

    for row in rows:
        key = row["level"]
        if key is None or key // 1000 not in MONEY or not 1 <= key % 1000 <= 24:
            check.fail(row.where(), "is no league level 1-9 and final rank 1-24", kind="range")
            continue
        level, rank = divmod(key, 1000)
        n = (level - 1) * 24 + rank
        check.expect(row, "id", n, "(level - 1) x 24 + rank")
        check.expect(row, "pvprankname", rank, "the final rank")
        check_slots(check, row)
        check.expect(row, "item1count", money_rule(level, rank), "the money rule")
        if row.key == EXPERIENCE_EXCEPTION[0]:
            check.expect(row, "item2count", EXPERIENCE_EXCEPTION[1], "the experience exception")
        else:
            check.expect(row, "item2count", experience_rule(n), "the experience rule")
        check.expect(row, "item3count", prestige_rule(level, rank), "the prestige band of the rank")
        for field, (low, high) in RANGES.items():
            if row[field] is not None and not low <= row[field] <= high:
                check.fail(row.where(), "%s %d is outside %d to %d" % (field, row[field], low, high), kind="range-" + field)
        money, experience, prestige = amounts(row)
        if money is not None and money % 50000:
            check.fail(row.where(), "money %d is not a multiple of 50,000" % money, kind="money-step")
        if experience is not None and experience % 2500:
            check.fail(row.where(), "experience %d is not a multiple of 2,500" % experience, kind="experience-step")
        if prestige is not None and (prestige % 250 != 0) != (8019 <= key <= 8023):
            check.fail(row.where(), "prestige %d: only keys 8019-8023 hold an amount that is not a multiple of 250"
                       % prestige, kind="prestige-step")

    keyed = tc.by_key(rows)
    ordered = [row for row in rows if None not in amounts(row)]
    for before, after in zip(ordered, ordered[1:]):
        if after["item1count"] >= before["item1count"]:
            check.fail(after.where(), "money does not fall from the row before", kind="money-falls")
        if after["item2count"] >= before["item2count"]:
            check.fail(after.where(), "experience does not fall from the row before", kind="experience-falls")
        if after["item3count"] > before["item3count"]:
            check.fail(after.where(), "prestige rises from the row before", kind="prestige-rises")

    def count_of(key, field):
        row = keyed.get(str(key))
        return None if row is None else row[field]

    for level, gap in LEVEL_GAPS.items():
        last, champion = count_of(level * 1000 + 24, "item1count"), count_of((level + 1) * 1000 + 1, "item1count")
        if None not in (last, champion) and last - champion != gap:
            check.fail("key %d" % ((level + 1) * 1000 + 1), "money is %d below key %d, not %d"
                       % (last - champion, level * 1000 + 24, gap))
    for level, offset in ABOVE_LEVEL9.items():
        for rank in range(1, 25):
            mine, base = count_of(level * 1000 + rank, "item1count"), count_of(9000 + rank, "item1count")
            if None not in (mine, base) and mine != base + offset:
                check.fail("key %d" % (level * 1000 + rank), "money is not level 9's plus %d" % offset, kind="shape")
    for level in LADDER_LEVELS:
        champion = prestige_rule(level, 1)
        ladder = [champion - 250 * i for i in range(7)]
        if [band[2] for band in PRESTIGE[level]] != ladder:
            check.fail("prestige bands", "level %d does not follow the shared ladder" % level)

    key, held, by_rule = EXPERIENCE_EXCEPTION
    if experience_rule(72) != by_rule:
        check.fail("experience rule", "does not give %d at key %s" % (by_rule, key))
    for key, (row_id, rank, money, experience, prestige) in TELLING.items():
        row = keyed.get(key)
        if row is not None:
            for field, want in (("id", row_id), ("pvprankname", rank), ("item1count", money),
                                ("item2count", experience), ("item3count", prestige)):
                check.expect(row, field, want, "the telling row %s" % key)
    for level, ends in SUMMARY.items():
        for rank, want in zip((1, 24), ends):
            row = keyed.get(str(level * 1000 + rank))
            if row is not None and amounts(row) != want:
                check.fail(row.where(), "money, experience, prestige are %s, the level summary gives %s"
                           % (amounts(row), want), kind="summary")

    check_neighbours(check, tables_dir)


def check_neighbours(check, tables_dir):
    """The extras are items of the item table; the levels are those of the
    big-league level table."""
    items = tc.other_table(check, tables_dir, "Items", "itemid")
    if items is not None:
        for code, name in sorted({(e[0], e[1]) for extras in EXTRAS.values() for e in extras}):
            if str(code) not in items:
                check.fail("item %d" % code, "is not in the item table", kind="item")
        card = items.get(str(CARD[0]))
        if card is not None and card.get("name") != CARD[1]:
            check.fail("item %d" % CARD[0], "the item table names it %r, the reward rows %r" % (card.get("name"), CARD[1]))
    levels = tc.other_table(check, tables_dir, "Leaguestart", "level")
    if levels is not None:
        if set(levels) != set(LEVEL_NAMES):
            check.fail("Leaguestart", "has the levels %s, the reward rows 1 to 9" % ",".join(sorted(levels)))
        for level, name in LEVEL_NAMES.items():
            if level in levels and levels[level].get("lsname") != name:
                check.fail("Leaguestart %s" % level, "lsname is %r, not %r" % (levels[level].get("lsname"), name))


if __name__ == "__main__":
    sys.exit(tc.run("Leaguereword", validate))
