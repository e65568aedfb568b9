"""Writes the liveness chests: the four reward tiers at 20, 50, 80 and 100
liveness points. A zero amount or item means none.
Usage: Activityreward.py [OUT.tsv]"""

import tsvlib

FIELDS = ["id", "actid", "activity", "rewardGold", "rewardIngot", "rewardPower", "rewardExp",
          "rewardItem1", "rewardItem1Num", "rewardItem2", "rewardItem2Num", "rewareItem3", "rewardItem3Num"]

# actid -> (points, money, gold, energy points, experience, first item and count)
CHESTS = {
    1: (20, 500000, 0, 500, 0, 0, 0),
    2: (50, 500000, 0, 500, 0, 100001, 2),
    3: (80, 500000, 0, 500, 0, 100197, 1),
    4: (100, 1000000, 0, 1000, 0, 100164, 1),
}


def rows():
    for chest, cells in CHESTS.items():
        yield [chest, chest] + list(cells) + [0, 0, 0, 0]


if __name__ == "__main__":
    tsvlib.write_table(tsvlib.output_path("Activityreward.tsv"), FIELDS, list(rows()))
