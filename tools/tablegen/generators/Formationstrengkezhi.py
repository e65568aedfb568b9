"""Writes the counter-formation study table: 37 formations, counter levels 0
to 100. Level 0 names the book that learning consumes; levels 1 to 100 cost
money and energy points that depend on the level alone.
Usage: Formationstrengkezhi.py [OUT.tsv]"""

import tsvlib

FIELDS = [
    "id", "chengxuId", "formationkezhiId", "formationkezhiLevel",
    "useCoin1", "useCoin2", "useCoin3",
]

# There is no formation 20; the place in this list drives the row ids.
FORMATION_IDS = list(range(1, 20)) + list(range(21, 39))

LEVELS = range(0, 101)


def book(place, formation_id):
    """The counter book's item id: the books came in two batches of items."""
    if place <= 22:
        return 100197 + place
    return 100331 + formation_id


def money(level):
    if level <= 11:
        return 950000 + 50000 * level
    if level <= 16:
        return 400000 + 100000 * level
    if level <= 48:
        return 250000 * level - 2000000
    if level <= 78:
        return 1000000 * level - 38000000
    return 2500000 * level - 155000000


def energy(level):
    return min(7500, 750 + 250 * level)


def rows():
    for place, formation_id in enumerate(FORMATION_IDS, start=1):
        for level in LEVELS:
            row_id = 101 * (place - 1) + level + 1
            key = formation_id * 1000 + level
            if level == 0:
                costs = [book(place, formation_id), 0, 0]
            else:
                costs = [0, money(level), energy(level)]
            yield [row_id, key, formation_id, level] + costs


if __name__ == "__main__":
    tsvlib.write_table(tsvlib.output_path("Formationstrengkezhi.tsv"), FIELDS, list(rows()))
