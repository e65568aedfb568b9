"""Writes the formation table: 37 formations with their eleven slots (slot 1
the goalkeeper at (205, 269)), the places of the slots' cards on the tactics
screen, the per-level bonuses and the stated line counts. Four rows' places
are the game's own; the others are laid out by the same lanes and x ranges
with a fixed seed. Usage: Formationsite.py [OUT.tsv]"""

import random

import tsvlib
from formations import FORMATIONS, GOALKEEPER, LINE_OF, bonuses, codes, counts, lanes

FIELDS = (["id", "formationid", "name", "describe"]
          + [f for n in range(1, 12) for f in ("site%d" % n, "x%d" % n, "y%d" % n)]
          + ["description", "icon", "hitadd", "defendadd", "speedadd", "skilladd", "heightadd", "gk", "dc", "mc", "st"])

GOAL_POINT = (205, 269)
# The card's x range of each line, in screen pixels.
X_RANGE = {"D": (321, 347), "WB": (423, 451), "DMC": (426, 462), "M": (481, 582), "AM": (585, 631), "ST": (686, 731)}
# The y range of each lane, from the left touchline (top) to the right.
DRAWS = 200
LANE_Y = {1: (103, 111), 2: (164, 169), 3: (211, 215), 4: (269, 274), 5: (317, 320), 6: (374, 380), 7: (423, 423)}

# The rows whose places the game gives: key -> [(x, y)] in slot order.
GIVEN_POINTS = {
    1: [(205, 269), (347, 106), (347, 211), (347, 317), (347, 423), (506, 106), (506, 211), (506, 317), (506, 423),
        (686, 211), (686, 317)],
    10: [(205, 269), (323, 164), (323, 269), (323, 374), (441, 423), (441, 106), (554, 164), (554, 269), (554, 374),
         (712, 211), (712, 317)],
    23: [(205, 269), (326, 106), (326, 211), (326, 317), (326, 423), (450, 211), (450, 317), (590, 106), (590, 211),
         (590, 317), (590, 423)],
    24: [(205, 269), (330, 215), (330, 320), (494, 167), (494, 274), (494, 380), (597, 108), (597, 423), (731, 169),
         (731, 274), (731, 380)],
}


def line_x(key, slot_codes, slot_lanes):
    """One x per line, drawn from the lines' ranges so that lines whose cards
    could touch stand as far apart as the ranges allow (cards are 112 x 83
    pixels): the best of a fixed number of seeded draws."""
    pick = random.Random(key)
    lines = sorted({LINE_OF[code] for code in slot_codes if code != GOALKEEPER}, key=list(X_RANGE).index)
    lanes_of = {line: {lane for code, lane in zip(slot_codes, slot_lanes) if LINE_OF[code] == line} for line in lines}
    # Neighbouring lanes are closer than a card is tall, so they count as shared.
    sharing = [(a, b) for i, a in enumerate(lines) for b in lines[i + 1:]
               if any(abs(p - q) <= 1 for p in lanes_of[a] for q in lanes_of[b])]
    best, best_gap = None, -1
    for _ in range(DRAWS):
        draw = {line: pick.randint(*X_RANGE[line]) for line in lines}
        gap = min((abs(draw[a] - draw[b]) for a, b in sharing), default=0)
        if gap > best_gap:
            best, best_gap = draw, gap
    return best


def laid_out(key):
    """Card places for a formation the game gives in part: one x per line
    and one y per line and lane, drawn from their ranges."""
    if key in GIVEN_POINTS:
        return GIVEN_POINTS[key]
    slot_codes = codes(key)
    slot_lanes = lanes(slot_codes)
    xs = line_x(key, slot_codes, slot_lanes)
    pick = random.Random(-key)
    lane_y = {}
    points = []
    for code, lane in zip(slot_codes, slot_lanes):
        if code == GOALKEEPER:
            points.append(GOAL_POINT)
            continue
        line = LINE_OF[code]
        if (line, lane) not in lane_y:
            lane_y[(line, lane)] = pick.randint(*LANE_Y[lane])
        points.append((xs[line], lane_y[(line, lane)]))
    return points


def rows():
    for number, (key, (name, describe, _, stated, _, _, description)) in enumerate(FORMATIONS.items(), start=1):
        cells = [number, key, name, describe]
        for code, (x, y) in zip(codes(key), laid_out(key)):
            cells += [code, x, y]
        cells += [description, name.replace("-", "") + ".png"]
        cells += [float(b) for b in bonuses(key)]
        cells += counts(stated)
        yield cells


if __name__ == "__main__":
    tsvlib.write_table(tsvlib.output_path("Formationsite.tsv"), FIELDS, list(rows()))
