"""Writes the daily league's monthly-board rewards: six bands keyed by their
first rank, each naming only a player card (id -1, count -1) in slot 4.
Usage: Pvpmonthreward.py [OUT.tsv]"""

import tsvlib
from boardbands import BANDS
from rewardslots import EMPTY, cells, triple_fields

FIELDS = ["id", "pvpmonthmin", "pvpmonthmax", "pvpmonthname"] + triple_fields("item", 5)


def rows():
    for number, (first, last, label, card) in enumerate(BANDS, start=1):
        yield [number, first, last, label] + cells([EMPTY, EMPTY, EMPTY, (-1, card, -1)], 5)


if __name__ == "__main__":
    tsvlib.write_table(tsvlib.output_path("Pvpmonthreward.tsv"), FIELDS, list(rows()))
