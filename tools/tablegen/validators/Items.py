"""Checks Items.tsv: the whole-table figures (names, pictures, prices, use
levels, durations, flags), kinds and their labels, pages and sort keys, the
families and their id ranges, the buff cards against the buff rows they
name, pack contents and star-card players, description forms, and the
telling rows. Usage: Items.py TABLES_DIR"""

import collections
import re
import sys

import _tablecheck as tc
from items_vcheck import counted, need

FIELDS = [
    "id", "itemid", "name", "type", "typeDesc", "icon", "paixu", "page", "gPrice", "ingoPrice",
    "shengwangPrice", "useLevel", "itemUseResult", "itemUseMethod", "itemUseValue", "maxLastTime",
    "timeOut", "maxLimitNumber", "itemDesc", "bangding", "jiaoyi",
]
TEXT = {"name", "typeDesc", "icon", "itemUseMethod", "itemUseValue", "itemDesc"}
KEYS = range(100001, 100464)

LABELS = {1: "恢复类", 2: "BUFF类", 3: "宝箱、礼包类", 4: "材料类", 5: "宝箱、礼包类", 888: "宝箱、礼包类"}
TYPE_ROWS = {1: 3, 2: 145, 3: 183, 4: 96, 5: 30, 888: 6}
# use method: (rows, the types it may stand with)
METHODS = {
    "addBuff": (145, {2}), "": (96, {4}), "addLogo": (77, {3}), "randomitem": (20, {3}),
    "addBindMoney": (17, {3}), "addplayer": (17, {5}), "addItem": (14, {3, 5}), "addGold": (13, {3}),
    "addExp": (12, {3}), "addstar": (11, {5}), "addPower": (10, {3}), "addChallenge": (10, {3}),
    "addpackage": (10, {3}), "addMoney": (8, {3, 888}), "addTeamPower": (3, {1}),
}
AMOUNT_METHODS = {"addBindMoney", "addGold", "addExp", "addPower", "addChallenge", "addMoney"}
USE_LEVELS = {1, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 80, 95}
TWO_PRICES = {100045, 100055, 100111, 100114, 100165, 100170, 100171, 100236, 100280}


def ids(*spans):
    out = []
    for span in spans:
        out += list(range(span[0], span[1] + 1)) if isinstance(span, tuple) else [span]
    return out


# Buff-card families: items, buff ids (one per item, or one for all), buff kind, hours.
CARD_FAMILIES = [
    (ids((100004, 100006)), ids((10111, 10113)), 8, 72),
    (ids((100007, 100015)), ids((10093, 10101)), 6, 1),
    (ids((100016, 100024)), ids((10102, 10110)), 7, 2),
    (ids((100065, 100069)), ids((10001, 10005)), 1, 1), (ids((100070, 100074)), ids((10006, 10010)), 1, 1),
    (ids((100075, 100079)), ids((10130, 10134)), 1, 1), (ids((100080, 100084)), [10010] * 5, 1, 1),
    (ids((100085, 100089)), ids((10021, 10025)), 2, 1), (ids((100090, 100094)), ids((10026, 10030)), 2, 1),
    (ids((100095, 100099)), ids((10135, 10139)), 2, 1), (ids((100100, 100104)), [10030] * 5, 2, 1),
    (ids((100105, 100109)), ids((10041, 10045)), 3, 1), (ids((100110, 100114)), ids((10046, 10050)), 3, 1),
    (ids((100115, 100119)), ids((10140, 10144)), 3, 1), (ids((100120, 100124)), [10050] * 5, 3, 1),
    (ids((100125, 100129)), ids((10061, 10065)), 4, 1), (ids((100130, 100134)), ids((10066, 10070)), 4, 1),
    (ids((100135, 100139)), ids((10145, 10149)), 4, 1), (ids((100140, 100144)), [10070] * 5, 4, 1),
    (ids((100145, 100150)), ids((10081, 10086)), 5, 1), (ids((100151, 100154), 100156, 100157), ids((10087, 10092)), 5, 1),
    (ids((100186, 100191)), ids((10150, 10155)), 5, 1),
    (ids((100325, 100329)), ids((10201, 10205)), 1, 24), (ids((100330, 100334)), ids((10206, 10210)), 2, 24),
    (ids((100335, 100339)), ids((10211, 10215)), 3, 24), (ids((100340, 100344)), ids((10216, 10220)), 4, 24),
    (ids((100345, 100350)), ids((10221, 10226)), 5, 24),
]
SUPER_CARDS = set(ids((100080, 100084), (100100, 100104), (100120, 100124), (100140, 100144)))
# Cards whose picture is not their buff row's (18.202's rule 5).
OWN_PICTURE = ({i for i in SUPER_CARDS if (i - 100080) % 20 != 4} | {100004, 100006, 100150, 100157, 100191, 100350})
OWN_NAME = SUPER_CARDS | {100004, 100005, 100006} | set(ids((100186, 100191)))
BADGE_ITEMS = ids((100253, 100271), (100285, 100306), (100370, 100405))
MATERIALS = set(ids(100155, 100197, 100164, 100180, (100198, 100219), (100319, 100324), (100355, 100369),
                    (100220, 100234), 100426, 100235, 100414, (100422, 100424), 100173, 100181, (100309, 100313),
                    100425, (100434, 100437), 100463, (100456, 100459), (100415, 100421), 100284, 100318,
                    100433, 100462))
COUNTER_BOOKS = dict(zip(ids((100198, 100216), (100217, 100219), (100355, 100369)),
                         list(range(1, 20)) + [21, 22, 23] + list(range(24, 39))))
FORMATION_NAMES = {
    1: "4-4-2", 2: "4-3-3", 3: "4-5-1", 4: "4-3-1-2", 5: "4-3-2-1", 6: "4-1-3-2", 7: "4-2-3-1", 8: "3-4-3",
    9: "3-5-2", 10: "5-3-2", 11: "3-4-3B", 12: "3-2-3-2", 13: "3-3-2-2", 14: "3-6-1", 15: "4-1-2-1-2",
    16: "4-1-4-1", 17: "4-2-2-2", 18: "4-2-3-1B", 19: "4-2-3-1C", 21: "4-4-1-1", 22: "4-4-2B", 23: "4-6-0",
    24: "2-3-5", 25: "3-2-5", 26: "3-6-1B", 27: "4-2-4", 28: "2-3-2-3", 29: "3-3-3-1", 30: "4-2-4B",
    31: "4-2-4C", 32: "4-4-2C", 33: "5-2-3", 34: "3-4-1-2", 35: "3-4-2-1", 36: "4-1-2-3", 37: "3-3-2-1-1",
    38: "4-1-3-1-1",
}
SITES = ["ST", "AMR", "AML", "AMC", "MR", "ML", "MC", "DMC", "WBR", "WBL", "DR", "DL", "DC", "GK"]
GRADE_WORDS = {1: "绿色", 2: "蓝色", 3: "紫色", 4: "橙色", 5: "传奇", 6: "元老", 7: "红色"}
GRADE_CARDS = {1: ("greencard.png", 100, 10), 2: ("bluecard.png", 300, 20), 3: ("purplecard.png", 1000, 30),
               4: ("orangecard.png", 3500, 40), 5: ("legendcard.png", 9000, 50), 6: ("baicard.png", 20000, 55),
               7: ("redcard.png", 10000, 95)}
STAR_LIST_SIZES = {100439: (20, 4), 100440: (17, 5), 100441: (20, 6), 100442: (19, 7), 100443: (19, 7)}
SINGLE_STARS = {100427: (200001, 4), 100428: (200003, 4), 100429: (200027, 4), 100430: (200040, 4),
                100454: (400045, 7), 100455: (202078, 6)}
# Ids that other tables name, with the names these rows must show where the screens take them from here.
NAMED_ELSEWHERE = {
    100001: "小型体力药剂", 100002: "中型体力药剂", 100003: "大型体力药剂", 100004: "超级体力瓶(小)",
    100005: "超级体力瓶(中)", 100006: "超级体力瓶(大)", 100007: "2倍经验卡", 100025: "250W资金包",
    100044: "1W能量包", 100065: "锋线进攻卡", 100089: "中场防守卡", 100112: "后防强防卡", 100150: "全队强化卡",
    100155: "医疗箱", 100159: "1级新手礼包", 100164: "战术手册", 100173: "Rallow球员碎片", 100197: "球员训话卡",
    100309: "元老球员碎片", 100310: "传奇球员碎片", 100424: "球员特训卡",
}


def where(key):
    return "key %d" % key


def check_columns(check, rows):
    for row in rows:
        key = row["itemid"]
        need(check, row["itemid"] == 100000 + row["id"], row, "itemid must be 100000 + id")
        need(check, row["type"] in LABELS, row, "type must be 1, 2, 3, 4, 5 or 888")
        need(check, row["typeDesc"] == LABELS.get(row["type"]), row, "typeDesc must be the label of its type")
        need(check, row["page"] in (1, 2, 3), row, "page must be 1, 2 or 3")
        need(check, row["icon"].endswith(".png") and len(row["icon"]) > 4, row, "icon must be a .png file name")
        need(check, row["itemUseResult"] == 0, row, "itemUseResult is 0 in every row")
        need(check, row["timeOut"] == (30000000 if key == 100443 else -1), row,
             "timeOut is -1 but in 100443 (30000000)")
        need(check, row["maxLimitNumber"] == 999999, row, "maxLimitNumber is 999999 in every row")
        need(check, row["bangding"] in (0, 1) and row["jiaoyi"] in (0, 1), row, "the flags are 0 or 1")
        need(check, 8 <= len(row["itemDesc"]) <= 76, row, "itemDesc holds 8 to 76 characters")
        need(check, min(row["gPrice"], row["ingoPrice"], row["shengwangPrice"]) >= 0, row, "prices are never negative")
        need(check, row["useLevel"] in USE_LEVELS, row, "useLevel must be 1 or one of 5 to 95 listed")
        method = row["itemUseMethod"]
        if need(check, method in METHODS, row, "itemUseMethod %r is no use method" % method):
            need(check, row["type"] in METHODS[method][1], row, "use method %r does not stand with type %d"
                 % (method, row["type"]))
        if method in AMOUNT_METHODS:
            need(check, re.fullmatch(r"[1-9][0-9]*", row["itemUseValue"]) is not None, row,
                 "the value of %s is a decimal amount" % method)
        page = 1 if row["type"] in (3, 5, 888) or key == 100318 else 2 if row["type"] in (1, 2) else 3
        need(check, row["page"] == page, row, "page must be %d for this kind" % page)
        low, high = {1: (1000, 2930), 2: (2940, 4410), 3: (4415, 5240)}[page]
        need(check, low <= row["paixu"] <= high, row, "paixu of a page-%d row lies in %d-%d" % (page, low, high))


def check_aggregates(check, rows):
    def figure(ok, rule):
        need(check, ok, "table", rule)

    names = collections.Counter(r["name"] for r in rows)
    repeated = {n: c for n, c in names.items() if c > 1}
    figure(len(names) == 420 and len(repeated) == 41 and sum(repeated.values()) == 84,
           "420 names, 41 of them in more than one row (84 rows); found %d, %d, %d"
           % (len(names), len(repeated), sum(repeated.values())))
    icons = len({r["icon"] for r in rows})
    figure(icons == 215, "215 picture files; found %d" % icons)
    funds = collections.Counter(r["gPrice"] for r in rows)
    figure(funds == collections.Counter({0: 365, 1: 43, 100000: 1, 200000: 1, 250000: 1, 375000: 20, 750000: 26,
                                         1500000: 6}), "funds prices by count: %s" % dict(funds))
    gold_values = {r["ingoPrice"] for r in rows} - {0}
    figure(counted(rows, "ingoPrice", 0) == 198 and len(gold_values) == 49 and max(gold_values) == 100000,
           "gold price 0 in 198 rows, else 49 values up to 100000; found %d rows, %d values"
           % (counted(rows, "ingoPrice", 0), len(gold_values)))
    prestige = collections.Counter(r["shengwangPrice"] for r in rows)
    figure(prestige == collections.Counter({0: 458, 1000: 1, 10000: 1, 20000: 1, 100000: 2}),
           "prestige prices by count: %s" % dict(prestige))
    figure(counted(rows, "useLevel", 1) == 253, "useLevel 1 in 253 rows; found %d" % counted(rows, "useLevel", 1))
    hours = collections.Counter(r["maxLastTime"] for r in rows)
    figure(hours == collections.Counter({0: 317, 1: 107, 2: 9, 24: 26, 72: 3, -1: 1}),
           "maxLastTime by count: %s" % dict(hours))
    figure(counted(rows, "bangding", 1) == 46, "bangding 1 in 46 rows; found %d" % counted(rows, "bangding", 1))
    figure(counted(rows, "jiaoyi", 1) == 149, "jiaoyi 1 in 149 rows; found %d" % counted(rows, "jiaoyi", 1))
    priced = {r["itemid"]: sum(1 for f in ("gPrice", "ingoPrice", "shengwangPrice") if r[f] > 0) for r in rows}
    figure(list(priced.values()).count(0) == 104, "104 rows have no price; found %d" % list(priced.values()).count(0))
    figure({k for k, n in priced.items() if n >= 2} == TWO_PRICES, "two prices in exactly %s" % sorted(TWO_PRICES))
    types = collections.Counter(r["type"] for r in rows)
    figure(types == collections.Counter(TYPE_ROWS), "rows by type: %s" % dict(types))
    methods = collections.Counter(r["itemUseMethod"] for r in rows)
    figure(methods == collections.Counter({m: n for m, (n, _) in METHODS.items()}), "rows by use method: %s"
           % dict(methods))
    pages = collections.Counter(r["page"] for r in rows)
    figure(pages == collections.Counter({1: 220, 2: 148, 3: 95}), "rows by page: %s" % dict(pages))
    figure(len({r["paixu"] for r in rows}) == 463, "paixu differs in every row")
    figure({r["itemid"] for r in rows if r["type"] == 4} == MATERIALS, "the 96 materials are the type-4 rows")
    figure({r["itemid"] for r in rows if r["itemUseMethod"] == "addLogo"} == set(BADGE_ITEMS),
           "the badge items are 100253-100271, 100285-100306 and 100370-100405")
    figure(all(r["maxLastTime"] == 0 for r in rows if r["type"] != 2 and r["itemid"] != 100001),
           "maxLastTime is 0 outside the buff cards and 100001")


def check_buff_cards(check, by_id, buffs):
    named = collections.Counter()
    card_ids = set()
    for items, buff_ids, kind, hours in CARD_FAMILIES:
        for itemid, buff_id in zip(items, buff_ids):
            card_ids.add(itemid)
            row = by_id[itemid]
            named[buff_id] += 1
            need(check, row["type"] == 2 and row["itemUseMethod"] == "addBuff", row, "a buff card is type 2, addBuff")
            need(check, row["itemUseValue"] == str(buff_id), row, "the card must name buff %d" % buff_id)
            need(check, row["maxLastTime"] == hours, row, "the card lasts %d hours" % hours)
            hours_text = "持续3天" if hours == 72 else "持续%d小时" % hours
            need(check, hours_text in row["itemDesc"], row, "the card text must state %s" % hours_text)
            if buffs is None:
                continue
            buff = buffs.get(str(buff_id))
            if not need(check, buff is not None, row, "buff %d must be a row of Buffs" % buff_id):
                continue
            need(check, buff["type"] == str(kind) and buff["keepTime"] == str(hours) and buff["addNumber"] == "1",
                 row, "buff %d must be of kind %d, last %d hours, addNumber 1" % (buff_id, kind, hours))
            if itemid not in OWN_NAME:
                need(check, buff["name"] == row["name"], row, "the card and buff %d share a name" % buff_id)
            if itemid not in OWN_PICTURE:
                need(check, buff["icon"] == row["icon"], row, "the card and buff %d share a picture" % buff_id)
    need(check, card_ids == {i for i, r in by_id.items() if r["type"] == 2}, "table",
         "the 145 buff cards are exactly the type-2 rows")
    need(check, sorted(n for n in named.values() if n > 1) == [6, 6, 6, 6] and len(named) == 125, "table",
         "cards name 125 buff rows, four of them six times each")
    if buffs is not None:
        granted = {k for k, b in buffs.items() if b["type"] in {"1", "2", "3", "4", "5", "6", "7", "8"}}
        need(check, granted == {str(b) for b in named}, "table",
             "every buff row of kinds 1-8, and no other, is named by a card")
    for itemid in ids((100065, 100069), (100085, 100089), (100105, 100109), (100125, 100129), (100145, 100150)):
        need(check, by_id[itemid]["useLevel"] == 35, where(itemid), "an ordinary card has use level 35")
    for itemid in SUPER_CARDS:
        row = by_id[itemid]
        need(check, row["useLevel"] == 1 and row["ingoPrice"] == 2 and "35%" in row["itemDesc"]
             and "20%" in row["itemDesc"], row, "a super card: level 1, 2 gold, a 35% raise and a 20% cut")


def pairs_of(value):
    out = []
    for part in value.split(","):
        match = re.fullmatch(r"(1[0-9]{5}):([1-9][0-9]*)", part)
        out.append((int(match.group(1)), int(match.group(2))) if match else None)
    return out


def check_packs(check, by_id, players):
    for row in by_id.values():
        method, value = row["itemUseMethod"], row["itemUseValue"]
        if method in ("addpackage", "addItem"):
            pairs = pairs_of(value)
            if not need(check, None not in pairs, row, "pack value must be item:count pairs joined by \",\""):
                continue
            need(check, (len(pairs) == 1) if method == "addItem" else (2 <= len(pairs) <= 9), row,
                 "an addItem pack holds one pair, an addpackage pack two to nine")
            need(check, all(i in by_id and 1 <= n <= 1000 for i, n in pairs), row,
                 "every pack content is an item of this table, counted 1 to 1000")
            need(check, len({i for i, _ in pairs}) == len(pairs), row, "no pack names an item twice")
        elif method == "randomitem":
            need(check, re.fullmatch(r"100(0[1-9]|1[0-9]|20)", value) is not None, row, "a draw id is 10001-10020")
        elif method == "addplayer":
            grade = int(value) if value in ("1", "2", "3", "4", "5", "6", "7") else None
            if need(check, grade is not None, row, "a player card names a grade 1-7"):
                icon, gold, level = GRADE_CARDS[grade]
                need(check, row["icon"] == icon and row["ingoPrice"] == gold and row["useLevel"] == level
                     and row["name"].startswith(GRADE_WORDS[grade] + "球员卡")
                     and row["itemDesc"].startswith("使用后随机获得一名"), row,
                     "a grade-%d player card shows %s, costs %d gold, needs level %d" % (grade, icon, gold, level))
                need(check, row["itemDesc"].endswith("(该卡片可交易)") == (row["jiaoyi"] == 1), row,
                     "a player card's text tells that it trades exactly when jiaoyi is 1")
        elif method == "addstar":
            check_star(check, row, players)
    draws = [r["itemUseValue"] for r in by_id.values() if r["itemUseMethod"] == "randomitem"]
    need(check, sorted(draws) == [str(10001 + n) for n in range(20)], "table", "each draw id 10001-10020 once")
    badges = [by_id[i]["itemUseValue"] for i in BADGE_ITEMS]
    need(check, badges == [str(10001 + n) for n in range(77)], "table", "badge ids run 10001-10077 in item-id order")
    chain = [100159, 100160, 100161, 100162, 100163]
    for itemid, following in zip(chain, chain[1:] + [None]):
        pairs = pairs_of(by_id[itemid]["itemUseValue"])
        need(check, (pairs[0] == (following, 1)) if following else all(i not in chain for i, _ in pairs),
             where(itemid), "each newcomer pack yields the next one, the level-30 pack none")


def check_star(check, row, players):
    ids_text = row["itemUseValue"].split(";")
    if not need(check, all(re.fullmatch(r"[1-4][0-9]{5}", p) for p in ids_text), row,
                "a star card names player ids joined by \";\""):
        return
    named = [int(p) for p in ids_text]
    key = row["itemid"]
    if key in SINGLE_STARS:
        need(check, named == [SINGLE_STARS[key][0]], row, "star card must name player %d" % SINGLE_STARS[key][0])
    elif need(check, key in STAR_LIST_SIZES, row, "not one of the eleven star cards"):
        size, _ = STAR_LIST_SIZES[key]
        need(check, len(named) == size and len(set(named)) == size, row, "the list holds %d different players" % size)
    if players is None:
        return
    grade = SINGLE_STARS[key][1] if key in SINGLE_STARS else STAR_LIST_SIZES.get(key, (0, 0))[1]
    for pid in named:
        player = players.get(str(pid))
        if need(check, player is not None, row, "player %d must be a row of Playernature" % pid):
            need(check, player.get("worth") == str(grade), row, "player %d must be of grade %d" % (pid, grade))
    if key in STAR_LIST_SIZES:
        shown = [pid for pid in named if str(pid) in players and players[str(pid)].get("name", "") in row["itemDesc"]]
        need(check, len(shown) >= 2, row, "a list card's text names two of its players by their catalogue names")
    if key in SINGLE_STARS and named and str(named[0]) in players:
        need(check, players[str(named[0])].get("name", "") in row["name"], row,
             "the card's name holds its player's name")


def check_descriptions(check, by_id):
    def text(itemid, expected):
        need(check, by_id[itemid]["itemDesc"] == expected, where(itemid), "itemDesc must read %r" % expected)

    for n, pct in enumerate((20, 50, 100)):
        text(100001 + n, "使用后全体球员恢复%d%%体力" % pct)
        need(check, by_id[100001 + n]["itemUseValue"] == "1:%d," % pct, where(100001 + n), "value 1:%d," % pct)
    for itemid in ids((100035, 100044)):
        text(itemid, "使用后获得%s点能量点" % by_id[itemid]["itemUseValue"])
    for itemid in ids((100045, 100054)):
        text(itemid, "使用后获得%s点挑战点" % by_id[itemid]["itemUseValue"])
        need(check, by_id[itemid]["ingoPrice"] == itemid - 100044, where(itemid), "a level-k challenge pack costs k gold")
    for itemid in ids(100179, 100408, 100411, 100412):
        text(itemid, "使用后获得%s金币" % by_id[itemid]["itemUseValue"])
    for itemid in ids(100195, (100239, 100249)):
        text(itemid, "使用后获得%s枚绑定金币" % by_id[itemid]["itemUseValue"])
        need(check, by_id[itemid]["name"] == by_id[itemid]["itemUseValue"] + "绑定金币包", where(itemid),
             "a bound-gold pack is named by its amount")
    text(100194, "使用后获得1888绑定金币")
    text(100167, "使用后获得1000金币")
    text(100025, "使用后获得250万资金")
    text(100031, "使用后获得2亿5000万资金")
    text(100034, "使用后获得50亿资金")
    text(100315, "使用后获得150,000资金")
    text(100055, "使用后获得5000点经验值")
    text(100057, "使用后获得1.5万点经验值")
    text(100445, "使用后获得200万点经验值")
    text(100163, "使用后获得超级体力药剂(中)×1，2000能量包×1")
    text(100176, "使用后获得10个Rallow球员碎片")
    text(100453, "使用后获得Rallow球员碎片999个")
    text(100276, "使用后随机获得一名未签约绿色球星(该卡片可交易)")
    text(100065, "球队前锋球员进攻提升30点，持续1小时")
    text(100067, "球队前锋球员进攻、力量各提升16点，持续1小时")
    text(100085, "球队中场球员进攻提升14点，速度提升16点，持续1小时")
    text(100088, "球队中场球员力量提升16点，防守提升14点持续1小时")
    text(100125, "球队门将球员速度、力量提升12点，防守提升18点，持续1小时")
    text(100080, "球队前锋球员进攻提升35%，防守减少20%，持续1小时")
    text(100145, "场上全体球员进攻提升4%，持续1小时")
    text(100150, "场上全体球员全属性提升1%，持续1小时")
    text(100007, "使用后获得2倍经验BUFF，持续1小时，挑战和被挑战时，获得经验×2")
    text(100016, "使用后获得2倍能量BUFF，持续2小时，每分钟获得能量值×2")
    text(100004, "使用后补满首发球员全部体力，共1100点，持续3天。")
    text(100155, "消耗一个医疗箱减少指定球员的伤病时间1天")
    text(100197, "使用后有40%概率提升1级球员状态。")
    text(100426, "位置：所有位置 用于训练球员所有位置增加熟练度")
    for itemid, formation in COUNTER_BOOKS.items():
        check_counter_book(check, by_id[itemid], formation)
    for n, itemid in enumerate(ids((100319, 100324))):
        check_counter_book(check, by_id[itemid], 24 + n)
    for n, acronym in enumerate(SITES):
        row = by_id[100220 + n]
        need(check, row["name"] == acronym + "位置手册" and row["paixu"] == 5100 + 10 * n and row["icon"] == "wzsc.png",
             row, "site manual %d: %s位置手册, paixu %d, wzsc.png" % (n + 1, acronym, 5100 + 10 * n))
        need(check, re.fullmatch(r"位置：(\S+) 用于训练球员\1位置熟练度", row["itemDesc"]) is not None, row,
             "a site manual's text names its site twice")
    for itemid in BADGE_ITEMS:
        row = by_id[itemid]
        need(check, row["name"].endswith("队徽") and row["itemDesc"].startswith("使用后球队队徽变为")
             and row["itemDesc"].endswith("队徽") and row["ingoPrice"] == 988 and row["jiaoyi"] == 1
             and row["paixu"] == 2170 + 10 * (int(row["itemUseValue"]) - 10001), row,
             "a badge item: name and text forms, 988 gold, tradable, paixu by badge id")
        club_in_text = row["itemDesc"][len("使用后球队队徽变为"):-2]
        differs = itemid in (100257, 100260, 100389)
        need(check, (club_in_text != row["name"][:-2]) == differs, row,
             "the text names the club as the name does, but in 100257, 100260 and 100389")
    badge_icons = [by_id[i]["icon"] for i in BADGE_ITEMS]
    others = {r["icon"] for r in by_id.values() if r["itemUseMethod"] != "addLogo"}
    need(check, len(set(badge_icons)) == 77 and not set(badge_icons) & others, "table",
         "the 77 badge pictures differ from each other and from every other row's")
    need(check, len({by_id[i]["name"] for i in BADGE_ITEMS}) == 77, "table", "the 77 badge names differ")


UNSIGNED = {100172, 100182, 100183, 100184, 100185, 100236, 100276, 100277, 100278, 100279, 100280}
MEASURES = {100164: "本", 100197: "张"}


def check_pack_texts(check, by_id):
    """Pack and card texts follow their contents and grades."""
    for itemid in (100159, 100160, 100161, 100162):
        nxt = by_id[itemid + 1]["name"] + ("×1" if itemid == 100159 else "")
        desc = by_id[itemid]["itemDesc"]
        need(check, desc.startswith("使用后获得") and desc.endswith("，" + nxt), where(itemid),
             "a newcomer pack's text ends with the next pack, %r" % nxt)
    for itemid in (100351, 100352, 100353):
        names = [by_id[i]["name"] for i, _ in pairs_of(by_id[itemid]["itemUseValue"])]
        need(check, by_id[itemid]["itemDesc"] == "使用后获得%s各一张" % "、".join(names), where(itemid),
             "a Rallow pack's text lists its five cards and ends in 各一张")
    for row in by_id.values():
        if row["itemUseMethod"] == "addItem":
            content, count = pairs_of(row["itemUseValue"])[0]
            measure = MEASURES.get(content, "个")
            name = by_id[content]["name"]
            stated = (name + str(count) + measure) if count == 999 else (str(count) + measure + name)
            need(check, row["itemDesc"].startswith("使用后获得" + stated), row,
                 "a single-item pack's text states %r" % stated)
        elif row["itemUseMethod"] == "addplayer":
            grade = int(row["itemUseValue"])
            expected = "使用后随机获得一名%s%s球星%s" % ("未签约" if row["itemid"] in UNSIGNED else "",
                                                    GRADE_WORDS[grade], "(该卡片可交易)" if row["jiaoyi"] else "")
            need(check, row["itemDesc"] == expected, row, "player card text %r" % expected)
    for itemid in SINGLE_STARS:
        row = by_id[itemid]
        if itemid <= 100430:
            player = row["name"][len("明星球员卡("):-1]
            ok = row["name"].startswith("明星球员卡(") and row["itemDesc"] == "使用后可以获得球星%s！~" % player
        elif itemid == 100454:
            ok = row["name"].startswith("Rallow") and row["itemDesc"] == "使用后获得" + row["name"]
        else:
            ok = row["name"].startswith("元老") and row["itemDesc"] == "使用后获得元老球员" + row["name"][2:]
        need(check, ok, row, "a single-player star card's name and text carry its player's name")
    for itemid in STAR_LIST_SIZES:
        opening = "使用后可随机开出顶级" if itemid == 100440 else "使用可随机开出顶级"
        need(check, by_id[itemid]["itemDesc"].startswith(opening), where(itemid),
             "a list card's text opens with %r" % opening)


def check_counter_book(check, row, formation):
    name = FORMATION_NAMES[formation]
    colon = "：" if formation <= 23 and row["itemid"] < 100319 else ":"
    need(check, row["name"] == name.replace("-", "") + "克制书" and row["icon"] == "kzbd.png" and row["jiaoyi"] == 1,
         row, "counter book of formation %d: %s克制书, kzbd.png, tradable" % (formation, name.replace("-", "")))
    need(check, row["itemDesc"] == "学习%s阵型克制时消耗，战胜高于40级的玩家有概率获得(学习前置等级%s50级)" % (name, colon),
         row, "counter book text of formation %s" % name)


def check_telling_rows(check, by_id):
    for itemid, name in NAMED_ELSEWHERE.items():
        need(check, by_id[itemid]["name"] == name, where(itemid), "other tables name this row %r" % name)
    row = by_id[100003]
    need(check, row["type"] == 1 and row["itemUseMethod"] == "addTeamPower", row, "100003 is the large stamina potion")
    need(check, by_id[100155]["type"] == 4, where(100155), "100155 is a material, not a buff card")
    need(check, by_id[100164]["itemUseValue"] == "500" and by_id[100180]["itemUseValue"] == "300", where(100164),
         "the tactics manuals hold 500 and 300")
    need(check, all(by_id[i]["itemUseValue"] == "" for i in MATERIALS - {100164, 100180}), "table",
         "a material's value is empty but in the tactics manuals")
    need(check, by_id[100034]["itemUseValue"] == "5000000000", where(100034), "100034 holds 5000000000 as text")
    need(check, by_id[100318]["page"] == 1 and by_id[100318]["paixu"] == 1200, where(100318),
         "100318 is the page-1 material at 1200")
    need(check, by_id[100195]["name"] == by_id[100243]["name"] and by_id[100195]["itemUseValue"] == "50"
         and by_id[100243]["itemUseValue"] == "50", where(100195), "100195 and 100243 share name and value")
    need(check, by_id[100442]["itemUseValue"] == by_id[100443]["itemUseValue"]
         and by_id[100442]["itemDesc"] == by_id[100443]["itemDesc"] and by_id[100442]["name"] == by_id[100443]["name"],
         where(100443), "100442 and 100443 share name, list and text")
    energy = [by_id[i]["itemUseValue"] for i in ids((100035, 100044))]
    need(check, energy == ["200", "500", "1000", "2000", "3000", "4000", "5000", "6000", "8000", "10000"], "table",
         "the energy packs hold 200 to 10000")


def check_named_by_other_tables(check, by_id, tables_dir):
    """Item ids that the neighbouring tables hold resolve to the rows they mean."""
    books = {f: i for i, f in COUNTER_BOOKS.items()}
    study = tc.other_table(check, tables_dir, "Formationstrengkezhi", "chengxuId") or {}
    for key, row in study.items():
        level, formation = row["formationkezhiLevel"], int(row["formationkezhiId"])
        expected = str(books.get(formation)) if level == "0" else "0"
        need(check, row["useCoin1"] == expected, "Formationstrengkezhi key " + key,
             "useCoin1 must be %s, the counter book of formation %d" % (expected, formation))
    tactics = tc.other_table(check, tables_dir, "Tactics", "chengxuId") or {}
    for key, row in tactics.items():
        need(check, row["consumeID"] in ("0", "100164"), "Tactics key " + key,
             "a tactic level costs the tactics manual 100164 or nothing")
    rewards = tc.other_table(check, tables_dir, "Leaguereword", "level") or {}
    for key, row in rewards.items():
        for n in range(1, 8):
            code = int(row["item%d" % n])
            need(check, code <= 4 or code in by_id, "Leaguereword key " + key,
                 "reward item %d must be a row of Items" % code)


def validate(check, tables_dir):
    rows = check.load(tables_dir, FIELDS, TEXT, "itemid")
    if not rows:
        return
    check.keys(rows, KEYS)
    if [r["itemid"] for r in rows] != list(KEYS) or any(r[f] is None for r in rows for f in FIELDS):
        return
    by_id = {r["itemid"]: r for r in rows}
    buffs = tc.other_table(check, tables_dir, "Buffs", "buffid")
    players = tc.other_table(check, tables_dir, "Playernature", "playerid")
    check_columns(check, rows)
    check_aggregates(check, rows)
    check_buff_cards(check, by_id, buffs)
    check_packs(check, by_id, players)
    check_descriptions(check, by_id)
    check_pack_texts(check, by_id)
    check_telling_rows(check, by_id)
    check_named_by_other_tables(check, by_id, tables_dir)


if __name__ == "__main__":
    sys.exit(tc.run("Items", validate))
