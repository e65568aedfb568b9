"""Writes the tactics-level table: nine tactics at study levels 0 to 60.

A tactic's five weights (hit, defend, speed, skill, body; they add up to 60)
share out a per-level factor among the attribute bonuses.
Usage: Tactics.py [OUT.tsv]"""

import tsvlib

FIELDS = [
    "id", "chengxuId", "littleId", "maxId", "type", "level", "name", "logo",
    "studyLevel", "hitadd", "defendadd", "speedadd", "skilladd", "bodyadd",
    "showwinodds", "showprobability", "desc", "consumeID", "needGold", "needPower",
]

TOP_LEVEL = 60

# (type, name, weights, description)
TACTICS = [
    (1, "全线压上", (35, 0, 10, 10, 5),
     "全队上下，无论是前锋、中场还是后卫，都全线压上参与到进攻当中，使场上的每一名球员的进攻能力都得到提升。"),
    (2, "两翼齐飞", (15, 5, 30, 10, 0),
     "由两名边路球员分别沿着左右两翼同时向前发起进攻，推进到对方球门前以后直接射门或者传中。"),
    (3, "中路突破", (10, 5, 10, 30, 5),
     "从球场中路组织进攻，可以直接形成射门，但中路往往是对方防守最为严密的区域，所以难度也是最大的。"),
    (4, "后排插上", (12, 3, 16, 7, 22),
     "在对方的禁区内人员十分密集的时候，除了前锋以外的其他球员从后排插上，进入禁区支援进攻，或者亲自起脚完成射门。"),
    (5, "人盯人", (0, 35, 5, 9, 11),
     "防守时每一名后卫都各自紧盯一名对方的进攻球员，后卫之间又相互配合，以整体协作的方式来完成防守。"),
    (6, "区域防守", (0, 27, 12, 8, 13),
     "球员不再紧盯对手，而是负责防守自己位置周围的区域，这种防守方式会让进攻的一方在传球时拥有更多的自由。"),
    (7, "造越位", (11, 21, 15, 13, 0),
     "在对方即将传球的一刹那，本方的后卫线集体同时向前压上，使接球的进攻球员处于越位位置。"),
    (8, "防守反击", (14, 16, 5, 15, 10),
     "采用451、442或532等阵型时，先稳固地组织好本方的防守，再耐心等待机会，伺机发动快速反击。"),
    (9, "长传冲吊", (8, 2, 7, 23, 20),
     "放弃在中场的传递与组织，由后场直接起脚长传，把球高高吊入对方半场，让本方的前锋全力冲抢，争取形成射门。"),
]

# (first level, last level, showprobability, showwinodds)
CHANCES = [
    (0, 2, 100, 10000), (3, 3, 80, 8000), (4, 4, 70, 7000), (5, 5, 60, 6000),
    (6, 6, 50, 5000), (7, 7, 50, 4000), (8, 8, 40, 3500), (9, 9, 40, 3000),
    (10, 10, 30, 2500), (11, 11, 30, 2000), (12, 12, 20, 1500), (13, 14, 20, 1000),
    (15, 40, 10, 750), (41, 59, 5, 500), (60, 60, 0, 0),
]

MANUAL_ITEM = 100164  # the tactics manual
STEP_MONEY = 250000
STEP_ENERGY = 500


def factors():
    """The per-level factor in fortieths of a bonus point per weight point."""
    values = [0]
    for level in range(1, TOP_LEVEL + 1):
        if level <= 17:
            growth = level + 9
        elif level <= 30:
            growth = 26
        else:
            growth = level - 4
        values.append(values[-1] + growth)
    return values


def bonus(factor, weight):
    # factor * weight / 40 to the nearest whole number, halves rounded up.
    return (factor * weight + 20) // 40


def chance(level):
    for first, last, probability, winodds in CHANCES:
        if first <= level <= last:
            return winodds, probability
    raise ValueError("no chance for level %d" % level)


def rows():
    g = factors()
    row_id = 0
    for kind, name, weights, desc in TACTICS:
        base = kind * 100
        for level in range(0, TOP_LEVEL + 1):
            row_id += 1
            winodds, probability = chance(level)
            price = [0, 0, 0] if level == TOP_LEVEL else [MANUAL_ITEM, STEP_MONEY, STEP_ENERGY]
            yield ([row_id, base + level, base, base + TOP_LEVEL, kind, level, name,
                    "zhanshu%d.png" % kind, 0]
                   + [bonus(g[level], w) for w in weights]
                   + [winodds, probability, desc] + price)


if __name__ == "__main__":
    tsvlib.write_table(tsvlib.output_path("Tactics.tsv"), FIELDS, list(rows()))
