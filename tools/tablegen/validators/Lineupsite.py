"""Checks the line-up layout table: the formation table's 37 keys with the
same ids and names, its `description` equal to the formation's `describe`,
the listed marker counts per line type, the goalkeeper as the eleventh
marker at (139, 338), every marker inside its line's band, the three rows
the game gives, and markers that match the formation's slots line for line
except key 3 (whose wide attacking midfielders are drawn as forwards).
Usage: Lineupsite.py TABLES_DIR"""

import sys

import _tablecheck as tc

MARKER_FIELDS = [f for n in range(1, 12) for f in ("type%d" % n, "x%d" % n, "y%d" % n)]
FIELDS = ["id", "formationid", "name", "description"] + MARKER_FIELDS
TEXT = {"name", "description"}

# key -> markers of types 1-2-3-4
COUNTS = {
    1: "1-4-4-2", 2: "1-4-3-3", 3: "1-4-3-3", 4: "1-4-4-2", 5: "1-4-5-1", 6: "1-4-4-2", 7: "1-4-5-1", 8: "1-3-4-3",
    9: "1-3-5-2", 10: "1-5-3-2", 11: "1-3-4-3", 12: "1-5-3-2", 13: "1-5-3-2", 14: "1-5-4-1", 15: "1-4-4-2",
    16: "1-4-5-1", 17: "1-4-4-2", 18: "1-4-5-1", 19: "1-4-5-1", 21: "1-4-5-1", 22: "1-4-4-2", 23: "1-4-6-0",
    24: "1-2-5-3", 25: "1-3-4-3", 26: "1-3-6-1", 27: "1-4-4-2", 28: "1-2-5-3", 29: "1-3-6-1", 30: "1-4-4-2",
    31: "1-4-4-2", 32: "1-4-4-2", 33: "1-4-5-1", 34: "1-3-5-2", 35: "1-3-6-1", 36: "1-4-3-3", 37: "1-5-4-1",
    38: "1-4-5-1",
}
DRAWN_OTHERWISE = {3}
TELLING = {
    1: "3 45 134; 2 175 237; 2 105 239; 3 175 134; 2 45 237; 3 105 134; 2 240 237; 3 240 134; 4 105 23; 4 175 23;"
       " 1 139 338",
    3: "3 105 131; 2 175 256; 2 105 258; 3 175 131; 2 45 256; 2 240 256; 3 140 200; 4 240 52; 4 45 52; 4 140 23;"
       " 1 139 338",
    10: "2 245 191; 3 222 117; 2 139 256; 3 139 118; 2 57 256; 2 32 191; 3 57 117; 2 222 256; 4 102 23; 4 174 23;"
        " 1 139 338",
}
# y band of each line type on the upright pitch
Y_BANDS = {1: (338, 338), 2: (189, 272), 3: (80, 215), 4: (19, 52)}
X_BAND = (19, 259)


def validate(check, tables_dir):
    rows = check.load(tables_dir, FIELDS, TEXT, "formationid")
    if not rows:
        return
    check.keys(rows, sorted(COUNTS))
    formations = tc.other_table(check, tables_dir, "Formationsite", "formationid")
    for row in rows:
        key = row["formationid"]
        if key not in COUNTS:
            continue
        markers = [(row["type%d" % n], row["x%d" % n], row["y%d" % n]) for n in range(1, 12)]
        per_type = [sum(1 for m in markers if m[0] == t) for t in (1, 2, 3, 4)]
        if per_type != [int(n) for n in COUNTS[key].split("-")]:
            check.fail(row.where(), "markers of types 1-2-3-4 number %s, the line-up list gives %s"
                       % ("-".join(map(str, per_type)), COUNTS[key]))
        if markers[10] != (1, 139, 338):
            check.fail(row.where(), "marker 11 is %s, not the goalkeeper at (139, 338)" % (markers[10],))
        for n, (kind, x, y) in enumerate(markers, start=1):
            band = Y_BANDS.get(kind)
            if band is None:
                check.fail(row.where(), "marker %d has type %s, not 1 to 4" % (n, kind))
            elif y is None or not band[0] <= y <= band[1] or x is None or not X_BAND[0] <= x <= X_BAND[1]:
                check.fail(row.where(), "marker %d (type %d) at (%s, %s) is outside its line's band" % (n, kind, x, y))
        if len(set((x, y) for _, x, y in markers)) != 11:
            check.fail(row.where(), "two markers share one place")
        if formations is not None:
            check_against_formation(check, row, formations.get(row.key), per_type)
    keyed = tc.by_key(rows)
    for key, text in TELLING.items():
        row = keyed.get(str(key))
        if row is None:
            continue
        for n, marker in enumerate(text.split(";"), start=1):
            for field, want in zip(("type%d" % n, "x%d" % n, "y%d" % n), (int(v) for v in marker.split())):
                check.expect(row, field, want, "the telling row %d" % key)


def check_against_formation(check, row, formation, per_type):
    if formation is None:
        check.fail(row.where(), "the formation table has no row under this key", kind="neighbour")
        return
    check.expect(row, "id", int(formation["id"]), "the formation table's id")
    check.expect(row, "name", formation["name"], "the formation table's name")
    check.expect(row, "description", formation["describe"], "the formation table's describe")
    codes = [int(formation["site%d" % n]) for n in range(1, 12)]
    slots = [sum(1 for c in codes if c == 14), sum(1 for c in codes if 9 <= c <= 13),
             sum(1 for c in codes if 2 <= c <= 8), sum(1 for c in codes if c == 1)]
    if (slots == per_type) == (row["formationid"] in DRAWN_OTHERWISE):
        check.fail(row.where(), "markers %s against the formation's slots %s: only key 3 draws its lines otherwise"
                   % (per_type, slots))


if __name__ == "__main__":
    sys.exit(tc.run("Lineupsite", validate))
