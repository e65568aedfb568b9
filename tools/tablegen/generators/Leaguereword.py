"""Writes the big-league season reward table: nine league levels (1 the top)
by final rank 1 to 24. Every row pays money, experience and prestige; the ten
best ranks of the top level add energy packs, gold packs and player cards.
Usage: Leaguereword.py [OUT.tsv]"""

import tsvlib

SLOTS = 7
FIELDS = ["id", "level", "pvprankname"] + [
    field % n for n in range(1, SLOTS + 1) for field in ("item%d", "item%dname", "item%dcount")
]

LEVELS = range(1, 10)
RANKS = range(1, 25)

# Per level: rank-24 money, step per rank, top bonus of ranks 1, 2 and 3.
MONEY = {
    1: (70000000, 500000, (20000000, 15000000, 7500000)),
    2: (45000000, 250000, (10000000, 4000000, 1500000)),
    3: (30000000, 250000, (7500000, 4000000, 1500000)),
    4: (20000000, 150000, (4000000, 1500000, 500000)),
    5: (16000000, 50000, (1500000, 750000, 250000)),
    6: (12000000, 50000, (1500000, 750000, 250000)),
    7: (9000000, 50000, (1500000, 750000, 250000)),
    8: (5000000, 50000, (1500000, 750000, 250000)),
    9: (1000000, 50000, (1500000, 750000, 250000)),
}

TOP_EXPERIENCE = [2000000, 1500000, 1250000, 1000000, 975000]  # rows 1 to 5
# A hand-set amount where the experience rule would give 620,000.
EXPERIENCE_EXCEPTIONS = {3024: 622500}

# Per level: (last rank of the band, prestige) in rank order.
PRESTIGE = {
    1: [(1, 20000), (2, 19750), (3, 19500), (6, 19250), (12, 19000), (18, 18750), (24, 18500)],
    2: [(1, 18000), (2, 17500), (3, 17000), (8, 16500), (14, 16000), (24, 15500)],
    3: [(1, 15000), (2, 14500), (3, 14000), (7, 13500), (12, 13000), (18, 12750), (24, 12500)],
    4: [(1, 12000), (2, 11750), (3, 11500), (6, 11250), (12, 11000), (18, 10750), (24, 10500)],
    5: [(1, 10000), (2, 9750), (3, 9500), (6, 9250), (12, 9000), (18, 8750), (24, 8500)],
    6: [(1, 7000), (2, 6750), (3, 6500), (6, 6250), (12, 6000), (18, 5750), (24, 5500)],
    7: [(1, 5000), (2, 4750), (3, 4500), (6, 4250), (12, 4000), (18, 3750), (24, 3500)],
    8: [(1, 3000), (2, 2750), (3, 2500), (6, 2250), (12, 2000), (18, 1750), (23, 1600), (24, 1500)],
    9: [(1, 1250), (2, 1000), (7, 750), (24, 500)],
}

BASE = [(1, "资金"), (2, "经验"), (3, "声望")]
ENERGY_PACK = (100044, "10级能量包")
GOLD_PACKS = {1: (100194, "1888金币礼包"), 2: (100249, "888金币包"), 3: (100248, "500金币包")}
PLAYER_CARD = (100314, "万能球员卡")
EMPTY = [-1, "a", -1]


def money(level, rank):
    rank24, step, top = MONEY[level]
    if rank >= 4:
        return rank24 + (24 - rank) * step
    return rank24 + 20 * step + top[rank - 1]


def experience(row_id, key):
    if key in EXPERIENCE_EXCEPTIONS:
        return EXPERIENCE_EXCEPTIONS[key]
    if row_id <= 5:
        return TOP_EXPERIENCE[row_id - 1]
    if row_id <= 136:
        return 950000 - 5000 * (row_id - 6)
    return 300000 - 2500 * (row_id - 136)


def prestige(level, rank):
    for last, amount in PRESTIGE[level]:
        if rank <= last:
            return amount
    raise ValueError("no prestige for level %d rank %d" % (level, rank))


def extras(level, rank):
    """The extra rewards in slot order, filled slots first."""
    if level != 1 or rank > 10:
        return []
    found = [ENERGY_PACK + (max(1, 6 - rank),)]
    if rank in GOLD_PACKS:
        found.append(GOLD_PACKS[rank] + (1,))
    if rank <= 5:
        found.append(PLAYER_CARD + (6 - rank,))
    return found


def rows():
    for level in LEVELS:
        for rank in RANKS:
            row_id = (level - 1) * 24 + rank
            key = level * 1000 + rank
            amounts = [money(level, rank), experience(row_id, key), prestige(level, rank)]
            row = [row_id, key, rank]
            for (code, name), amount in zip(BASE, amounts):
                row += [code, name, amount]
            extra = extras(level, rank)
            for slot in range(SLOTS - len(BASE)):
                row += list(extra[slot]) if slot < len(extra) else EMPTY
            yield row


if __name__ == "__main__":
    tsvlib.write_table(tsvlib.output_path("Leaguereword.tsv"), FIELDS, list(rows()))
