"""Checks the formation-strengthening table: 37 formations x levels 1 to 100,
bonuses equal to the level, the money and energy curves with their segment
ends and per-formation sums, and the formations' names, pictures and texts.
Usage: Formationstreng.py TABLES_DIR"""

import sys

import _tablecheck as tc

FIELDS = [
    "id", "chengxuId", "formationId", "formationLevel", "name", "logo",
    "hitadd", "defendadd", "speedadd", "skilladd", "bodyadd",
    "comprehensivePower", "desc", "useCoin2", "useCoin3",
]
TEXT = {"name", "logo", "desc"}
BONUSES = ["hitadd", "defendadd", "speedadd", "skilladd", "bodyadd"]

# formation id: (name, picture, first row id, last row id)
FORMATIONS = {
    1: ("4-4-2", "442.png", 1, 100), 2: ("4-3-3", "433.png", 101, 200),
    3: ("4-5-1", "451.png", 201, 300), 4: ("4-3-1-2", "4312.png", 301, 400),
    5: ("4-3-2-1", "4321.png", 401, 500), 6: ("4-1-3-2", "4132.png", 501, 600),
    7: ("4-2-3-1", "4231.png", 601, 700), 8: ("3-4-3", "343.png", 701, 800),
    9: ("3-5-2", "352.png", 801, 900), 10: ("5-3-2", "532.png", 901, 1000),
    11: ("3-4-3B", "343B.png", 1001, 1100), 12: ("3-2-3-2", "3232.png", 1101, 1200),
    13: ("3-3-2-2", "3322.png", 1201, 1300), 14: ("3-6-1", "361.png", 1301, 1400),
    15: ("4-1-2-1-2", "41212.png", 1401, 1500), 16: ("4-1-4-1", "4141.png", 1501, 1600),
    17: ("4-2-2-2", "4222.png", 1601, 1700), 18: ("4-2-3-1B", "4231B.png", 1701, 1800),
    19: ("4-2-3-1C", "4231C.png", 1801, 1900), 21: ("4-4-1-1", "4411.png", 1901, 2000),
    22: ("4-4-2B", "442B.png", 2001, 2100), 23: ("4-6-0", "460.png", 2101, 2200),
    24: ("2-3-5", "235.png", 2201, 2300), 25: ("3-2-5", "325.png", 2301, 2400),
    26: ("3-6-1B", "361B.png", 2401, 2500), 27: ("4-2-4", "424.png", 2501, 2600),
    28: ("2-3-2-3", "2323.png", 2601, 2700), 29: ("3-3-3-1", "3331.png", 2701, 2800),
    30: ("4-2-4B", "424B.png", 2801, 2900), 31: ("4-2-4C", "424C.png", 2901, 3000),
    32: ("4-4-2C", "442C.png", 3001, 3100), 33: ("5-2-3", "523.png", 3101, 3200),
    34: ("3-4-1-2", "3412.png", 3201, 3300), 35: ("3-4-2-1", "3421.png", 3301, 3400),
    36: ("4-1-2-3", "4123.png", 3401, 3500), 37: ("3-3-2-1-1", "33211.png", 3501, 3600),
    38: ("4-1-3-1-1", "41311.png", 3601, 3700),
}

# (first level, last level, value at the first level, step per level, value at the last level)
MONEY_SEGMENTS = [
    (1, 10, 5000, 5000, 50000),
    (11, 60, 75000, 25000, 1300000),
    (61, 64, 1350000, 50000, 1500000),
    (65, 69, 1600000, 100000, 2000000),
    (70, 70, 2250000, 0, 2250000),
    (71, 100, 3500000, 1250000, 39750000),
]
ENERGY_SEGMENTS = [
    (1, 10, 100, 0, 100),
    (11, 28, 150, 50, 1000),
    (29, 68, 1100, 100, 5000),
    (69, 74, 5500, 500, 8000),
    (75, 100, 8000, 0, 8000),
]
# Both costs at every level where a step changes.
STEP_CHANGES = {
    1: (5000, 100), 10: (50000, 100), 11: (75000, 150), 28: (500000, 1000),
    29: (525000, 1100), 60: (1300000, 4200), 61: (1350000, 4300), 64: (1500000, 4600),
    65: (1600000, 4700), 68: (1900000, 5000), 69: (2000000, 5500), 70: (2250000, 6000),
    71: (3500000, 6500), 74: (7250000, 8000), 75: (8500000, 8000), 100: (39750000, 8000),
}
MONEY_SUM = 700350000
ENERGY_SUM = 381850

# key: (id, formation, level, money, energy)
TELLING = {
    "101": (1, 1, 1, 5000, 100),
    "200": (100, 1, 100, 39750000, 8000),
    "2101": (1901, 21, 1, 5000, 100),
    "3900": (3700, 38, 100, 39750000, 8000),
}


def validate(check, tables_dir):
    rows = check.load(tables_dir, FIELDS, TEXT, "chengxuId")
    if not rows:
        return
    check.keys(rows, [f * 100 + level for f in sorted(FORMATIONS) for level in range(1, 101)])
    tc.check_segments(check, MONEY_SEGMENTS, "money")
    tc.check_segments(check, ENERGY_SEGMENTS, "energy")

    descs, sums = {}, {}
    for row, formation, level in check.grouped(rows, "formationId", FORMATIONS, "formationLevel", range(1, 101),
                                               "the 37 formations at levels 1 to 100"):
        name, logo, first_id, _ = FORMATIONS[formation]
        check.expect(row, "chengxuId", formation * 100 + level, "formationId x 100 + formationLevel")
        check.expect(row, "id", first_id - 1 + level, "the formation's row run")
        check.expect(row, "name", name, "the formation table")
        check.expect(row, "logo", logo, "the formation table")
        if row["logo"] != row["name"].replace("-", "") + ".png":
            check.fail(row.where(), "logo %r is not the name without hyphens and \".png\"" % row["logo"], kind="logo-rule")
        for field in BONUSES:
            check.expect(row, field, level, "the level")
        check.expect(row, "comprehensivePower", 5 * level, "5 x the level")
        check.expect(row, "useCoin2", tc.segment_value(MONEY_SEGMENTS, level), "the money curve")
        check.expect(row, "useCoin3", tc.segment_value(ENERGY_SEGMENTS, level), "the energy curve")
        if level in STEP_CHANGES:
            money, energy = STEP_CHANGES[level]
            check.expect(row, "useCoin2", money, "the step-change row of level %d" % level)
            check.expect(row, "useCoin3", energy, "the step-change row of level %d" % level)
        descs.setdefault(formation, set()).add(row["desc"])
        total = sums.setdefault(formation, [0, 0])
        total[0] += row["useCoin2"] or 0
        total[1] += row["useCoin3"] or 0

    tc.check_texts(check, descs, "formation", lambda formation: (21, 57))
    for formation, (money, energy) in sorted(sums.items()):
        if money != MONEY_SUM:
            check.fail("formation %d" % formation, "money of levels 1-100 sums to %d, not %d" % (money, MONEY_SUM))
        if energy != ENERGY_SUM:
            check.fail("formation %d" % formation, "energy of levels 1-100 sums to %d, not %d" % (energy, ENERGY_SUM))

    keyed = tc.by_key(rows)
    for key, (row_id, formation, level, money, energy) in TELLING.items():
        row = keyed.get(key)
        if row is None:
            continue  # already reported as missing
        for field, want in (("id", row_id), ("formationId", formation), ("formationLevel", level),
                            ("useCoin2", money), ("useCoin3", energy)):
            check.expect(row, field, want, "the telling row %s" % key)

    # The names are those of the formation table.
    tc.check_formation_names(check, tables_dir, "Formationsite", "formationid",
                             {f: spec[0] for f, spec in FORMATIONS.items()})


if __name__ == "__main__":
    sys.exit(tc.run("Formationstreng", validate))
