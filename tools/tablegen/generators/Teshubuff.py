"""Writes Teshubuff.tsv: the 49 nation and club states of the honour hall,
built from the buff table's nation and club rows so that the names, pictures
and texts of the two tables agree (nation 103 has no state of its own here)."""

import Buffs
import items_content
import tsvlib

FIELDS = ["id", "buffid", "buffname", "buffpic", "pic2", "showid", "countryid", "teamid", "buffcondition",
          "comprehensivePower", "buffdesc", "country", "team"]
MISSING_NATION = 20003
NO_COMBINE = "但是无法跟其他的俱乐部特殊buff共存。"


def description(key, buffsinfo):
    """The buff text without its closing mark, but for three worded apart."""
    text = buffsinfo[:-len("(无效)")] if buffsinfo.endswith("(无效)") else buffsinfo
    if key == 20010:
        return "场上拥有7名或以上非国家之魂国籍的球员即可激活特殊状态：联合国之魂，提升球队综合指数10%"
    if 30020 <= key <= 30038:  # the advanced states promise 25 % here
        return text.replace("综合指数20%", "综合指数25%")
    if key == 30040:
        return text.replace("10%", "10%。" + NO_COMBINE)
    return text


def build():
    nations = items_content.nations()
    clubs = {30001 + n: club for n, club in enumerate(items_content.buff_clubs())}
    clubs.update({30020 + n: club for n, club in enumerate(items_content.buff_clubs())})
    rows = []
    for buff in Buffs.nation_and_club_buffs():
        key = buff["buffid"]
        if key == MISSING_NATION:
            continue
        if key < 30000:
            nation_id = 101 + key - 20001
            country = nations[nation_id][0] if nation_id in nations else "联合国"
            show, country_id, team_id, power, team = 1, nation_id, 0, 0.1, "a"
        else:
            country, country_id = "a", 0
            if key in clubs:
                advanced = key >= 30020
                show, team_id, team = (3 if advanced else 2), clubs[key][0], clubs[key][1]
                power = 0.2 if advanced else 0.1
            else:
                show, team_id, team = 2, (20000 if key == 30039 else 220), "a"
                power = 0.15 if key == 30039 else 0.1
        rows.append([len(rows) + 1, key, buff["name"], "%d.png" % key, buff["icon"], show, country_id, team_id,
                     100, power, description(key, buff["buffsinfo"]), country, team])
    return rows


if __name__ == "__main__":
    tsvlib.write_table(tsvlib.output_path("Teshubuff.tsv"), FIELDS, build())
