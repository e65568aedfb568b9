"""Checks Teshubuff.tsv: the 49 nation and club states (no 20003), their
tabs, nation and club ids, bonuses and flags, and their names, pictures and
texts against the buff table's rows of the same keys. Usage: Teshubuff.py
TABLES_DIR"""

import sys

import _tablecheck as tc
from items_vcheck import need

FIELDS = ["id", "buffid", "buffname", "buffpic", "pic2", "showid", "countryid", "teamid", "buffcondition",
          "comprehensivePower", "buffdesc", "country", "team"]
TEXT = {"buffname", "buffpic", "pic2", "comprehensivePower", "buffdesc", "country", "team"}
KEYS = [20001, 20002] + list(range(20004, 20011)) + list(range(30001, 30041))
MARK = "(无效)"
NO_COMBINE = "无法跟其他的俱乐部特殊buff共存"


def expected_ids(key):
    """(showid, countryid, teamid, comprehensivePower) of a key."""
    if key < 30000:
        return 1, 101 + key - 20001, 0, "0.1"
    if key <= 30019:
        return 2, 0, 201 + key - 30001, "0.1"
    if key <= 30038:
        return 3, 0, 201 + key - 30020, "0.2"
    return (2, 0, 20000, "0.15") if key == 30039 else (2, 0, 220, "0.1")


def check_desc(check, row, buff):
    key, desc, info = int(row.key), row["buffdesc"], buff["buffsinfo"]
    plain = info[:-len(MARK)] if info.endswith(MARK) else info
    if key == 20010:
        need(check, desc != plain and "联合国之魂" in desc and "7名" in desc and "10%" in desc, row,
             "20010 words the United Nations state apart: 7 players, 10 %")
    elif 30020 <= key <= 30038:
        need(check, desc == plain.replace("综合指数20%", "综合指数25%") and "25%" in desc, row,
             "an advanced club state says 25 %% where buff %d says 20 %%" % key)
    elif key == 30040:
        need(check, desc.startswith(plain) and NO_COMBINE in desc[len(plain):], row,
             "30040 ends like 30039, with the clause that it stands alone")
    else:
        need(check, desc == plain, row, "the text must equal buff %d's without its closing mark" % key)


def validate(check, tables_dir):
    rows = check.load(tables_dir, FIELDS, TEXT, "buffid")
    if not rows:
        return
    check.keys(rows, KEYS)
    if any(r[f] is None for r in rows for f in FIELDS):
        return
    buffs = tc.other_table(check, tables_dir, "Buffs", "buffid")
    need(check, buffs is not None, "table", "Buffs.tsv must stand beside it: the texts must equal the buff texts")
    by_key = tc.by_key(rows)
    for row in rows:
        key = int(row.key)
        if key not in KEYS:
            continue
        show, country_id, team_id, power = expected_ids(key)
        need(check, (row["showid"], row["countryid"], row["teamid"]) == (show, country_id, team_id), row,
             "tab %d, nation %d, club %d" % (show, country_id, team_id))
        need(check, row["comprehensivePower"] == power, row, "comprehensivePower must be %s" % power)
        need(check, row["buffcondition"] == 100, row, "buffcondition is 100 in every row")
        need(check, row["buffpic"] == "%d.png" % key, row, "buffpic is the key followed by .png")
        need(check, (row["country"] != "a") == (key < 30000), row, "a nation name in nation rows, \"a\" elsewhere")
        need(check, (row["team"] != "a") == (30001 <= key <= 30038), row,
             "a club name in rows 30001-30038, \"a\" elsewhere")
        need(check, row["buffname"].endswith("之魂" if key < 30000 else "之荣耀"), row,
             "a nation state ends in 之魂, a club state in 之荣耀")
        if 30020 <= key <= 30038:
            low = by_key.get(str(key - 19))
            need(check, low is not None and low["buffname"] == row["buffname"] and low["team"] == row["team"], row,
                 "an advanced state shares its club's name with %d" % (key - 19))
        if buffs is None:
            continue
        buff = buffs.get(row.key)
        if not need(check, buff is not None, row, "buff %d must be a row of Buffs" % key):
            continue
        need(check, row["buffname"] == buff["name"], row, "buffname must equal buff %d's name" % key)
        need(check, row["pic2"] == buff["icon"], row, "pic2 must equal buff %d's picture" % key)
        check_desc(check, row, buff)
    if buffs is not None:
        need(check, "20003" in buffs, "key 20003", "the buff table keeps nation 103, which has no state here")


if __name__ == "__main__":
    sys.exit(tc.run("Teshubuff", validate))
