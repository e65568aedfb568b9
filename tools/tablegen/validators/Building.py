"""Checks the facility table: ten sites x levels 0 to 10 under site x 100000
+ level, each site's fixed texts, pictures and interval, the price and income
columns of the four cost groups, the rules that tie the groups together, and
the income chain through nextoutput.
Usage: Building.py TABLES_DIR"""

import sys

import _tablecheck as tc

FIELDS = [
    "id", "buildid", "name", "lv", "locationID", "consume", "description", "openlv",
    "output", "nextoutput", "round", "pic", "touqucishu", "touqulengque",
]
TEXT = {"name", "description", "pic"}

# site -> (name, level-0 picture, built picture, interval, cost group)
SITES = {
    1: ("银行", "yhdz", "yh", 14400, "site 1"), 2: ("停车场", "ccdz", "cc", 1800, "A"),
    3: ("酒店", "jddz", "jd", 3600, "B"), 4: ("影城", "ycdz", "yc", 3600, "B"),
    5: ("体育馆", "zqcdz", "zqc", 43200, "site 5"), 6: ("工厂", "gcdz", "gc", 3600, "B"),
    7: ("Dastro世纪", "dtdz", "dt", 3600, "B"), 8: ("超市", "ylddz", "yld", 1800, "A"),
    9: ("体育用品店", "tyddz", "tyd", 1800, "A"), 10: ("饮料店", "csdz", "cs", 1800, "A"),
}
DESCRIPTIONS = {
    1: "银行是通过存款、贷款、汇兑、储蓄等业务，承担信用中介的金融机构", 2: "供停放车辆使用的场地",
    3: "为大众准备住宿、饮食与服务的场所", 4: "为观众放映电影的场所", 5: "进行体育赛事和体育锻炼的建筑",
    6: "生产货物的大型建筑物", 7: "一家积极向上的游戏开发公司", 8: "是以顾客自选方式经营的大型综合性零售商场",
    9: "专门提供体育用品销售的场所", 10: "售卖饮料的场所",
}

# level -> (openlv, {group: (consume, output)}), as the level table lists them
LEVEL_TABLE = {
    0: (-1, {"A": (10000, -1), "B": (15000, -1), "site 1": (220000, -1), "site 5": (375000, -1)}),
    1: (1, {"A": (30000, 5500), "B": (45000, 8000), "site 1": (440000, 300000), "site 5": (1125000, 1000000)}),
    2: (10, {"A": (63000, 16500), "B": (94500, 24000), "site 1": (660000, 360000), "site 5": (2362500, 1250000)}),
    3: (20, {"A": (112000, 27500), "B": (168000, 40000), "site 1": (880000, 420000), "site 5": (4200000, 1500000)}),
    4: (30, {"A": (200000, 38500), "B": (300000, 56000), "site 1": (1100000, 480000), "site 5": (7500000, 1750000)}),
    5: (40, {"A": (240000, 49500), "B": (360000, 72000), "site 1": (1320000, 540000), "site 5": (9000000, 2000000)}),
    6: (50, {"A": (280000, 60500), "B": (420000, 88000), "site 1": (1540000, 600000), "site 5": (10500000, 2250000)}),
    7: (60, {"A": (320000, 71500), "B": (480000, 104000), "site 1": (1760000, 660000), "site 5": (12000000, 2500000)}),
    8: (70, {"A": (360000, 82500), "B": (540000, 120000), "site 1": (1980000, 720000), "site 5": (13500000, 2750000)}),
    9: (80, {"A": (400000, 93500), "B": (600000, 136000), "site 1": (2200000, 780000), "site 5": (15000000, 3000000)}),
    10: (90, {"A": (500000, 104500), "B": (750000, 152000), "site 1": (2420000, 840000), "site 5": (18750000, 3250000)}),
}
STEPS = {"A": 11000, "B": 16000, "site 1": 60000, "site 5": 250000}


def validate(check, tables_dir):
    rows = check.load(tables_dir, FIELDS, TEXT, "buildid")
    if not rows:
        return
    check.keys(rows, [site * 100000 + level for site in SITES for level in range(11)])
    keyed = tc.by_key(rows)
    for row, site, level in check.grouped(rows, "locationID", SITES, "lv", range(11), "sites 1-10 at levels 0-10"):
        name, empty_pic, pic, interval, group = SITES[site]
        check.expect(row, "buildid", site * 100000 + level, "site x 100000 + level")
        check.expect(row, "id", (site - 1) * 11 + level + 1, "(site - 1) x 11 + level + 1")
        check.expect(row, "name", name, "the facility of site %d" % site)
        check.expect(row, "description", DESCRIPTIONS[site], "the text of site %d" % site)
        check.expect(row, "pic", empty_pic if level == 0 else pic, "the picture code of site %d" % site)
        check.expect(row, "round", interval, "the interval of site %d" % site)
        check.expect(row, "touqucishu", 3, "the steal count of every row")
        check.expect(row, "touqulengque", 120, "the steal cool-down of every row")
        openlv, costs = LEVEL_TABLE[level]
        consume, output = costs[group]
        check.expect(row, "openlv", openlv, "the level table")
        check.expect(row, "openlv", -1 if level == 0 else max(1, 10 * (level - 1)), "the club-level rule")
        check.expect(row, "consume", consume, "the level table's group %s" % group)
        check.expect(row, "output", output, "the level table's group %s" % group)
        # The rules that tie the groups together, read from the rows themselves.
        price_a = keyed.get(str(200000 + level))  # site 2 is group A
        price_b = keyed.get(str(300000 + level))  # site 3 is group B
        if group == "B" and price_a is not None and price_a["consume"] is not None:
            check.expect(row, "consume", price_a["consume"] * 3 // 2, "1.5 x the group-A price")
        if group == "site 5" and price_b is not None and price_b["consume"] is not None:
            check.expect(row, "consume", price_b["consume"] * 25, "25 x the group-B price")
        if group == "site 1":
            check.expect(row, "consume", 220000 * (level + 1), "220000 x (level + 1)")
        below = keyed.get(str(site * 100000 + level - 1))
        if level >= 2 and below is not None and below["output"] is not None:
            check.expect(row, "output", below["output"] + STEPS[group], "the income step of group %s" % group)
        above = keyed.get(str(site * 100000 + level + 1))
        check.expect(row, "nextoutput", above["output"] if above else -1, "the next level's output")

    telling = keyed.get("700003")
    if telling is not None:
        for field, want in (("name", "Dastro世纪"), ("pic", "dt"), ("consume", 168000), ("lv", 3)):
            check.expect(telling, field, want, "the telling row 700003")
    if "100011" in keyed:
        check.fail("key 100011", "a level-10 facility has a next level")


if __name__ == "__main__":
    sys.exit(tc.run("Building", validate))
