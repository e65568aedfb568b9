"""Writes the premium-membership table: the daily gift of membership levels
1 to 8, the newcomer pack and the yearly-membership gift. Every row has six
reward slots; the first four always hold the same kinds with their pictures,
the last two are empty. A count of -1 marks a reward not given.
Usage: Glimra.py [OUT.tsv]"""

import tsvlib

FIELDS = [
    "id", "clientId", "type", "zuanlv", "rewardDesc",
    "rewardType1", "rewardName1", "rewardImg1", "rewardCount1",
    "rewardType2", "rewardName2", "rewardImg2", "rewardCount2",
    "rewardType3", "rewardName3", "rewardImg3", "rewardItem3", "rewardNum3",
    "rewardType4", "rewardName4", "rewardImg4", "rewardItem4", "rewardNum4",
    "rewardType5", "rewardName5", "rewardImg5", "rewardItem5", "rewardNum5",
    "rewardType6", "rewardName6", "rewardImg6", "rewardItem6", "rewardNum6",
]

MONEY, EXPERIENCE, ITEM = 1, 2, 3
EMPTY_SLOT = [-1, -1, "a", -1, -1]

# key -> (type, membership level, title, money, experience picture and count,
#         manual item and count, energy-pack name, item and count)
ROWS = {
    1: (1, 1, "Glimra等级1", 1000000, "exppackge1.png", -1, 100164, 1, "2级能量包", 100036, -1),
    2: (1, 2, "Glimra等级2", 1100000, "exppackge1.png", -1, 100164, 1, "2级能量包", 100036, -1),
    3: (1, 3, "Glimra等级3", 1200000, "exppackge1.png", -1, 100164, 1, "2级能量包", 100036, -1),
    4: (1, 4, "Glimra等级4", 1300000, "exppackge1.png", -1, 100164, 1, "2级能量包", 100036, -1),
    5: (1, 5, "Glimra等级5", 1400000, "exppackge1.png", -1, 100164, 1, "2级能量包", 100036, -1),
    6: (1, 6, "Glimra等级6", 1500000, "exppackge1.png", -1, 100164, 2, "2级能量包", 100036, -1),
    7: (1, 7, "Glimra等级7", 1600000, "exppackge1.png", -1, 100164, 2, "2级能量包", 100036, 1),
    8: (1, 8, "Glimra等级8", 1700000, "exppackge1.png", -1, 100164, 2, "3级能量包", 100037, 1),
    9: (2, 0, "Glimra新手礼包", 10000000, "exppackge1.png", 10000, 100164, 10, "10级能量包", 100044, 2),
    10: (3, 0, "年费Glimra", 300000, "exppackge2.png", -1, -1, -1, "a", -1, 1),
}


def rows():
    for key, (kind, level, title, money, exp_pic, exp_count, manual, manuals, pack, pack_item, packs) in ROWS.items():
        yield ([key, key, kind, level, title,
                MONEY, "资金", "fundpackage1.png", money,
                EXPERIENCE, "经验", exp_pic, exp_count,
                ITEM, "战术手册", "zssc1.png", manual, manuals,
                ITEM, pack, "powpackge1.png", pack_item, packs]
               + EMPTY_SLOT + EMPTY_SLOT)


if __name__ == "__main__":
    tsvlib.write_table(tsvlib.output_path("Glimra.tsv"), FIELDS, list(rows()))
