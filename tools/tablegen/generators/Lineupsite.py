"""Writes the line-up layout table: the same 37 formations drawn upright on
the line-up page, eleven markers each (line type and place), the goalkeeper
always the eleventh at (139, 338). Three rows are the game's own; the others
follow the formation's slots: a marker's x from the slot's lane, its y from
the slot's line. The marker order is not the slot order, so it is shuffled
with a fixed seed. Usage: Lineupsite.py [OUT.tsv]"""

import random

import tsvlib
from formations import FORMATIONS, GOALKEEPER, LINE_OF, codes, counts, lanes

FIELDS = ["id", "formationid", "name", "description"] + [f for n in range(1, 12) for f in ("type%d" % n, "x%d" % n,
                                                                                            "y%d" % n)]

GOALKEEPER_MARKER = (1, 139, 338)
TYPE_OF = {"D": 2, "WB": 2, "DMC": 3, "M": 3, "AM": 3, "ST": 4}
# Marker x by lane across the pitch; wing-backs stand wider.
LANE_X = {1: 45, 2: 57, 3: 105, 4: 139, 5: 175, 6: 222, 7: 240}
WING_BACK_X = {1: 32, 7: 245}
# Key 3 draws its two wide attacking midfielders as forwards.
WIDE_AS_FORWARDS = {3}
WIDE_FORWARD_Y = 52

# The rows the game gives: key -> [(type, x, y)] in marker order.
GIVEN_MARKERS = {
    1: [(3, 45, 134), (2, 175, 237), (2, 105, 239), (3, 175, 134), (2, 45, 237), (3, 105, 134), (2, 240, 237),
        (3, 240, 134), (4, 105, 23), (4, 175, 23), (1, 139, 338)],
    3: [(3, 105, 131), (2, 175, 256), (2, 105, 258), (3, 175, 131), (2, 45, 256), (2, 240, 256), (3, 140, 200),
        (4, 240, 52), (4, 45, 52), (4, 140, 23), (1, 139, 338)],
    10: [(2, 245, 191), (3, 222, 117), (2, 139, 256), (3, 139, 118), (2, 57, 256), (2, 32, 191), (3, 57, 117),
         (2, 222, 256), (4, 102, 23), (4, 174, 23), (1, 139, 338)],
}


def line_y(line, lines):
    """A line's marker y; the back lines step down when a holding or wing line stands before them."""
    if line == "ST":
        return 23
    if line == "AM":
        return 80
    if line == "DMC":
        return 200
    if line == "WB":
        return 191
    if line == "M":
        if "WB" in lines:
            return 117
        if "DMC" in lines:
            return 131
        return 150 if "AM" in lines else 134
    return 256 if "WB" in lines or "DMC" in lines else 237


def markers(key):
    if key in GIVEN_MARKERS:
        return GIVEN_MARKERS[key]
    slot_codes = codes(key)
    lines = {LINE_OF[code] for code in slot_codes}
    out = []
    for code, lane in zip(slot_codes, lanes(slot_codes)):
        if code == GOALKEEPER:
            continue
        line = LINE_OF[code]
        x = WING_BACK_X[lane] if line == "WB" else LANE_X[lane]
        if key in WIDE_AS_FORWARDS and line == "AM" and lane in (1, 7):
            out.append((4, x, WIDE_FORWARD_Y))
        else:
            out.append((TYPE_OF[line], x, line_y(line, lines)))
    random.Random(key).shuffle(out)
    return out + [GOALKEEPER_MARKER]


def rows():
    for number, (key, (name, describe, _, _, _, drawn, _)) in enumerate(FORMATIONS.items(), start=1):
        found = markers(key)
        per_type = [sum(1 for marker in found if marker[0] == t) for t in (1, 2, 3, 4)]
        if per_type != counts(drawn):
            raise SystemExit("formation %d: markers %s, the line-up gives %s" % (key, per_type, drawn))
        cells = [number, key, name, describe]
        for marker in found:
            cells += list(marker)
        yield cells


if __name__ == "__main__":
    tsvlib.write_table(tsvlib.output_path("Lineupsite.tsv"), FIELDS, list(rows()))
