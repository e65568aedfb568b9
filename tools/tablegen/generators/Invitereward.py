"""Writes the invitation rewards for 1, 5, 10, 20 and 50 invited friends:
four slots each, name first; an empty slot is ("a", -1, 0).
Usage: Invitereward.py [OUT.tsv]"""

import tsvlib

FIELDS = ["id", "rewardid", "number"] + sum((["item%d" % n, "itemid%d" % n, "num%d" % n] for n in range(1, 5)), [])

SLOTS = 4
EMPTY = ("a", -1, 0)

# rewardid -> (friends needed, [(name, item, count)])
REWARDS = {
    1: (1, [("4级资金包", 100028, 1)]),
    2: (5, [("100金币包", 100244, 3), ("5级能量包", 100039, 1)]),
    3: (10, [("橙色球员卡(绑)", 100171, 1), ("超级体力药瓶（大）", 100006, 1), ("医疗包", 100273, 1)]),
    4: (20, [("传奇球员卡(绑)", 100236, 1), ("战术手册", 100164, 20), ("8级能量包", 100042, 1),
             ("球员训话卡", 100197, 20)]),
    5: (50, [("100金币包", 100244, 20), ("5级资金包", 100029, 1), ("球队队徽包", 100272, 1), ("球员训话卡", 100197, 50)]),
}


def rows():
    for reward, (friends, slots) in REWARDS.items():
        cells = [reward, reward, friends]
        for slot in slots + [EMPTY] * (SLOTS - len(slots)):
            cells += list(slot)
        yield cells


if __name__ == "__main__":
    tsvlib.write_table(tsvlib.output_path("Invitereward.tsv"), FIELDS, list(rows()))
