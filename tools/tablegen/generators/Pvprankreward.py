"""Writes the daily league's rewards by place: champion, runner-up, third
and the others. The others' reputation slot names the reward with count -1.
Usage: Pvprankreward.py [OUT.tsv]"""

import tsvlib
from rewardslots import EXPERIENCE, MONEY, REPUTATION, basic, cells, triple_fields

FIELDS = ["id", "pvprankid", "pvprankname"] + triple_fields("item", 5)

# place -> (label, money, experience, reputation, veteran fragments, tactics manuals)
PLACES = {
    1: ("冠军", 1000000, 100000, 1000, 9, 3),
    2: ("亚军", 500000, 60000, 500, 6, 2),
    3: ("季军", 300000, 40000, 200, 3, 1),
    4: ("其他", 100000, 20000, -1, None, None),
}


def rows():
    for place, (label, money, experience, reputation, fragments, manuals) in PLACES.items():
        slots = [basic(MONEY, money), basic(EXPERIENCE, experience), basic(REPUTATION, reputation)]
        if fragments is not None:
            slots += [(100309, "元老碎片", fragments), (100164, "战术手册", manuals)]
        yield [place, place, label] + cells(slots, 5)


if __name__ == "__main__":
    tsvlib.write_table(tsvlib.output_path("Pvprankreward.tsv"), FIELDS, list(rows()))
