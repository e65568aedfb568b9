"""Checks Buffs.tsv: the eight key runs, kinds and durations, the effect
slots and codes, the stat cards' amounts against their texts (with the
stated departures), the Rallow and 24-hour runs, the multiplier, potion and
streak rows, the nation and club rows, names and pictures, and that the item
table grants exactly the rows of kinds 1-8. Usage: Buffs.py TABLES_DIR"""

import collections
import re
import sys

import _tablecheck as tc
from items_vcheck import need

FIELDS = ["id", "buffid", "name", "type", "addNumber", "keepTime"] + [
    f for n in range(1, 6) for f in ("result%d" % n, "result%dValue" % n)] + ["buffsinfo", "icon"]
TEXT = {"name", "buffsinfo", "icon"}


def span(first, last):
    return list(range(first, last + 1))


KEYS = (span(10001, 10010) + span(10021, 10030) + span(10041, 10050) + span(10061, 10070) + span(10081, 10155)
        + span(20001, 20010) + span(30001, 30040) + span(10201, 10226))
KINDS = {}
for kind, keys in {1: span(10001, 10010) + span(10130, 10134) + span(10201, 10205),
                   2: span(10021, 10030) + span(10135, 10139) + span(10206, 10210),
                   3: span(10041, 10050) + span(10140, 10144) + span(10211, 10215),
                   4: span(10061, 10070) + span(10145, 10149) + span(10216, 10220),
                   5: span(10081, 10092) + span(10150, 10155) + span(10221, 10226),
                   6: span(10093, 10101), 7: span(10102, 10110), 8: span(10111, 10113), 9: span(10114, 10129),
                   10: span(20001, 20010), 11: span(30001, 30040)}.items():
    KINDS.update({k: kind for k in keys})
HOURS = {6: 1, 7: 2, 8: 72, 9: -1, 10: -1, 11: -1}
GROUP_WORDS = {1: "前锋", 2: "中场", 3: "后卫", 4: "门将", 5: "全队"}
PICTURES = {1: "qianfeng", 2: "zhongchang", 3: "houwei", 4: "menjiang", 5: "quandui"}
ATTR_SLOTS = {"进攻": 0, "速度": 1, "技术": 2, "力量": 3, "防守": 4}
POINT = [10003, 10002, 10005, 10001, 10004]
PERCENT = [c + 5 for c in POINT]
EXTRA = {0: {10011, 10012, 10013}, 1: {10015}}
# Rows whose texts state other amounts than they hold (slot: amount stated).
STATED_APART = {10024: {3: 8, 4: 7}, 10145: {1: 44}, 10216: {1: 44}}
HELD_APART = {10024: {3: 16, 4: 14}}
STREAK_LENGTHS = [2, 3, 5, 10, 20, 50, 100, 200]
DURATION_WORDS = {1: "持续1小时", 2: "持续2小时", 24: "持续24小时", 72: "持续3天"}


def slots(row):
    return [(row["result%d" % n], row["result%dValue" % n]) for n in range(1, 6)]


def amounts(row):
    return {n: v for n, (c, v) in enumerate(slots(row)) if c != -1}


def stated_effects(text):
    """{slot: amount} from a stat card's text ("速度、力量属性各提升12点，防守提升18点"), or None."""
    body = re.match(r"(?:球队..球员|场上全体球员)(.*?)，?持续", text)
    if not body:
        return None
    out = {}
    for clause in body.group(1).split("，"):
        match = re.fullmatch(r"((?:进攻|速度|技术|力量|防守)(?:、(?:进攻|速度|技术|力量|防守))*)"
                             r"(?:属性)?(?:各)?(?:提升|增加)(\d+)[点%]", clause)
        if not match:
            return None
        for word in match.group(1).split("、"):
            out[ATTR_SLOTS[word]] = int(match.group(2))
    return out


def check_row_basics(check, row):
    key, kind = row["buffid"], KINDS.get(row["buffid"])
    need(check, row["type"] == kind, row, "kind must be %s for this key" % kind)
    need(check, row["addNumber"] == 1, row, "addNumber is 1 in every row")
    hours = (24 if key >= 10201 else 1) if kind in (1, 2, 3, 4, 5) else HOURS.get(kind)
    need(check, row["keepTime"] == hours, row, "keepTime must be %s" % hours)
    stated = DURATION_WORDS.get(hours)
    if stated:
        need(check, stated in row["buffsinfo"], row, "the text must state %s" % stated)
    else:
        need(check, "持续" not in row["buffsinfo"], row, "a buff without duration states none")
    for n, (code, value) in enumerate(slots(row)):
        need(check, (code == -1) == (value == -1), row, "slot %d: code and amount are -1 together" % (n + 1))
        need(check, code in (-1, POINT[n], PERCENT[n]) or code in EXTRA.get(n, ()), row,
             "slot %d may hold only its attribute's codes" % (n + 1))
    used = [(n, c, v) for n, (c, v) in enumerate(slots(row)) if c != -1]
    if kind in (1, 2, 3, 4):
        need(check, used and all(c == POINT[n] and v > 0 for n, c, v in used), row,
             "a position card holds positive points codes only")
    elif kind == 5:
        need(check, used and all(c == PERCENT[n] and v > 0 for n, c, v in used), row,
             "a whole-team card holds positive percent codes only")
    elif kind in (10, 11):
        need(check, slots(row) == [(c, 0) for c in PERCENT], row, "a nation or club buff holds the five percent codes, 0")
    if kind in (1, 2, 3, 4, 5):
        need(check, row["buffsinfo"].endswith(GROUP_WORDS[kind] + "状态只能同时存在一个"), row,
             "the text ends with \"%s状态只能同时存在一个\"" % GROUP_WORDS[kind])
        need(check, re.fullmatch(PICTURES[kind] + r"[1-5]\.png", row["icon"]) is not None, row,
             "the picture is one of %s1-5.png" % PICTURES[kind])


def check_stat_cards(check, by_key):
    for key, row in by_key.items():
        kind = KINDS[key]
        if kind > 5:
            continue
        stated = stated_effects(row["buffsinfo"])
        if not need(check, stated is not None, row, "the text names the effects in slot order"):
            continue
        held = amounts(row)
        if 10130 <= key <= 10155 or key >= 10201:
            advanced = advanced_of(key)
            expected_text = {n: 2 * v for n, v in amounts(by_key[advanced]).items()}
            need(check, stated == expected_text, row, "a Rallow text doubles the amounts of %d" % advanced)
        else:
            need(check, stated == {**held, **STATED_APART.get(key, {})}, row,
                 "the text states the row's amounts")
            if key in HELD_APART:
                need(check, held == HELD_APART[key], row, "holds %s, whatever its text says" % HELD_APART[key])
        words = re.findall("进攻|速度|技术|力量|防守", row["buffsinfo"])
        need(check, [ATTR_SLOTS[w] for w in words] == sorted(ATTR_SLOTS[w] for w in words), row,
             "the text names attributes in slot order")
    for line in range(4):
        for k in range(5):
            basic, advanced = by_key[10001 + 20 * line + k], by_key[10006 + 20 * line + k]
            need(check, basic["icon"] == advanced["icon"] == "%s%d.png" % (PICTURES[line + 1], k + 1), basic,
                 "basic and advanced cards at place %d share picture %d" % (k + 1, k + 1))
            need(check, set(amounts(basic)) == set(amounts(advanced)), basic, "the two tiers share their slots")
            rallow = by_key[10130 + 5 * line + k]
            doubled = {n: 2 * v for n, v in amounts(advanced).items()}
            if line == 2:
                doubled = amounts(advanced)
            elif (line, k) == (3, 0):
                doubled[1] = amounts(advanced)[1]
            need(check, amounts(rallow) == doubled and rallow["icon"] == basic["icon"], rallow,
                 "a Rallow card holds twice the advanced amounts (the defenders' and the goalkeeper's speed excepted)")
            need(check, rallow["name"] == "Rallow" + basic["name"], rallow, "named Rallow + %s" % basic["name"])
    for k in range(6):
        basic, advanced, rallow = by_key[10081 + k], by_key[10087 + k], by_key[10150 + k]
        need(check, advanced["name"] == "高级" + basic["name"] and rallow["name"] == advanced["name"], rallow,
             "the one-hour Rallow whole-team card bears the advanced name")
        need(check, amounts(rallow) == {n: 2 * v for n, v in amounts(advanced).items()}, rallow,
             "a Rallow whole-team card doubles the advanced amounts")
        need(check, amounts(advanced) == {n: 2 * v for n, v in amounts(basic).items()}, advanced,
             "an advanced whole-team card doubles the basic amounts")
        need(check, basic["icon"] == "quandui%d.png" % min(k + 1, 5), basic, "whole-team picture quandui%d.png"
             % min(k + 1, 5))
    for key in span(10130, 10155):
        row, twin = by_key[key], by_key[key + 71]
        need(check, slots(twin) == slots(row) and twin["icon"] == row["icon"] and twin["type"] == row["type"]
             and twin["buffsinfo"] == row["buffsinfo"].replace("持续1小时", "持续24小时"), twin,
             "the 24-hour card mirrors %d" % key)
        expected_name = row["name"] if key < 10150 else "Rallow" + by_key[key - 69]["name"]
        need(check, twin["name"] == expected_name, twin, "the 24-hour card is named %r" % expected_name)


def advanced_of(key):
    place = (key - 10130) % 71 if key < 10201 else key - 10201
    line, k = divmod(place, 5)
    return 10087 + (place - 20) if line >= 4 else 10006 + 20 * line + k


def check_other_kinds(check, by_key):
    for m in range(2, 11):
        row = by_key[10091 + m]
        need(check, row["name"] == "%d倍经验卡" % m and slots(row)[0] == (10012, m - 1) and row["icon"] == "EXP%d.png" % m
             and row["buffsinfo"] == "当前经验获得加成为%d倍，持续1小时" % m, row, "experience card x%d" % m)
        row = by_key[10100 + m]
        need(check, row["name"] == "%d倍能量卡" % m and slots(row)[0] == (10013, m) and row["icon"] == "POW%d.png" % m
             and row["buffsinfo"] == "当前能量获得加成为%d倍，持续2小时，每次获得能量值*%d" % (m, m), row,
             "energy card x%d" % m)
    for n, (size, points) in enumerate([("小", 1100), ("中", 5500), ("大", 11000)]):
        row = by_key[10111 + n]
        need(check, row["name"] == "超级体力药剂(%s)" % size and slots(row)[0] == (10011, points)
             and row["icon"] == "superStrength%d.png" % (3 - n) and "可恢复%d点体力值" % points in row["buffsinfo"],
             row, "stamina potion (%s) restores %d and shows superStrength%d.png" % (size, points, 3 - n))
    for i, length in enumerate(STREAK_LENGTHS):
        win, loss = by_key[10114 + i], by_key[10122 + i]
        need(check, win["name"] == "%d连胜！" % length and slots(win)[1] == (10015, 10 + 5 * i) and win["icon"] == "ls.png"
             and win["buffsinfo"] == "连续%d场比赛胜利后后获得，经验获得加成%d%%" % (length, 10 + 5 * i), win,
             "win streak of %d" % length)
        need(check, loss["name"] == "%d连败！" % length and slots(loss)[1] == (10015, 1 + 2 * i) and loss["icon"] == "lb.png"
             and loss["buffsinfo"] == "连续输掉%d场比赛后获得，经验获得加成%d%%" % (length, 1 + 2 * i), loss,
             "loss streak of %d" % length)
    for key in span(10093, 10129):
        used = [n for n, (c, _) in enumerate(slots(by_key[key])) if c != -1]
        need(check, used == ([1] if key >= 10114 else [0]), by_key[key], "a single effect in its slot")


def check_special(check, by_key):
    form = re.compile(r"场上球员中拥有(\d)名(.+?)的球员即可激活特殊状态：(.+?),提升(球队|全队)综合指数(\d+)%(\(无效\))?")
    for key in span(20001, 20009) + span(30001, 30038):
        row = by_key[key]
        match = form.fullmatch(row["buffsinfo"])
        if not need(check, match is not None, row, "the text follows the special-state form"):
            continue
        count, group, state, index, bonus, mark = match.groups()
        advanced = key >= 30020
        suffix = "之魂" if key < 30000 else "之荣耀"
        need(check, row["name"].endswith(suffix) and len(row["name"]) > len(suffix), row, "named ...%s" % suffix)
        need(check, (int(count), int(bonus)) == ((9, 20) if advanced else (6, 10)), row,
             "%s players for %s%%" % ((9, 20) if advanced else (6, 10)))
        need(check, state == ("高级" if advanced else "") + row["name"], row, "the text names the state")
        if key < 30000:
            need(check, group + "之魂" == row["name"], row, "the text names the nation as the name does")
        need(check, (index == "全队") == (key == 30033), row, "only 30033 says 全队综合指数")
        need(check, (mark is None) == (key >= 30035), row, "the mark (无效) closes every text but 30035-30038")
    for key in span(30020, 30038):
        low, high = by_key[key - 19], by_key[key]
        need(check, high["name"] == low["name"], high, "both tiers of a club share the name of %d" % (key - 19))
        group = lambda row: row["buffsinfo"].split("名", 1)[1].split("的球员", 1)[0]  # noqa: E731
        need(check, group(high) == group(low), high, "both tiers name the club alike")
        need(check, low["icon"][:1] == "z" and high["icon"] == "g" + low["icon"][1:], high,
             "the tiers' pictures are z and g before one stem")
    need(check, by_key[20010]["buffsinfo"] == "场上球员中拥有7名以上非国家之魂国籍的球员即可激活特殊状态：联合国之魂，"
         "提升球队综合指数10%(无效)" and by_key[20010]["icon"] == "lianheguo.png", "key 20010", "the United Nations row")
    need(check, by_key[30039]["name"] == "Rallow之荣耀" and by_key[30039]["icon"] == "rallow.png"
         and "15%" in by_key[30039]["buffsinfo"] and "无法跟其他的俱乐部特殊buff共存" in by_key[30039]["buffsinfo"],
         "key 30039", "the Rallow glory row")
    need(check, by_key[30040]["buffsinfo"] == "场上球员中拥有7名传奇/元老球员即可激活特殊状态：传奇之荣耀,提升球队综合指数10%(无效)"
         and by_key[30040]["icon"] == "chuanqi.png", "key 30040", "the legends' glory row")
    specials = [by_key[k]["icon"] for k in span(20001, 20010) + span(30001, 30040)]
    others = {r["icon"] for k, r in by_key.items() if KINDS[k] <= 9}
    need(check, len(set(specials)) == 50 and not set(specials) & others, "table",
         "the fifty nation and club pictures differ from each other and from every other row's")
    marked = [k for k, r in by_key.items() if r["buffsinfo"].endswith("(无效)")]
    need(check, len(marked) == 46 and all(20001 <= k <= 30040 for k in marked), "table",
         "the mark (无效) closes 46 texts, all of nation and club rows")


def check_table(check, rows, items):
    names = collections.Counter(r["name"] for r in rows)
    need(check, len(names) == 146 and sum(1 for c in names.values() if c == 2) == 45 and max(names.values()) == 2,
         "table", "146 names, 45 of them on two rows each")
    need(check, len({r["buffsinfo"] for r in rows}) == 191, "table", "the descriptions are all distinct")
    if items is None:
        return
    granted = collections.Counter(i["itemUseValue"] for i in items.values() if i["itemUseMethod"] == "addBuff")
    for row in rows:
        count = granted.get(str(row["buffid"]), 0)
        if row["type"] <= 8:
            six = row["buffid"] in (10010, 10030, 10050, 10070)
            need(check, count == (6 if six else 1), row, "granted by %d item(s)" % (6 if six else 1))
        else:
            need(check, count == 0, row, "a buff of kind %d is granted by no item" % row["type"])
    for item in items.values():
        if item["itemUseMethod"] == "addBuff":
            buff = next((r for r in rows if str(r["buffid"]) == item["itemUseValue"]), None)
            need(check, buff is not None and str(buff["keepTime"]) == item["maxLastTime"], "item " + item["itemid"],
                 "the item's buff %s must be a row lasting its maxLastTime" % item["itemUseValue"])


def validate(check, tables_dir):
    rows = check.load(tables_dir, FIELDS, TEXT, "buffid")
    if not rows:
        return
    check.keys(rows, KEYS)
    if [r["buffid"] for r in rows] != KEYS or any(r[f] is None for r in rows for f in FIELDS):
        return
    by_key = {r["buffid"]: r for r in rows}
    for row in rows:
        check_row_basics(check, row)
    check_stat_cards(check, by_key)
    check_other_kinds(check, by_key)
    check_special(check, by_key)
    check_table(check, rows, tc.other_table(check, tables_dir, "Items", "itemid"))


if __name__ == "__main__":
    sys.exit(tc.run("Buffs", validate))
