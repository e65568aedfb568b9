"""Checks the formation table: the 37 keys with their row ids (the key minus
1 from 21 on), names, subtitles and icons, each row's slot codes and stated
line counts (key 29 states five midfielders for six, as the game does), the
bonuses that add up to 0.025, the goalkeeper's slot, the card places within
each line's x range and the side's lanes, the four rows the game gives in
full, and the description sentences.
Usage: Formationsite.py TABLES_DIR"""

import sys
from decimal import Decimal

import _tablecheck as tc

SLOT_FIELDS = [f for n in range(1, 12) for f in ("site%d" % n, "x%d" % n, "y%d" % n)]
BONUSES = ["hitadd", "defendadd", "speedadd", "skilladd", "heightadd"]
FIELDS = ["id", "formationid", "name", "describe"] + SLOT_FIELDS + ["description", "icon"] + BONUSES + [
    "gk", "dc", "mc", "st"]
TEXT = {"name", "describe", "description", "icon"} | set(BONUSES)

# key -> (name, describe, slot codes, stated gk-dc-mc-st, bonuses)
ROWS = {
    1: ("4-4-2", "平行中场", "14 12 13 13 11 6 7 7 5 1 1", "1-4-4-2", "0.005 0.005 0.005 0.005 0.005"),
    2: ("4-3-3", "进攻", "14 12 13 13 11 7 7 7 1 1 1", "1-4-3-3", "0.007 0.004 0.005 0.004 0.005"),
    3: ("4-5-1", "", "14 12 13 13 11 8 7 7 3 2 1", "1-4-5-1", "0.006 0.004 0.006 0.006 0.003"),
    4: ("4-3-1-2", "", "14 12 13 13 11 7 7 7 4 1 1", "1-4-4-2", "0.006 0.005 0.004 0.006 0.004"),
    5: ("4-3-2-1", "圣诞树", "14 12 13 13 11 7 7 7 4 4 1", "1-4-5-1", "0.005 0.005 0.003 0.007 0.005"),
    6: ("4-1-3-2", "", "14 12 13 13 11 8 7 7 7 1 1", "1-4-4-2", "0.004 0.006 0.003 0.006 0.006"),
    7: ("4-2-3-1", "", "14 12 13 13 11 8 8 7 3 2 1", "1-4-5-1", "0.005 0.007 0.006 0.003 0.004"),
    8: ("3-4-3", "", "14 13 13 13 6 7 7 5 1 1 1", "1-3-4-3", "0.008 0.002 0.006 0.005 0.004"),
    9: ("3-5-2", "", "14 13 13 13 8 7 7 3 2 1 1", "1-3-5-2", "0.007 0.002 0.007 0.006 0.003"),
    10: ("5-3-2", "", "14 13 13 13 9 10 7 7 7 1 1", "1-5-3-2", "0.005 0.007 0.004 0.004 0.005"),
    11: ("3-4-3B", "菱形", "14 13 13 13 8 6 5 4 1 1 1", "1-3-4-3", "0.009 0.001 0.007 0.004 0.004"),
    12: ("3-2-3-2", "", "14 13 13 13 10 9 7 7 4 1 1", "1-5-3-2", "0.005 0.006 0.005 0.004 0.005"),
    13: ("3-3-2-2", "", "14 13 13 13 10 8 9 7 7 1 1", "1-5-3-2", "0.004 0.008 0.004 0.003 0.006"),
    14: ("3-6-1", "", "14 13 13 13 10 8 8 9 4 4 1", "1-5-4-1", "0.002 0.009 0.003 0.004 0.007"),
    15: ("4-1-2-1-2", "", "14 12 13 13 11 8 7 7 4 1 1", "1-4-4-2", "0.005 0.006 0.004 0.006 0.004"),
    16: ("4-1-4-1", "", "14 12 13 13 11 8 6 7 7 5 1", "1-4-5-1", "0.003 0.006 0.005 0.006 0.005"),
    17: ("4-2-2-2", "", "14 12 13 13 11 8 8 7 7 1 1", "1-4-4-2", "0.005 0.007 0.004 0.005 0.004"),
    18: ("4-2-3-1B", "非对称", "14 12 13 13 11 8 6 7 4 2 1", "1-4-5-1", "0.004 0.004 0.006 0.006 0.005"),
    19: ("4-2-3-1C", "回收", "14 12 13 13 11 8 8 3 4 2 1", "1-4-5-1", "0.006 0.005 0.004 0.004 0.006"),
    21: ("4-4-1-1", "", "14 12 13 13 11 6 7 7 5 4 1", "1-4-5-1", "0.004 0.005 0.005 0.006 0.005"),
    22: ("4-4-2B", "菱形", "14 12 13 13 11 8 6 5 4 1 1", "1-4-4-2", "0.007 0.003 0.006 0.004 0.005"),
    23: ("4-6-0", "", "14 12 13 13 11 8 8 3 4 4 2", "1-4-6-0", "0.002 0.006 0.002 0.008 0.007"),
    24: ("2-3-5", "", "14 13 13 7 7 7 3 2 1 1 1", "1-2-5-3", "0.009 0.003 0.004 0.005 0.004"),
    25: ("3-2-5", "", "14 13 13 13 8 8 4 4 1 1 1", "1-3-4-3", "0.007 0.006 0.004 0.004 0.004"),
    26: ("3-6-1B", "", "14 13 13 13 8 8 6 5 4 4 1", "1-3-6-1", "0.003 0.005 0.004 0.007 0.006"),
    27: ("4-2-4", "", "14 13 13 10 8 8 9 3 2 1 1", "1-4-4-2", "0.006 0.006 0.004 0.004 0.005"),
    28: ("2-3-2-3", "", "14 13 13 8 8 8 4 4 1 1 1", "1-2-5-3", "0.008 0.003 0.005 0.005 0.004"),
    29: ("3-3-3-1", "", "14 13 13 13 7 7 7 3 4 2 1", "1-3-5-1", "0.004 0.005 0.004 0.006 0.006"),
    30: ("4-2-4B", "", "14 12 13 13 11 7 7 3 2 1 1", "1-4-4-2", "0.006 0.006 0.004 0.004 0.005"),
    31: ("4-2-4C", "", "14 12 13 13 11 8 7 3 2 1 1", "1-4-4-2", "0.006 0.006 0.004 0.004 0.005"),
    32: ("4-4-2C", "", "14 12 13 13 11 8 8 6 5 1 1", "1-4-4-2", "0.005 0.007 0.004 0.004 0.005"),
    33: ("5-2-3", "", "14 13 13 10 8 9 7 7 3 2 1", "1-4-5-1", "0.004 0.005 0.004 0.006 0.006"),
    34: ("3-4-1-2", "", "14 13 13 13 6 7 7 5 4 1 1", "1-3-5-2", "0.006 0.003 0.004 0.007 0.005"),
    35: ("3-4-2-1", "", "14 13 13 13 6 7 7 5 4 4 1", "1-3-6-1", "0.003 0.005 0.004 0.007 0.006"),
    36: ("4-1-2-3", "", "14 12 13 13 11 8 7 7 1 1 1", "1-4-3-3", "0.009 0.005 0.004 0.003 0.004"),
    37: ("3-3-2-1-1", "", "14 13 13 13 10 8 9 7 7 4 1", "1-5-4-1", "0.003 0.008 0.004 0.004 0.006"),
    38: ("4-1-3-1-1", "", "14 12 13 13 11 8 7 7 7 4 1", "1-4-5-1", "0.003 0.007 0.004 0.006 0.005"),
}
# The stated line counts that do not match the slots, kept as the game has them.
STATED_QUIRKS = {29}

# The rows the game gives in full: key -> [(code, x, y)] in slot order.
TELLING = {
    1: "14 205 269; 12 347 106; 13 347 211; 13 347 317; 11 347 423; 6 506 106; 7 506 211; 7 506 317; 5 506 423;"
       " 1 686 211; 1 686 317",
    10: "14 205 269; 13 323 164; 13 323 269; 13 323 374; 9 441 423; 10 441 106; 7 554 164; 7 554 269; 7 554 374;"
        " 1 712 211; 1 712 317",
    23: "14 205 269; 12 326 106; 13 326 211; 13 326 317; 11 326 423; 8 450 211; 8 450 317; 3 590 106; 4 590 211;"
        " 4 590 317; 2 590 423",
    24: "14 205 269; 13 330 215; 13 330 320; 7 494 167; 7 494 274; 7 494 380; 3 597 108; 2 597 423; 1 731 169;"
        " 1 731 274; 1 731 380",
}

# x range of each position code's card; the y lanes from the left touchline.
X_RANGES = {14: (205, 205), 11: (321, 347), 12: (321, 347), 13: (321, 347), 9: (423, 451), 10: (423, 451),
            8: (426, 462), 5: (481, 582), 6: (481, 582), 7: (481, 582), 2: (585, 631), 3: (585, 631),
            4: (585, 631), 1: (686, 731)}
LANES = [(103, 111), (164, 169), (211, 215), (269, 274), (317, 320), (374, 380), (423, 423)]
LEFT, RIGHT = {12, 6, 10, 3}, {11, 5, 9, 2}


def line_counts(codes):
    """gk-dc-mc-st of a slot list by the position table's grouping."""
    return [sum(1 for c in codes if c == 14), sum(1 for c in codes if 9 <= c <= 13),
            sum(1 for c in codes if 2 <= c <= 8), sum(1 for c in codes if c == 1)]


def lane_of(y):
    for number, (low, high) in enumerate(LANES, start=1):
        if low <= y <= high:
            return number
    return None


def validate(check, tables_dir):
    rows = check.load(tables_dir, FIELDS, TEXT, "formationid")
    if not rows:
        return
    check.keys(rows, sorted(ROWS))
    for row in rows:
        key = row["formationid"]
        if key not in ROWS:
            continue
        name, describe, slot_text, stated, bonus_text = ROWS[key]
        check.expect(row, "id", key if key < 20 else key - 1, "the key, or the key minus 1 from 21 on")
        check.expect(row, "name", name, "the formation list")
        check.expect(row, "describe", describe, "the formation list")
        check.expect(row, "icon", name.replace("-", "") + ".png", "the name without dashes + .png")
        wanted_codes = [int(c) for c in slot_text.split()]
        found_codes = [row["site%d" % n] for n in range(1, 12)]
        if found_codes != wanted_codes:
            check.fail(row.where(), "slot codes are %s, the formation list gives %s" % (found_codes, wanted_codes))
        for field, want in zip(("gk", "dc", "mc", "st"), [int(n) for n in stated.split("-")]):
            check.expect(row, field, want, "the stated line counts")
        actual = line_counts(found_codes)
        row_stated = [row[field] for field in ("gk", "dc", "mc", "st")]
        if (actual == row_stated) == (key in STATED_QUIRKS):
            check.fail(row.where(), "stated line counts %s against slots %s: only key 29 differs"
                       % ("-".join(map(str, row_stated)), actual))
        try:
            values = [Decimal(row[field]) for field in BONUSES]
        except ArithmeticError:
            check.fail(row.where(), "a bonus is not a decimal number")
            continue
        if values != [Decimal(b) for b in bonus_text.split()]:
            check.fail(row.where(), "bonuses are %s, the formation list gives %s" % (values, bonus_text))
        if sum(values) != Decimal("0.025"):
            check.fail(row.where(), "the five bonuses add up to %s, not 0.025" % sum(values))
        check_places(check, row)
        text = row["description"]
        if not (tc.is_chinese_sentence(text) and 21 <= len(text) <= 54):
            check.fail(row.where(), "description is not one Chinese sentence of 21 to 54 characters")
    texts = [row["description"] for row in rows]
    if len(set(texts)) != len(texts):
        check.fail("table", "two formations share a description")
    keyed = tc.by_key(rows)
    for key, text in TELLING.items():
        row = keyed.get(str(key))
        if row is None:
            continue
        for n, slot in enumerate(text.split(";"), start=1):
            code, x, y = (int(v) for v in slot.split())
            for field, want in (("site%d" % n, code), ("x%d" % n, x), ("y%d" % n, y)):
                check.expect(row, field, want, "the telling row %d" % key)


def check_places(check, row):
    seen = set()
    for n in range(1, 12):
        code, x, y = row["site%d" % n], row["x%d" % n], row["y%d" % n]
        if n == 1 and (code, x, y) != (14, 205, 269):
            check.fail(row.where(), "slot 1 is %s at (%s, %s), not the goalkeeper at (205, 269)" % (code, x, y))
        if code not in X_RANGES:
            check.fail(row.where(), "slot %d has code %s, not a pitch position" % (n, code))
            continue
        low, high = X_RANGES[code]
        if x is None or not low <= x <= high:
            check.fail(row.where(), "slot %d (code %d) at x %s is outside %d to %d" % (n, code, x, low, high))
        lane = lane_of(y) if y is not None else None
        if code == 14:
            ok = y == 269
        elif code in LEFT:
            ok = lane == 1
        elif code in RIGHT:
            ok = lane == 7
        else:
            ok = lane is not None and 2 <= lane <= 6
        if not ok:
            check.fail(row.where(), "slot %d (code %d) at y %s is not in its side's lanes" % (n, code, y))
        if (x, y) in seen:
            check.fail(row.where(), "slot %d shares its place (%s, %s) with another slot" % (n, x, y))
        seen.add((x, y))


if __name__ == "__main__":
    sys.exit(tc.run("Formationsite", validate))
