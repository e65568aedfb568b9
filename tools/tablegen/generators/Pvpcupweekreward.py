"""Writes the daily cup's weekly-board rewards: six bands keyed by their
first rank; money, premium-card fragments and a player card named with
count -1. Usage: Pvpcupweekreward.py [OUT.tsv]"""

import tsvlib
from boardbands import BANDS
from rewardslots import EMPTY, MONEY, basic, cells, triple_fields

FIELDS = ["id", "pvpmonthmin", "pvpmonthmax", "pvpmonthname"] + triple_fields("item", 6)

# first rank of the band -> (money, fragments)
PRIZES = {1: (30000000, 750), 2: (20000000, 500), 3: (15000000, 300), 4: (10000000, 200), 6: (5000000, 150),
          11: (3000000, 100)}


def rows():
    for number, (first, last, label, card) in enumerate(BANDS, start=1):
        money, fragments = PRIZES[first]
        slots = [basic(MONEY, money), EMPTY, (100173, "Rallow球员碎片", fragments), (-1, card, -1)]
        yield [number, first, last, label] + cells(slots, 6)


if __name__ == "__main__":
    tsvlib.write_table(tsvlib.output_path("Pvpcupweekreward.tsv"), FIELDS, list(rows()))
