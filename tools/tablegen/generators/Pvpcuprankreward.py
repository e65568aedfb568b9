"""Writes the daily cup's rewards by stage reached. The last row's
reputation slot names the reward with count -1; slot 5 is always empty.
Usage: Pvpcuprankreward.py [OUT.tsv]"""

import tsvlib
from rewardslots import EXPERIENCE, MONEY, REPUTATION, basic, cells, triple_fields

FIELDS = ["id", "pvprankid", "pvprankname"] + triple_fields("item", 5)

# stage -> (label, money, experience, reputation, legend fragments)
STAGES = {
    1: ("冠军", 3000000, 100000, 1200, 5),
    2: ("亚军", 2000000, 60000, 800, 4),
    3: ("四强", 1000000, 40000, 500, 3),
    4: ("八强", 500000, 30000, 300, 2),
    5: ("十六强", 250000, 20000, 100, 1),
    6: ("其他", 125000, 10000, -1, None),
}


def rows():
    for stage, (label, money, experience, reputation, fragments) in STAGES.items():
        slots = [basic(MONEY, money), basic(EXPERIENCE, experience), basic(REPUTATION, reputation)]
        if fragments is not None:
            slots.append((100310, "传奇碎片", fragments))
        yield [stage, stage, label] + cells(slots, 5)


if __name__ == "__main__":
    tsvlib.write_table(tsvlib.output_path("Pvpcuprankreward.tsv"), FIELDS, list(rows()))
