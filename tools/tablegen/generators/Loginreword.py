"""Writes the login award: the two rewards of each consecutive login day 1
to 5. Usage: Loginreword.py [OUT.tsv]"""

import tsvlib

FIELDS = ["id", "signinnumber", "goodsid1", "goodsnumber1", "name1", "icon1",
          "goodsid2", "goodsnumber2", "name2", "icon2"]

# day -> ((item, count, name, picture), (item, count, name, picture))
DAYS = {
    1: ((100036, 1, "2级能量包", "powpackge1.png"), (100001, 1, "全员体力药剂(小)", "sthength11.png")),
    2: ((100055, 1, "1级经验包", "exppackge1.png"), (100002, 1, "全员体力药剂(中)", "sthength12.png")),
    3: ((100036, 2, "2级能量包", "powpackge1.png"), (100056, 1, "2级经验包", "exppackge1.png")),
    4: ((100056, 2, "2级经验包", "exppackge1.png"), (100025, 1, "1级资金包", "fundpackage1.png")),
    5: ((100041, 1, "7级能量包", "powpackge1.png"), (100243, 1, "50金币包", "goldpackage1.png")),
}


def rows():
    for day, (first, second) in DAYS.items():
        yield [day, day] + list(first) + list(second)


if __name__ == "__main__":
    tsvlib.write_table(tsvlib.output_path("Loginreword.tsv"), FIELDS, list(rows()))
