"""The stat cards that the item table sells and the buff table describes:
one source for both, so that a card and the buff row it names agree.

Attributes are a (attack), s (speed), k (skill), b (body), d (defence), in
slot order 1 to 5."""

ATTRS = "askbd"
WORDS = {"a": "进攻", "s": "速度", "k": "技术", "b": "力量", "d": "防守"}
POINT_CODES = {"a": 10003, "s": 10002, "k": 10005, "b": 10001, "d": 10004}
PERCENT_CODES = {attr: code + 5 for attr, code in POINT_CODES.items()}

# Per line: card-name word, item-text word, buff-text word, picture prefix,
# first item id, buff kind, then per position (ordinary, advanced and super
# names, and {attribute: (ordinary, advanced, Rallow) as the item texts state}).
LINES = [
    ("锋线", "前锋", "前锋", "qianfeng", 100065, 1, [
        ("锋线进攻卡", "锋线高攻卡", "超级锋线力攻卡", {"a": (30, 60, 120)}),
        ("锋线速度卡", "锋线极速卡", "超级锋线稳攻卡", {"s": (30, 60, 120)}),
        ("锋线强力卡", "锋线力攻卡", "超级锋线稳速卡", {"a": (16, 32, 64), "b": (16, 32, 64)}),
        ("锋线能力卡", "锋线高能卡", "超级锋线稳力卡", {x: (8, 16, 32) for x in "askb"}),
        ("锋线防守卡", "锋线高防卡", "超级锋线平衡卡", {"d": (30, 60, 120)}),
    ]),
    ("中场", "中场", "中场", "zhongchang", 100085, 2, [
        ("中场攻速卡", "中场强速卡", "超级中场巧速卡", {"a": (14, 20, 40), "s": (16, 24, 48)}),
        ("中场进攻卡", "中场高攻卡", "超级中场稳攻卡", {"a": (20, 32, 64)}),
        ("中场技术卡", "中场高技卡", "超级中场稳速卡", {"k": (30, 48, 96)}),
        ("中场力防卡", "中场强防卡", "超级中场稳技卡", {"b": (16, 24, 48), "d": (14, 20, 40)}),
        ("中场防守卡", "中场高防卡", "超级中场平衡卡", {"d": (20, 32, 64)}),
    ]),
    ("后防", "后防", "后卫", "houwei", 100105, 3, [
        ("后防力量卡", "后防高力卡", "超级后防稳技卡", {"b": (30, 48, 96)}),
        ("后防速度卡", "后防高速卡", "超级后防稳力卡", {"s": (20, 40, 80)}),
        ("后防力防卡", "后防强防卡", "超级后防稳防卡", {"b": (12, 20, 40), "d": (20, 32, 64)}),
        ("后防能力卡", "后防高能卡", "超级后防速防卡", {x: (10, 16, 32) for x in "sbd"}),
        ("后防攻技卡", "后防强技卡", "超级后防平衡卡", {"a": (14, 20, 20), "k": (10, 16, 32)}),
    ]),
    ("门将", "门将", "门将", "menjiang", 100125, 4, [
        ("门将能力卡", "门将高能卡", "超级门将速防卡", {"s": (12, 22, 44), "b": (12, 22, 44), "d": (18, 36, 72)}),
        ("门将力量卡", "门将高力卡", "超级门将稳速卡", {"b": (50, 90, 180)}),
        ("门将高防卡", "门将固防卡", "超级门将稳力卡", {"d": (60, 110, 220)}),
        ("门将力防卡", "门将防守卡", "超级门将稳防卡", {"b": (24, 40, 80), "d": (24, 40, 80)}),
        ("门将强防卡", "门将强守卡", "超级门将平衡卡", {"b": (16, 28, 56), "d": (30, 48, 96)}),
    ]),
]
# Super cards: the attribute raised by 35 % and the one lowered by 20 %, by position.
SUPER_SWING = [("a", "d"), ("b", "a"), ("s", "b"), ("k", "s"), ("d", "k")]

# Whole team, by position: ordinary name and {attribute: ordinary percent};
# the advanced grade doubles it and the Rallow grade doubles that.
WHOLE_TEAM = [("全队进攻卡", {"a": 4}), ("全队速度卡", {"s": 4}), ("全队技术卡", {"k": 4}),
              ("全队力量卡", {"b": 4}), ("全队防守卡", {"d": 4}), ("全队强化卡", {x: 1 for x in ATTRS})]
WHOLE_TEAM_ITEMS = {"ordinary": list(range(100145, 100151)),
                    "advanced": [100151, 100152, 100153, 100154, 100156, 100157],
                    "rallow": list(range(100186, 100192)), "rallow24": list(range(100345, 100351))}

# Player lists of the star cards, in stored order, and the two players each
# list card's text names.
STAR_LISTS = {
    "A": [200001, 200004, 200002, 200052, 200080, 200104, 200003, 200093, 200304, 200144, 200019, 200010,
          200011, 200006, 200018, 200022, 200119, 201075, 200021, 200032],
    "B": [201020, 201022, 201033, 201056, 201005, 201047, 201062, 201048, 201000, 201021, 201010, 201061,
          201024, 201032, 201050, 201009, 201060],
    "C": [202020, 202022, 202021, 202048, 202073, 202019, 202028, 202076, 202066, 202070, 202067, 202079,
          202077, 202061, 202044, 202072, 202080, 202071, 202002, 202011],
    "D": [400035, 400057, 400036, 400044, 400047, 400049, 400050, 400051, 400048, 400058, 400054, 400043,
          400053, 400045, 400046, 400056, 400037, 400052, 400055],
}
FAMOUS = {"A": (200001, 200003), "B": (201020, 201022), "C": (202020, 202022), "D": (400035, 400045)}

STAMINA = [("超级体力瓶(小)", "超级体力药剂(小)", 1100), ("超级体力瓶(中)", "超级体力药剂(中)", 5500),
           ("超级体力瓶(大)", "超级体力药剂(大)", 11000)]
EXP_GOLD = [20, 45, 100, 100, 100, 100, 100, 100, 100]
EXP_LEVEL = [30, 35, 40, 45, 50, 50, 50, 50, 50]
ENERGY_GOLD = [10, 25, 100, 100, 100, 100, 100, 100, 100]
ENERGY_LEVEL = [30, 35, 40, 50, 50, 50, 50, 50, 50]
UNPRICED_24H = {100328, 100329, 100331, 100334, 100336, 100339, 100340, 100343}


def effect_clauses(effects, raise_word="提升", unit="点", each="各"):
    """Effects in slot order, same amounts joined by "、" ("进攻、力量各提升16点")."""
    groups = []
    for attr in ATTRS:
        if attr in effects:
            for group in groups:
                if group[1] == effects[attr]:
                    group[0].append(attr)
                    break
            else:
                groups.append(([attr], effects[attr]))
    clauses = []
    for attrs, amount in groups:
        names = "、".join(WORDS[a] for a in attrs)
        clauses.append("%s%s%s%d%s" % (names, each if len(attrs) > 1 else "", raise_word, amount, unit))
    return clauses


def line_card_text(line_word, effects, hours, each="各", comma="，"):
    return "球队%s球员%s%s持续%d小时" % (line_word, "，".join(effect_clauses(effects, each=each)), comma, hours)


def buff_card_items(make):
    """The 145 buff cards as item rows built by MAKE (the item-row factory),
    each naming its buff id; sort keys in the cards' listing order."""
    order = []  # (item id, row), in sort-key order

    def card(itemid, name, icon, buff, hours, desc, gold=0, funds=0, level=1):
        order.append(make(itemid, name, 2, icon, 0, desc, "addBuff", buff, gold=gold, funds=funds, level=level,
                          hours=hours))

    for n, (name, _, points) in enumerate(STAMINA):
        card(100004 + n, name, "superStrength%d.png" % (n + 1), 10111 + n, 72,
             "使用后补满首发球员全部体力，共%d点，持续3天。" % points, gold=(10, 50, 88)[n], level=(30, 40, 45)[n])
    for n in range(9):
        m = n + 2
        card(100005 + m, "%d倍经验卡" % m, "EXP%d.png" % m, 10091 + m, 1,
             "使用后获得%d倍经验BUFF，持续1小时，挑战和被挑战时，获得经验×%d" % (m, m), gold=EXP_GOLD[n],
             level=EXP_LEVEL[n])
    for n in range(9):
        m = n + 2
        card(100014 + m, "%d倍能量卡" % m, "POW%d.png" % m, 10100 + m, 2,
             "使用后获得%d倍能量BUFF，持续2小时，每分钟获得能量值×%d" % (m, m), gold=ENERGY_GOLD[n],
             level=ENERGY_LEVEL[n])

    # The 24-hour Rallow cards come next in sort order.
    for line, (_, text_word, _, icon, first, _, positions) in enumerate(LINES):
        for k, (ordinary, _, _, effects) in enumerate(positions):
            itemid = 100325 + 5 * line + k
            rallow = {a: v[2] for a, v in effects.items()}
            card(itemid, "Rallow" + ordinary, "%s%d.png" % (icon, k + 1), 10201 + 5 * line + k, 24,
                 line_card_text(text_word, rallow, 24, each="" if (line, k) == (3, 0) else "各"),
                 gold=0 if itemid in UNPRICED_24H else 60, level=50)
    for k, (ordinary, effects) in enumerate(WHOLE_TEAM):
        itemid = WHOLE_TEAM_ITEMS["rallow24"][k]
        card(itemid, "Rallow" + ordinary, "quandui%d.png" % (k + 1), 10221 + k, 24,
             whole_team_item_text(effects, 4, 24, k), gold=120 if itemid == 100350 else 110, level=50)

    for line, (_, text_word, _, icon, first, _, positions) in enumerate(LINES):
        base = 10000 + 20 * line
        grades = [("ordinary", 0, base + 1, 35, 375000), ("advanced", 1, base + 6, 40, 750000),
                  ("rallow", 2, 10130 + 5 * line, 50, 1)]
        for g, (grade, column, first_buff, level, funds) in enumerate(grades):
            for k, (ordinary, advanced, _, effects) in enumerate(positions):
                itemid = first + 5 * g + k
                name = (ordinary, advanced, "Rallow" + ordinary)[column]
                values = {a: v[column] for a, v in effects.items()}
                each = "" if (line, k) == (3, 0) else "各"
                comma = "" if itemid == 100088 else "，"
                gold = 15 if itemid in (100111, 100114) else 0
                card(itemid, name, "%s%d.png" % (icon, k + 1), first_buff + k, 1,
                     line_card_text(text_word, values, 1, each=each, comma=comma), gold=gold, funds=funds,
                     level=level)
        for k, (_, _, super_name, _) in enumerate(positions):
            up, down = SUPER_SWING[k]
            desc = "球队%s球员%s提升35%%，%s减少20%%，持续1小时" % (text_word, WORDS[up], WORDS[down])
            card(first + 15 + k, super_name, "%s%d.png" % (icon, k + 1), base + 10, 1, desc, gold=2)

    for grade, factor, first_buff, level, funds in [("ordinary", 1, 10081, 35, 750000),
                                                     ("advanced", 2, 10087, 40, 1500000),
                                                     ("rallow", 4, 10150, 50, 1)]:
        for k, (ordinary, effects) in enumerate(WHOLE_TEAM):
            name = {"ordinary": ordinary, "advanced": "高级" + ordinary, "rallow": "Rallow" + ordinary}[grade]
            card(WHOLE_TEAM_ITEMS[grade][k], name, "quandui%d.png" % (k + 1), first_buff + k, 1,
                 whole_team_item_text(effects, factor, 1, k), funds=funds, level=level)

    for number, row in enumerate(order):
        row["paixu"] = 2970 + 10 * number
    return order


def whole_team_item_text(effects, factor, hours, position):
    amount = next(iter(effects.values())) * factor
    what = "全属性" if position == 5 else WORDS[next(iter(effects))]
    return "场上全体球员%s提升%d%%，持续%d小时" % (what, amount, hours)
