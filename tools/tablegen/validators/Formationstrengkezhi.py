"""Checks the counter-formation study table: 37 formations x counter levels 0
to 100, the learning rows with their books, the money and energy schedules
with their segment ends, and the per-formation money sum (which is beyond the
32-bit range of the fields, so it is summed unbounded).
Usage: Formationstrengkezhi.py TABLES_DIR"""

import sys

import _tablecheck as tc

FIELDS = [
    "id", "chengxuId", "formationkezhiId", "formationkezhiLevel",
    "useCoin1", "useCoin2", "useCoin3",
]

# The learning rows: formation id -> (key, id of the level-0 row, book item, formation name)
LEARNING = {
    1: ("1000", 1, 100198, "4-4-2"), 2: ("2000", 102, 100199, "4-3-3"),
    3: ("3000", 203, 100200, "4-5-1"), 4: ("4000", 304, 100201, "4-3-1-2"),
    5: ("5000", 405, 100202, "4-3-2-1"), 6: ("6000", 506, 100203, "4-1-3-2"),
    7: ("7000", 607, 100204, "4-2-3-1"), 8: ("8000", 708, 100205, "3-4-3"),
    9: ("9000", 809, 100206, "3-5-2"), 10: ("10000", 910, 100207, "5-3-2"),
    11: ("11000", 1011, 100208, "3-4-3B"), 12: ("12000", 1112, 100209, "3-2-3-2"),
    13: ("13000", 1213, 100210, "3-3-2-2"), 14: ("14000", 1314, 100211, "3-6-1"),
    15: ("15000", 1415, 100212, "4-1-2-1-2"), 16: ("16000", 1516, 100213, "4-1-4-1"),
    17: ("17000", 1617, 100214, "4-2-2-2"), 18: ("18000", 1718, 100215, "4-2-3-1B"),
    19: ("19000", 1819, 100216, "4-2-3-1C"), 21: ("21000", 1920, 100217, "4-4-1-1"),
    22: ("22000", 2021, 100218, "4-4-2B"), 23: ("23000", 2122, 100219, "4-6-0"),
    24: ("24000", 2223, 100355, "2-3-5"), 25: ("25000", 2324, 100356, "3-2-5"),
    26: ("26000", 2425, 100357, "3-6-1B"), 27: ("27000", 2526, 100358, "4-2-4"),
    28: ("28000", 2627, 100359, "2-3-2-3"), 29: ("29000", 2728, 100360, "3-3-3-1"),
    30: ("30000", 2829, 100361, "4-2-4B"), 31: ("31000", 2930, 100362, "4-2-4C"),
    32: ("32000", 3031, 100363, "4-4-2C"), 33: ("33000", 3132, 100364, "5-2-3"),
    34: ("34000", 3233, 100365, "3-4-1-2"), 35: ("35000", 3334, 100366, "3-4-2-1"),
    36: ("36000", 3435, 100367, "4-1-2-3"), 37: ("37000", 3536, 100368, "3-3-2-1-1"),
    38: ("38000", 3637, 100369, "4-1-3-1-1"),
}

# (first level, last level, value at the first level, step per level, value at the last level)
MONEY_SEGMENTS = [
    (1, 11, 1000000, 50000, 1500000),
    (12, 16, 1600000, 100000, 2000000),
    (17, 48, 2250000, 250000, 10000000),
    (49, 78, 11000000, 1000000, 40000000),
    (79, 100, 42500000, 2500000, 95000000),
]
ENERGY_SEGMENTS = [
    (1, 27, 1000, 250, 7500),
    (28, 100, 7500, 0, 7500),
]
MONEY_SUM = 2496250000  # one formation's levels 1 to 100

# Formation 1's telling rows: level -> (id, useCoin1, money, energy)
TELLING = {
    0: (1, 100198, 0, 0), 1: (2, 0, 1000000, 1000), 2: (3, 0, 1050000, 1250),
    11: (12, 0, 1500000, 3500), 12: (13, 0, 1600000, 3750), 16: (17, 0, 2000000, 4750),
    17: (18, 0, 2250000, 5000), 26: (27, 0, 4500000, 7250), 27: (28, 0, 4750000, 7500),
    28: (29, 0, 5000000, 7500), 48: (49, 0, 10000000, 7500), 49: (50, 0, 11000000, 7500),
    78: (79, 0, 40000000, 7500), 79: (80, 0, 42500000, 7500), 99: (100, 0, 92500000, 7500),
    100: (101, 0, 95000000, 7500),
}


def money_formula(level):
    """The money schedule as the closed formulas of the level."""
    if level <= 11:
        return 950000 + 50000 * level
    if level <= 16:
        return 400000 + 100000 * level
    if level <= 48:
        return 250000 * level - 2000000
    if level <= 78:
        return 1000000 * level - 38000000
    return 2500000 * level - 155000000


def validate(check, tables_dir):
    rows = check.load(tables_dir, FIELDS, set(), "chengxuId")
    if not rows:
        return
    places = {formation: place for place, formation in enumerate(sorted(LEARNING), start=1)}
    check.keys(rows, [f * 1000 + level for f in sorted(LEARNING) for level in range(0, 101)])
    tc.check_segments(check, MONEY_SEGMENTS, "money", continuing=True)
    tc.check_segments(check, ENERGY_SEGMENTS, "energy", continuing=True)

    sums = {}
    for row, formation, level in check.grouped(rows, "formationkezhiId", LEARNING, "formationkezhiLevel",
                                               range(0, 101), "the 37 formations at levels 0 to 100"):
        place = places[formation]
        check.expect(row, "chengxuId", formation * 1000 + level, "formationkezhiId x 1000 + formationkezhiLevel")
        check.expect(row, "id", 101 * (place - 1) + level + 1, "101 x (place - 1) + level + 1")
        if level == 0:
            key, row_id, book, _ = LEARNING[formation]
            check.expect(row, "useCoin1", book, "the book of formation %d" % formation)
            block = 100197 + place if place <= 22 else 100331 + formation
            check.expect(row, "useCoin1", block, "the rule of the two book blocks")
            check.expect(row, "id", row_id, "the learning row of %s" % key)
            check.expect(row, "useCoin2", 0, "a learning row")
            check.expect(row, "useCoin3", 0, "a learning row")
            continue
        check.expect(row, "useCoin1", 0, "a strengthening row")
        check.expect(row, "useCoin2", tc.segment_value(MONEY_SEGMENTS, level), "the money schedule")
        check.expect(row, "useCoin2", money_formula(level), "the money formula")
        check.expect(row, "useCoin3", tc.segment_value(ENERGY_SEGMENTS, level), "the energy-point schedule")
        check.expect(row, "useCoin3", min(7500, 750 + 250 * level), "min(7500, 750 + 250 x level)")
        sums[formation] = sums.get(formation, 0) + (row["useCoin2"] or 0)
    for formation, total in sorted(sums.items()):
        if total != MONEY_SUM:
            check.fail("formation %d" % formation, "money of levels 1-100 sums to %d, not %d" % (total, MONEY_SUM))

    keyed = tc.by_key(rows)
    for level, (row_id, book, money, energy) in TELLING.items():
        row = keyed.get(str(1000 + level))
        if row is not None:
            for field, want in (("id", row_id), ("useCoin1", book), ("useCoin2", money), ("useCoin3", energy)):
                check.expect(row, field, want, "the telling row %d" % (1000 + level))
    for key, row_id in (("19100", 1919), ("21000", 1920)):
        if key in keyed:
            check.expect(keyed[key], "id", row_id, "the id run across the missing formation 20")

    # The books are items named after their formation.
    items = tc.other_table(check, tables_dir, "Items", "itemid")
    if items is not None:
        for formation, (key, _, book, name) in sorted(LEARNING.items()):
            item = items.get(str(book))
            want = name.replace("-", "") + "克制书"
            if item is None:
                check.fail("key %s" % key, "book %d is not in the item table" % book, kind="book-item")
            elif item.get("name") != want:
                check.fail("key %s" % key, "book %d is named %r in the item table, not %r" % (book, item.get("name"), want),
                           kind="book-name")

    # Every countered formation is in the formation table and the counter texts.
    names = {f: spec[3] for f, spec in LEARNING.items()}
    tc.check_formation_names(check, tables_dir, "Formationsite", "formationid", names)
    tc.check_formation_names(check, tables_dir, "Kezhidesc", "formationkezhiId", names, lambda name: "克制" + name)


if __name__ == "__main__":
    sys.exit(tc.run("Formationstrengkezhi", validate))
