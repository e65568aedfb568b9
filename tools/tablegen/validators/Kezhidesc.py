"""Checks the counter-formation texts: the 37 formation keys with row ids
1 to 37, each counter's listed name and picture, the name "克制" + the
formation table's name, and one sentence per counter naming the formation
it counters. Usage: Kezhidesc.py TABLES_DIR"""

import sys

import _tablecheck as tc

FIELDS = ["id", "formationkezhiId", "name", "logo", "desc"]
TEXT = {"name", "logo", "desc"}

# key -> (name, logo)
LISTED = {
    1: ("克制4-4-2", "ke442.png"), 2: ("克制4-3-3", "ke433.png"), 3: ("克制4-5-1", "ke451.png"),
    4: ("克制4-3-1-2", "ke4312.png"), 5: ("克制4-3-2-1", "ke4321.png"), 6: ("克制4-1-3-2", "ke4132.png"),
    7: ("克制4-2-3-1", "ke4231.png"), 8: ("克制3-4-3", "ke343.png"), 9: ("克制3-5-2", "ke352.png"),
    10: ("克制5-3-2", "ke532.png"), 11: ("克制3-4-3B", "ke343B.png"), 12: ("克制3-2-3-2", "ke3232.png"),
    13: ("克制3-3-2-2", "ke3322.png"), 14: ("克制3-6-1", "ke361.png"), 15: ("克制4-1-2-1-2", "ke41212.png"),
    16: ("克制4-1-4-1", "ke4141.png"), 17: ("克制4-2-2-2", "ke4222.png"), 18: ("克制4-2-3-1B", "ke4231B.png"),
    19: ("克制4-2-3-1C", "ke4231C.png"), 21: ("克制4-4-1-1", "ke4411.png"), 22: ("克制4-4-2B", "ke442B.png"),
    23: ("克制4-6-0", "ke460.png"), 24: ("克制2-3-5", "ke343.png"), 25: ("克制3-2-5", "ke352.png"),
    26: ("克制3-6-1B", "ke361.png"), 27: ("克制4-2-4", "ke4132.png"), 28: ("克制2-3-2-3", "ke4231C.png"),
    29: ("克制3-3-3-1", "ke3322.png"), 30: ("克制4-2-4B", "ke4231B.png"), 31: ("克制4-2-4C", "ke4141.png"),
    32: ("克制4-4-2C", "ke442B.png"), 33: ("克制5-2-3", "ke532.png"), 34: ("克制3-4-1-2", "ke4321.png"),
    35: ("克制3-4-2-1", "ke451.png"), 36: ("克制4-1-2-3", "ke4312.png"), 37: ("克制3-3-2-1-1", "ke3232.png"),
    38: ("克制4-1-3-1-1", "ke433.png"),
}


def validate(check, tables_dir):
    rows = check.load(tables_dir, FIELDS, TEXT, "formationkezhiId")
    if not rows:
        return
    check.keys(rows, sorted(LISTED))
    formations = tc.other_table(check, tables_dir, "Formationsite", "formationid")
    for row in rows:
        key = row["formationkezhiId"]
        if key not in LISTED:
            continue
        name, logo = LISTED[key]
        check.expect(row, "name", name, "the counter list")
        check.expect(row, "logo", logo, "the counter list")
        countered = name[len("克制"):]
        if formations is not None and str(key) in formations:
            countered = formations[str(key)]["name"]
            check.expect(row, "name", "克制" + countered, "克制 + the formation table's name")
        text = row["desc"]
        if not tc.is_chinese_sentence(text) or countered not in text:
            check.fail(row.where(), "desc is not one Chinese sentence naming the formation %s" % countered)
    descs = [row["desc"] for row in rows]
    if len(set(descs)) != len(descs):
        check.fail("table", "two counters share one description")


if __name__ == "__main__":
    sys.exit(tc.run("Kezhidesc", validate))
