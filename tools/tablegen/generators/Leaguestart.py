"""Writes the big league's per-level entry rewards with the level names:
levels 1 (the top) to 9, four rewards each, slot 5 empty.
Usage: Leaguestart.py [OUT.tsv]"""

import tsvlib
from rewardslots import cells

FIELDS = ["id", "level", "lsname"] + [f for n in range(1, 6) for f in ("itemsid%d" % n, "itemsname%d" % n,
                                                                         "itemsnumber%d" % n)]

# level -> (name, medical kits, energy pack (item, name), team cards, talk cards)
LEVELS = {
    1: ("超级联赛", 5, (100044, "10级能量包"), 10, 15),
    2: ("冠军联赛", 5, (100043, "9级能量包"), 9, 14),
    3: ("甲级联赛", 4, (100042, "8级能量包"), 8, 13),
    4: ("乙级联赛", 4, (100041, "7级能量包"), 7, 12),
    5: ("国家联赛", 4, (100040, "6级能量包"), 6, 11),
    6: ("地区南北", 3, (100040, "6级能量包"), 5, 10),
    7: ("业余超级", 3, (100040, "6级能量包"), 5, 9),
    8: ("业余甲级", 3, (100040, "6级能量包"), 5, 8),
    9: ("业余地区", 3, (100040, "6级能量包"), 5, 7),
}


def rows():
    for level, (name, kits, (pack, pack_name), team_cards, talk_cards) in LEVELS.items():
        slots = [(100155, "医疗箱", kits), (pack, pack_name, 1), (100150, "全队强化卡", team_cards),
                 (100197, "训话卡", talk_cards)]
        yield [level, level, name] + cells(slots, 5)


if __name__ == "__main__":
    tsvlib.write_table(tsvlib.output_path("Leaguestart.tsv"), FIELDS, list(rows()))
