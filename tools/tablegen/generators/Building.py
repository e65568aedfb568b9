"""Writes the facility table: ten building sites x levels 0 to 10. A site
always holds the same kind of facility; level 0 is the empty site. Prices
and incomes come from the site's cost group.
Usage: Building.py [OUT.tsv]"""

import tsvlib

FIELDS = [
    "id", "buildid", "name", "lv", "locationID", "consume", "description", "openlv",
    "output", "nextoutput", "round", "pic", "touqucishu", "touqulengque",
]

# site -> (name, description, picture code, production interval in s, cost group)
SITES = {
    1: ("银行", "银行是通过存款、贷款、汇兑、储蓄等业务，承担信用中介的金融机构", "yh", 14400, "bank"),
    2: ("停车场", "供停放车辆使用的场地", "cc", 1800, "A"),
    3: ("酒店", "为大众准备住宿、饮食与服务的场所", "jd", 3600, "B"),
    4: ("影城", "为观众放映电影的场所", "yc", 3600, "B"),
    5: ("体育馆", "进行体育赛事和体育锻炼的建筑", "zqc", 43200, "arena"),
    6: ("工厂", "生产货物的大型建筑物", "gc", 3600, "B"),
    7: ("Dastro世纪", "一家积极向上的游戏开发公司", "dt", 3600, "B"),
    8: ("超市", "是以顾客自选方式经营的大型综合性零售商场", "yld", 1800, "A"),
    9: ("体育用品店", "专门提供体育用品销售的场所", "tyd", 1800, "A"),
    10: ("饮料店", "售卖饮料的场所", "cs", 1800, "A"),
}

LEVELS = range(0, 11)

# Group A's prices by level; the other groups are priced from them.
PRICE_A = [10000, 30000, 63000, 112000, 200000, 240000, 280000, 320000, 360000, 400000, 500000]

# group -> (income at level 1, step per level after it)
INCOME = {"A": (5500, 11000), "B": (8000, 16000), "bank": (300000, 60000), "arena": (1000000, 250000)}


def price(group, level):
    if group == "A":
        return PRICE_A[level]
    if group == "B":
        return PRICE_A[level] * 3 // 2
    if group == "arena":
        return PRICE_A[level] * 3 // 2 * 25
    return 220000 * (level + 1)


def income(group, level):
    if level < 1 or level > 10:
        return -1
    first, step = INCOME[group]
    return first + step * (level - 1)


def club_level(level):
    if level == 0:
        return -1
    if level == 1:
        return 1
    return 10 * (level - 1)


def rows():
    for site, (name, description, code, interval, group) in SITES.items():
        for level in LEVELS:
            yield [
                (site - 1) * 11 + level + 1, site * 100000 + level, name, level, site,
                price(group, level), description, club_level(level), income(group, level),
                income(group, level + 1), interval, code + "dz" if level == 0 else code, 3, 120,
            ]


if __name__ == "__main__":
    tsvlib.write_table(tsvlib.output_path("Building.tsv"), FIELDS, list(rows()))
