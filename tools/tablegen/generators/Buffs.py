"""Writes Buffs.tsv: the 191 team buffs in their eight key runs (stat cards,
experience and energy cards, stamina potions, streak markers, nation and club
buffs, then the 24-hour stat cards)."""

import tsvlib
import items_cards as cards
import items_content

FIELDS = ["id", "buffid", "name", "type", "addNumber", "keepTime"] + [
    f for n in range(1, 6) for f in ("result%d" % n, "result%dValue" % n)] + ["buffsinfo", "icon"]

SLOT = {attr: n for n, attr in enumerate(cards.ATTRS)}
# Texts whose first clause says "属性增加" where the others say "提升".
INCREASE_FIRST = {10023, 10026, 10046}
RALLOW_24H_OFFSET = 71


def slots(effects, codes):
    out = [(-1, -1)] * 5
    for attr, amount in effects.items():
        out[SLOT[attr]] = (codes[attr], amount)
    return out


def buff(key, name, kind, hours, slot_pairs, text, icon):
    return {"buffid": key, "name": name, "type": kind, "keepTime": hours, "slots": slot_pairs,
            "buffsinfo": text, "icon": icon}


def stat_text(group, effects, hours, increase_first=False):
    clauses = cards.effect_clauses(effects, each="属性各")
    if increase_first:
        clauses[0] = clauses[0].replace("提升", "属性增加", 1)
    return "球队%s球员%s，持续%d小时，%s状态只能同时存在一个" % (group, "，".join(clauses), hours, group)


def team_text(effects, hours, increase=False):
    clauses = cards.effect_clauses(effects, unit="%", each="属性各")
    text = "，".join(clauses)
    if increase:
        text = text.replace("提升", "增加")
    return "场上全体球员%s，持续%d小时，全队状态只能同时存在一个" % (text, hours)


def position_cards():
    rows = []
    for line, (_, _, group, icon, _, kind, positions) in enumerate(cards.LINES):
        for tier in (0, 1):
            for k, (ordinary, advanced, _, effects) in enumerate(positions):
                key = 10000 + 20 * line + 5 * tier + k + 1
                values = {a: v[tier] for a, v in effects.items()}
                text = stat_text(group, values, 1, key in INCREASE_FIRST)
                if key == 10024:  # its text states 8 and 7 where the row holds 16 and 14
                    text = "球队中场球员力量提升8点，防守提升7点持续1小时，中场状态只能同时存在一个"
                rows.append(buff(key, (ordinary, advanced)[tier], kind, 1, slots(values, cards.POINT_CODES), text,
                                 "%s%d.png" % (icon, k + 1)))
    return rows


def team_cards(first_key, grade_factor, names_prefix, hours=1):
    rows = []
    for k, (ordinary, effects) in enumerate(cards.WHOLE_TEAM):
        values = {a: v * grade_factor for a, v in effects.items()}
        rows.append(buff(first_key + k, names_prefix + ordinary, 5, hours, slots(values, cards.PERCENT_CODES),
                         team_text(values, hours, increase=(first_key == 10081 and k == 5)),
                         "quandui%d.png" % min(k + 1, 5)))
    return rows


def rallow_cards(hours):
    """The Rallow stat cards: doubled advanced amounts (the defenders' cards and
    the goalkeeper's speed keep the advanced amount), texts doubled throughout."""
    rows = []
    first = 10130 if hours == 1 else 10130 + RALLOW_24H_OFFSET
    for line, (_, _, group, icon, _, kind, positions) in enumerate(cards.LINES):
        for k, (ordinary, _, _, effects) in enumerate(positions):
            advanced = {a: v[1] for a, v in effects.items()}
            doubled = {a: 2 * v for a, v in advanced.items()}
            held = dict(doubled)
            if line == 2:
                held = dict(advanced)
            elif (line, k) == (3, 0):
                held["s"] = advanced["s"]
            advanced_key = 10000 + 20 * line + 6 + k
            rows.append(buff(first + 5 * line + k, "Rallow" + ordinary, kind, hours,
                             slots(held, cards.POINT_CODES),
                             stat_text(group, doubled, hours, advanced_key in INCREASE_FIRST),
                             "%s%d.png" % (icon, k + 1)))
    # The one-hour whole-team cards bear the advanced grade's names.
    rows += team_cards(first + 20, 4, "高级" if hours == 1 else "Rallow", hours)
    return rows


def multiplier_and_stamina_cards():
    rows = []
    for m in range(2, 11):
        rows.append(buff(10091 + m, "%d倍经验卡" % m, 6, 1, [(10012, m - 1)] + [(-1, -1)] * 4,
                         "当前经验获得加成为%d倍，持续1小时" % m, "EXP%d.png" % m))
    for m in range(2, 11):
        rows.append(buff(10100 + m, "%d倍能量卡" % m, 7, 2, [(10013, m)] + [(-1, -1)] * 4,
                         "当前能量获得加成为%d倍，持续2小时，每次获得能量值*%d" % (m, m), "POW%d.png" % m))
    for n, (_, name, points) in enumerate(cards.STAMINA):
        rows.append(buff(10111 + n, name, 8, 72, [(10011, points)] + [(-1, -1)] * 4,
                         "自动恢复体力，持续3天，每次比赛结束后，球员体力自动恢复；可恢复%d点体力值。" % points,
                         "superStrength%d.png" % (3 - n)))
    return rows


def streak_markers():
    rows = []
    lengths = [2, 3, 5, 10, 20, 50, 100, 200]
    for i, length in enumerate(lengths):
        rows.append(buff(10114 + i, "%d连胜！" % length, 9, -1, [(-1, -1), (10015, 10 + 5 * i)] + [(-1, -1)] * 3,
                         "连续%d场比赛胜利后后获得，经验获得加成%d%%" % (length, 10 + 5 * i), "ls.png"))
    for i, length in enumerate(lengths):
        rows.append(buff(10122 + i, "%d连败！" % length, 9, -1, [(-1, -1), (10015, 1 + 2 * i)] + [(-1, -1)] * 3,
                         "连续输掉%d场比赛后获得，经验获得加成%d%%" % (length, 1 + 2 * i), "lb.png"))
    return rows


SPECIAL_SLOTS = [(code, 0) for code in (10008, 10007, 10010, 10006, 10009)]


def special_text(count, group, state, bonus, index="球队", mark="(无效)"):
    return "场上球员中拥有%d名%s的球员即可激活特殊状态：%s,提升%s综合指数%d%%%s" % (
        count, group, state, index, bonus, mark)


def nation_and_club_buffs():
    rows = []
    nations = items_content.nations()
    for n, nation_id in enumerate(sorted(nations)):
        name, pinyin = nations[nation_id]
        rows.append(buff(20001 + n, name + "之魂", 10, -1, SPECIAL_SLOTS,
                         special_text(6, name, name + "之魂", 10), pinyin + ".png"))
    rows.append(buff(20010, "联合国之魂", 10, -1, SPECIAL_SLOTS,
                     "场上球员中拥有7名以上非国家之魂国籍的球员即可激活特殊状态：联合国之魂，提升球队综合指数10%(无效)",
                     "lianheguo.png"))
    clubs = items_content.buff_clubs()
    for n, (_, _, short, text_name, stem) in enumerate(clubs):
        rows.append(buff(30001 + n, short + "之荣耀", 11, -1, SPECIAL_SLOTS,
                         special_text(6, text_name, short + "之荣耀", 10), "z%s.png" % stem))
    for n, (_, _, short, text_name, stem) in enumerate(clubs):
        key = 30020 + n
        index = "全队" if key == 30033 else "球队"
        mark = "" if key >= 30035 else "(无效)"
        rows.append(buff(key, short + "之荣耀", 11, -1, SPECIAL_SLOTS,
                         special_text(9, text_name, "高级%s之荣耀" % short, 20, index, mark), "g%s.png" % stem))
    rows.append(buff(30039, "Rallow之荣耀", 11, -1, SPECIAL_SLOTS,
                     "场上球员中拥有6名Rallow球员即可激活特殊状态：Rallow之荣耀。提升球队综合指数15%。"
                     "但是无法跟其他的俱乐部特殊buff共存。(无效)", "rallow.png"))
    rows.append(buff(30040, "传奇之荣耀", 11, -1, SPECIAL_SLOTS,
                     "场上球员中拥有7名传奇/元老球员即可激活特殊状态：传奇之荣耀,提升球队综合指数10%(无效)",
                     "chuanqi.png"))
    return rows


def build():
    rows = (position_cards() + team_cards(10081, 1, "") + team_cards(10087, 2, "高级")
            + multiplier_and_stamina_cards() + streak_markers() + rallow_cards(1)
            + nation_and_club_buffs() + rallow_cards(24))
    out = []
    for number, row in enumerate(rows, 1):
        out.append([number, row["buffid"], row["name"], row["type"], 1, row["keepTime"]]
                   + [cell for pair in row["slots"] for cell in pair] + [row["buffsinfo"], row["icon"]])
    return out


if __name__ == "__main__":
    tsvlib.write_table(tsvlib.output_path("Buffs.tsv"), FIELDS, build())
