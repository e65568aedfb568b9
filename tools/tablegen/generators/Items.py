"""Writes Items.tsv: the 463 items 100001-100463, family by family (restore
and currency items, buff cards, packs and cards, club badges, materials),
then in item-id order."""

import tsvlib
import items_content
import items_cards

FIELDS = [
    "id", "itemid", "name", "type", "typeDesc", "icon", "paixu", "page", "gPrice", "ingoPrice",
    "shengwangPrice", "useLevel", "itemUseResult", "itemUseMethod", "itemUseValue", "maxLastTime",
    "timeOut", "maxLimitNumber", "itemDesc", "bangding", "jiaoyi",
]
TYPE_LABELS = {1: "恢复类", 2: "BUFF类", 3: "宝箱、礼包类", 4: "材料类", 5: "宝箱、礼包类", 888: "宝箱、礼包类"}
PAGE_OF_TYPE = {1: 2, 2: 2, 3: 1, 4: 3, 5: 1, 888: 1}


def item(itemid, name, type_, icon, paixu, desc, method="", value="", gold=0, funds=0, prestige=0,
         level=1, hours=0, bound=0, trade=0, page=None, timeout=-1):
    return {
        "itemid": itemid, "name": name, "type": type_, "typeDesc": TYPE_LABELS[type_], "icon": icon,
        "paixu": paixu, "page": PAGE_OF_TYPE[type_] if page is None else page, "gPrice": funds,
        "ingoPrice": gold, "shengwangPrice": prestige, "useLevel": level, "itemUseResult": 0,
        "itemUseMethod": method, "itemUseValue": str(value), "maxLastTime": hours, "timeOut": timeout,
        "maxLimitNumber": 999999, "itemDesc": desc, "bangding": bound, "jiaoyi": trade,
    }


# --- restore and currency items -------------------------------------------

def wan(amount):
    """An amount written with 亿 and 万, as the funds and experience texts do."""
    yi, rest = divmod(amount, 100000000)
    text = "%d亿" % yi if yi else ""
    if rest:
        if rest % 10000:
            text += "%g万" % (rest / 10000) if rest >= 10000 else str(rest)
        else:
            text += "%d万" % (rest // 10000)
    return text


def restore_and_currency():
    rows = []
    for n, (name, pct) in enumerate([("小型体力药剂", 20), ("中型体力药剂", 50), ("大型体力药剂", 100)]):
        rows.append(item(100001 + n, name, 1, "Strength%d.png" % (n + 1), 2940 + 10 * n,
                         "使用后全体球员恢复%d%%体力" % pct, "addTeamPower", "1:%d," % pct,
                         funds=(250000, 0, 0)[n], gold=(0, 5, 10)[n], level=(1, 20, 25)[n],
                         hours=(-1, 0, 0)[n]))

    funds_packs = [
        (100025, "250W资金包", 2500000, 50, 1740), (100026, "500W资金包", 5000000, 100, 1750),
        (100027, "1000W资金包", 10000000, 200, 1760), (100028, "2500W资金包", 25000000, 500, 1770),
        (100029, "5000W资金包", 50000000, 1000, 1780), (100030, "1亿资金包", 100000000, 2000, 1790),
        (100031, "2.5亿资金包", 250000000, 5000, 1800), (100032, "5亿资金包", 500000000, 10000, 1810),
        (100033, "10亿资金包", 1000000000, 20000, 1820), (100034, "50亿资金包", 5000000000, 100000, 1830),
        (100315, "小资金包", 150000, 50, 2140), (100316, "小资金袋", 50000, 20, 2150),
        (100413, "100W资金包", 1000000, 20, 2160),
    ]
    for itemid, name, amount, gold, paixu in funds_packs:
        written = "{:,}".format(amount) if itemid in (100315, 100316) else wan(amount)
        rows.append(item(itemid, name, 3, "FUNDpackage.png", paixu, "使用后获得%s资金" % written, "addGold",
                         amount, gold=gold, level=20 if itemid == 100316 else 35,
                         bound=1 if itemid == 100316 else 0))

    gold_packs = [
        (100174, "封测金币补偿礼包1", 3, 500, 0, 1670), (100175, "封测金币补偿礼包2", 3, 1000, 0, 1680),
        (100179, "金币包", 888, 100, 100, 1720), (100408, "2000金币包", 888, 2000, 2000, 1530),
        (100411, "10金币包", 888, 10, 10, 1290), (100412, "100金币包", 888, 100, 100, 1300),
        (100450, "一世情缘金币包", 888, 1314, 0, 1531), (100460, "8888金币袋", 888, 8888, 0, 1529),
    ]
    for itemid, name, type_, amount, gold, paixu in gold_packs:
        unit = "枚金币" if itemid in (100450, 100460) else "金币"
        rows.append(item(itemid, name, type_, "goldpackage.png", paixu, "使用后获得%d%s" % (amount, unit),
                         "addMoney", amount, gold=gold))

    bound_ids = [100194, 100195] + list(range(100239, 100250))
    bound_amounts = [1888, 50, 10, 20, 30, 40, 50, 100, 200, 300, 400, 500, 888]
    bound_paixu = [1540, 1550] + [1560 + 10 * n for n in range(11)]
    for itemid, amount, paixu in zip(bound_ids, bound_amounts, bound_paixu):
        desc = "使用后获得%d绑定金币" % amount if itemid == 100194 else "使用后获得%d枚绑定金币" % amount
        rows.append(item(itemid, "%d绑定金币包" % amount, 3, "goldpackage.png", paixu, desc, "addBindMoney",
                         amount, funds=1, bound=1))
    for itemid, name, amount, gold, level, paixu, desc in [
        (100158, "绑定金币礼包", 5, 0, 5, 1730, "使用后获得5枚绑定金币"),
        (100167, "封测金币礼包", 1000, 1000, 1, 1390, "使用后获得1000金币"),
        (100448, "惟爱你金币包", 520, 0, 1, 1561, "使用后获得520枚绑定金币"),
        (100449, "天长地久金币包", 999, 0, 1, 1562, "使用后获得999枚绑定金币"),
    ]:
        rows.append(item(itemid, name, 3, "goldpackage.png", paixu, desc, "addBindMoney", amount,
                         gold=gold, level=level))

    ladder = [200, 500, 1000, 2000, 3000, 4000, 5000, 6000, 8000, 10000]
    for k, amount in enumerate(ladder, 1):
        name = "1W能量包" if amount == 10000 else "%d能量包" % amount
        rows.append(item(100034 + k, name, 3, "POWpackage.png", 1830 + 10 * k, "使用后获得%d点能量点" % amount,
                         "addPower", amount, gold=3 * amount // 100,
                         level=[1, 5, 10, 15, 20, 25, 30, 35, 40, 50][k - 1]))
    for k, amount in enumerate(ladder, 1):
        itemid = 100044 + k
        rows.append(item(itemid, "%d级挑战包" % k, 3, "%d.png" % (itemid % 100), 1930 + 10 * k,
                         "使用后获得%d点挑战点" % amount, "addChallenge", amount, gold=k,
                         funds=200000 if k == 1 else 0, level=1 if k == 1 else 5 * (k - 1)))

    exp_packs = [("5000经验包", 5000, 1), ("1W经验包", 10000, 3), ("1.5W经验包", 15000, 5), ("2W经验包", 20000, 7),
                 ("2.5W经验包", 25000, 9), ("3W经验包", 30000, 11), ("5W经验包", 50000, 13),
                 ("10W经验包", 100000, 15), ("20W经验包", 200000, 20), ("50W经验包", 500000, 100)]
    for n, (name, amount, gold) in enumerate(exp_packs):
        rows.append(item(100055 + n, name, 3, "EXPpackage.png", 2040 + 10 * n, "使用后获得%s点经验值" % wan(amount),
                         "addExp", amount, gold=gold, funds=100000 if n == 0 else 0, level=20 + 5 * n))
    for itemid, name, amount, level, paixu in [(100445, "200w经验包", 2000000, 70, 1741),
                                                (100446, "500w经验包", 5000000, 80, 1742)]:
        rows.append(item(itemid, name, 3, "FUNDpackage.png", paixu, "使用后获得%s点经验值" % wan(amount),
                         "addExp", amount, level=level))
    return rows


# --- packs, chests and cards ------------------------------------------------

def packs_and_cards(names):
    """Fixed packs, single-item packs, draw chests, player and star cards.
    NAMES maps the item ids that the pack texts name to their item names."""
    rows = []

    def contents(value, joiner, skip=None):
        parts = []
        for pair in value.split(","):
            itemid, count = pair.split(":")
            if int(itemid) != skip:
                parts.append("%s×%s" % (names[int(itemid)], count))
        return joiner.join(parts)

    newcomer = [
        (100159, 1, "100160:1,100001:1,100007:1", 1000), (100160, 5, "100161:1,100026:1,100036:1", 1010),
        (100161, 10, "100162:1,100145:2,100008:1", 1020), (100162, 20, "100163:1,100004:1,100027:1", 1030),
        (100163, 30, "100005:1,100038:1", 1040),
    ]
    # The texts call the stamina bottles by their buff's name, not the item's.
    names = dict(names)
    names.update({itemid: "%d级新手礼包" % level for itemid, level, _, _ in newcomer})
    text_names = dict(names)
    text_names.update({100004: "超级体力药剂(小)", 100005: "超级体力药剂(中)"})
    for itemid, level, value, paixu in newcomer:
        parts = []
        for pair in value.split(","):
            content_id, count = pair.split(":")
            if int(content_id) != itemid + 1:
                parts.append("%s×%s" % (text_names[int(content_id)], count))
        if itemid < 100163:
            parts.append(names[itemid + 1] + ("×1" if itemid == 100159 else ""))
        rows.append(item(itemid, "%d级新手礼包" % level, 3, "newplayer.png", paixu, "使用后获得" + "，".join(parts),
                         "addpackage", value, level=level))
    rows.append(item(100192, "GM超级大礼包", 3, "newplayer.png", 1520, "GM专用的超级大礼包，打开后可获得大量珍稀道具",
                     "addpackage",
                     "100173:1000,100185:3,100184:1,100179:1000,100167:5,100191:10,100041:10,100015:10,100060:10",
                     funds=1, level=50, bound=1))
    vip_value = "100197:200,100164:200,100015:10,100044:30"
    rows.append(item(100317, "至尊VIP认证礼包", 3, "newplayer.png", 1080,
                     "单服累计充值10,000RMB以上并认证为至尊VIP的玩家可获得，包含奖励:" + contents(vip_value, ","),
                     "addpackage", vip_value, bound=1))
    for itemid, name, value, paixu in [
        (100351, "Rallow进攻包", "100325:1,100330:1,100335:1,100341:1,100345:1", 1210),
        (100352, "Rallow防守包", "100327:1,100333:1,100337:1,100342:1,100349:1", 1220),
        (100353, "Rallow平衡包", "100325:1,100332:1,100335:1,100342:1,100350:1", 1230),
    ]:
        cards = "、".join(names[int(p.split(":")[0])] for p in value.split(","))
        rows.append(item(itemid, name, 3, "rallowpackage.png", paixu, "使用后获得%s各一张" % cards, "addpackage",
                         value, gold=300, level=50))

    piece_notes = {
        100164: ("本", "，每本可使战术研究的成功率提升5%"),
        100197: ("张", "，每张有40%概率提升1级球员状态"),
        100155: ("个", "，每个可减少指定球员的伤病时间1天"),
        100424: ("个", "，可用于球员信息界面中的球员特训"),
    }
    single = [
        (100165, "小型战术包", "100164:10", 288, 10000, 1250, "zsb.png", 0, 3),
        (100166, "大型战术包", "100164:100", 2688, 0, 1260, "zsb.png", 0, 3),
        (100176, "小型Rallow碎片包", "100173:10", 270, 0, 1690, "spb.png", 0, 3),
        (100177, "大型Rallow碎片包", "100173:100", 2700, 0, 1700, "spb.png", 0, 3),
        (100178, "巨型Rallow碎片包", "100173:1000", 27000, 0, 1710, "spb.png", 0, 3),
        (100250, "小型球员训话卡包", "100197:10", 180, 0, 1170, "xhkb.png", 1, 3),
        (100251, "中型球员训话卡包", "100197:50", 900, 0, 1180, "xhkb.png", 1, 3),
        (100252, "大型球员训话卡包", "100197:100", 1800, 0, 1190, "xhkb.png", 1, 3),
        (100273, "医疗包", "100155:10", 150, 0, 1130, "yiliaobao.png", 1, 3),
        (100431, "小型球员特训包", "100424:11", 200, 0, 1041, "sxqhb.png", 0, 5),
        (100432, "大型球员特训包", "100424:115", 2000, 0, 1042, "sxqhb.png", 0, 5),
        (100451, "牛郎碎片包", "100312:999", 0, 0, 1062, "xybbh.png", 0, 3),
        (100452, "织女碎片包", "100311:999", 0, 0, 1063, "vzbbd.png", 0, 3),
        (100453, "王母碎片包", "100173:999", 0, 0, 1064, "zzbbd.png", 0, 3),
    ]
    for itemid, name, value, gold, prestige, paixu, icon, bound, type_ in single:
        content_id, count = (int(x) for x in value.split(":"))
        measure, note = piece_notes.get(content_id, ("个", ""))
        if count == 999:
            desc = "使用后获得%s%d%s" % (names[content_id], count, measure)
        else:
            desc = "使用后获得%d%s%s%s" % (count, measure, names[content_id], note)
        rows.append(item(itemid, name, type_, icon, paixu, desc, "addItem", value, gold=gold, prestige=prestige,
                         bound=bound))

    draws = [
        (100193, "Rallow百宝袋", 10001, 0, 1, 1, 1050, "vzbbd.png", 1,
         "使用后随机获得Rallow球员碎片、战术手册、能量包、经验包、资金包、球员卡、1888绑定金币包等，最高可得8888非绑定金币包"),
        (100196, "球队BUFF卡片包", 10003, 50, 0, 1, 1160, "buffpackage.png", 1,
         "使用后随机获得一张普通、高级或Rallow球队BUFF卡"),
        (100237, "幸运百宝盒", 10002, 0, 1, 1, 1070, "xybbh.png", 1,
         "使用后随机获得Rallow球员碎片、战术手册、能量包、经验包、资金包、球员卡、888金币包、橙色球员卡等"),
        (100238, "神奇金币袋", 10004, 0, 1, 1, 1150, "sqjbd.png", 1, "使用后随机获得一个10~888绑定金币的金币包"),
        (100272, "球队队徽包", 10005, 988, 0, 1, 1120, "duihuibao.png", 1, "使用后随机获得一个球队队徽"),
        (100274, "阵型克制包", 10006, 200, 0, 1, 1140, "kzbdb.png", 1, "使用后随机获得一本阵型克制书"),
        (100275, "球员至尊礼包", 10007, 0, 0, 1, 1060, "qyzzlb.png", 1,
         "使用后随机获得Rallow球员碎片、资金包、传奇及橙色球员卡、1888绑定金币包、队徽包、球员训话卡、阵型克制包等"),
        (100281, "万能球员卡", 10008, 1000, 0, 50, 1460, "wnqyk1.png", 1, "使用后随机获得一张紫色至元老品质的球员卡"),
        (100282, "万能球员卡", 10009, 500, 0, 45, 1450, "wnqyk2.png", 1, "使用后随机获得一张蓝色至元老品质的球员卡"),
        (100283, "万能球员卡", 10010, 100, 0, 40, 1440, "wnqyk3.png", 1, "使用后随机获得一张绿色至元老品质的球员卡"),
        (100314, "万能球员卡", 10011, 200, 0, 40, 1090, "wnqyk3.png", 1,
         "使用后随机获得一张紫色至元老品质的球员卡或球员卡碎片"),
        (100354, "浓香粽子", 10012, 100, 0, 1, 1240, "zongzi.png", 1,
         "端午佳节，使用后可获得橙色球员卡、5W经验包、队徽包、战术手册、Rallow全队强化卡、500W资金等"),
        (100406, "豪门队徽包", 10014, 988, 0, 1, 1100, "hmpackage.png", 1, "使用后随机获得一个豪门球队的队徽"),
        (100407, "史诗队徽包", 10013, 988, 0, 1, 1110, "sspackage.png", 1, "使用后随机获得一个史诗球队队徽"),
        (100409, "万能球员卡(绑)", 10015, 200, 0, 40, 1270, "wnqyk3.png", 1,
         "使用后随机获得一张紫色至元老品质的球员卡或球员卡碎片"),
        (100410, "新阵型克制包", 10016, 200, 0, 1, 1280, "kzbdb.png", 0, "使用后随机获得一本新增阵型的阵型克制书"),
        (100438, "球员大礼包", 10017, 2000, 0, 1, 1043, "qydlb.png", 0,
         "使用后可获得球员特训卡、万能球员卡、橙色球员卡、经验包、BUFF卡片包、球员训话卡等"),
        (100444, "浓情牛郎礼包", 10018, 0, 0, 1, 1055, "qixi1.png", 0,
         "使用后可获得金币包、绑定金币包、万能球员卡、金条、经验包、资金包、BUFF卡、队徽包等"),
        (100447, "蜜意织女礼包", 10019, 0, 0, 1, 1056, "seaheart.png", 0,
         "使用后可获得球员碎片包、能量包、多倍经验卡、多倍能量卡、医疗箱、训话卡、战术手册、阵型克制包、体力药剂等"),
        (100461, "万能材料包", 10020, 0, 0, 1, 1059, "wncl.png", 0, "使用后可获得球员特训卡、战术手册、球员训话卡、万能球员卡等"),
    ]
    for itemid, name, draw, gold, funds, level, paixu, icon, bound, desc in draws:
        rows.append(item(itemid, name, 3, icon, paixu, desc, "randomitem", draw, gold=gold, funds=funds,
                         level=level, bound=bound))

    grades = {1: ("绿色", "greencard.png", 100, 10), 2: ("蓝色", "bluecard.png", 300, 20),
              3: ("紫色", "purplecard.png", 1000, 30), 4: ("橙色", "orangecard.png", 3500, 40),
              5: ("传奇", "legendcard.png", 9000, 50), 6: ("元老", "baicard.png", 20000, 55),
              7: ("红色", "redcard.png", 10000, 95)}
    player_cards = [
        (100168, "(绑)", 1, 0, 1380, 0, 0), (100169, "(绑)", 2, 0, 1370, 0, 0), (100170, "(绑)", 3, 1000, 1360, 0, 0),
        (100171, "(绑)", 4, 20000, 1350, 0, 0), (100236, "(绑)", 5, 100000, 1340, 1, 0),
        (100307, "(绑)", 6, 0, 1330, 1, 0), (100182, "", 1, 0, 1430, 1, 0), (100183, "", 2, 0, 1420, 1, 0),
        (100184, "", 3, 0, 1410, 1, 0), (100185, "", 4, 0, 1400, 1, 0), (100276, "", 1, 0, 1510, 0, 1),
        (100277, "", 2, 0, 1500, 0, 1), (100278, "", 3, 0, 1490, 0, 1), (100279, "", 4, 0, 1480, 0, 1),
        (100280, "", 5, 100000, 1470, 0, 1), (100308, "", 6, 0, 1320, 0, 1), (100172, "", 7, 0, 1310, 0, 0),
    ]
    unsigned = {100172, 100182, 100183, 100184, 100185, 100236, 100276, 100277, 100278, 100279, 100280}
    for itemid, suffix, grade, prestige, paixu, bound, trade in player_cards:
        word, icon, gold, level = grades[grade]
        desc = "使用后随机获得一名%s%s球星%s" % ("未签约" if itemid in unsigned else "", word,
                                              "(该卡片可交易)" if trade else "")
        rows.append(item(itemid, word + "球员卡" + suffix, 5, icon, paixu, desc, "addplayer", grade, gold=gold,
                         prestige=prestige, level=level, bound=bound, trade=trade))

    player = items_content.player
    for itemid, pid, paixu in [(100427, 200001, 1051), (100428, 200003, 1052), (100429, 200027, 1053),
                               (100430, 200040, 1054)]:
        rows.append(item(itemid, "明星球员卡(%s)" % player(pid), 5, "mxqyk.png", paixu,
                         "使用后可以获得球星%s！~" % player(pid), "addstar", pid, gold=20000))
    lists = items_cards.STAR_LISTS
    for itemid, name, key, gold, paixu, desc in [
        (100439, "明星球员卡（橙色风暴）", "A", 5000, 1047, "使用可随机开出顶级橙色锋线球员，%s、%s等你来战！"),
        (100440, "传奇荣耀明星卡", "B", 10000, 1046, "使用后可随机开出顶级传奇球员，%s、%s传奇再现！"),
        (100441, "明星球员卡（元老光辉）", "C", 30000, 1045, "使用可随机开出顶级元老锋线球员，%s、%s荣耀归来！"),
        (100442, "明星球员卡（Rallow臻荣）", "D", 100000, 1044, "使用可随机开出顶级Rallow锋线球员，%s、%s王者降临！"),
        (100443, "明星球员卡（Rallow臻荣）", "D", 100000, 1049, "使用可随机开出顶级Rallow锋线球员，%s、%s王者降临！"),
    ]:
        first, second = (player(pid) for pid in items_cards.FAMOUS[key])
        rows.append(item(itemid, name, 5, "mxqyk.png", paixu, desc % (first, second), "addstar",
                         ";".join(str(pid) for pid in lists[key]), gold=gold, trade=1,
                         timeout=30000000 if itemid == 100443 else -1))
    rows.append(item(100454, player(400045), 5, "rallowstar.png", 1057, "使用后获得" + player(400045), "addstar",
                     400045))
    rows.append(item(100455, "元老" + player(202078), 5, "veteranstar.png", 1058, "使用后获得元老球员" + player(202078),
                     "addstar", 202078))
    return rows


# --- club badges ------------------------------------------------------------

BADGE_ITEMS = list(range(100253, 100272)) + list(range(100285, 100307)) + list(range(100370, 100406))


def badges():
    rows = []
    for itemid, (badge_id, short, full, stem) in zip(BADGE_ITEMS, items_content.badges()):
        rows.append(item(itemid, short + "队徽", 3, stem + ".png", 2170 + 10 * (badge_id - 10001),
                         "使用后球队队徽变为%s队徽" % full, "addLogo", badge_id, gold=988, trade=1))
    return rows


# --- materials ----------------------------------------------------------------

FORMATIONS = {
    1: "4-4-2", 2: "4-3-3", 3: "4-5-1", 4: "4-3-1-2", 5: "4-3-2-1", 6: "4-1-3-2", 7: "4-2-3-1", 8: "3-4-3",
    9: "3-5-2", 10: "5-3-2", 11: "3-4-3B", 12: "3-2-3-2", 13: "3-3-2-2", 14: "3-6-1", 15: "4-1-2-1-2",
    16: "4-1-4-1", 17: "4-2-2-2", 18: "4-2-3-1B", 19: "4-2-3-1C", 21: "4-4-1-1", 22: "4-4-2B", 23: "4-6-0",
    24: "2-3-5", 25: "3-2-5", 26: "3-6-1B", 27: "4-2-4", 28: "2-3-2-3", 29: "3-3-3-1", 30: "4-2-4B",
    31: "4-2-4C", 32: "4-4-2C", 33: "5-2-3", 34: "3-4-1-2", 35: "3-4-2-1", 36: "4-1-2-3", 37: "3-3-2-1-1",
    38: "4-1-3-1-1",
}
SITES = [("ST", "前锋"), ("AMR", "右边锋"), ("AML", "左边锋"), ("AMC", "前腰"), ("MR", "右中场"), ("ML", "左中场"),
         ("MC", "中场"), ("DMC", "后腰"), ("WBR", "右边后卫"), ("WBL", "左边后卫"), ("DR", "右后卫"), ("DL", "左后卫"),
         ("DC", "中后卫"), ("GK", "门将")]


def counter_book(itemid, formation, paixu):
    name = FORMATIONS[formation]
    colon = "：" if formation <= 23 else ":"
    desc = "学习%s阵型克制时消耗，战胜高于40级的玩家有概率获得(学习前置等级%s50级)" % (name, colon)
    return item(itemid, name.replace("-", "") + "克制书", 4, "kzbd.png", paixu, desc, trade=1)


def materials():
    rows = []

    def mat(itemid, name, icon, paixu, desc, gold=0, **kw):
        rows.append(item(itemid, name, 4, icon, paixu, desc, gold=gold, **kw))

    mat(100155, "医疗箱", "zhuanjia1.png", 4420, "消耗一个医疗箱减少指定球员的伤病时间1天", 18)
    mat(100197, "球员训话卡", "xhk.png", 4470, "使用后有40%概率提升1级球员状态。", 20)
    mat(100164, "战术手册", "zssc.png", 4430, "每本战术手册可使战术研究的成功率提升5%", 30, value=500, bound=1)
    mat(100180, "战术手册", "zssc.png", 4450, "战术研究材料，每本战术手册可使战术研究的成功率提升5%", 30, value=300, bound=1)

    books = list(range(100198, 100220)) + list(range(100355, 100370))
    formations = list(range(1, 20)) + list(range(21, 39))
    book_of = dict(zip(books, formations))
    paixu = 4670  # rises by 10 in item-id order over all 43 books
    for itemid in list(range(100198, 100220)) + list(range(100319, 100325)) + list(range(100355, 100370)):
        formation = book_of.get(itemid, itemid - 100319 + 24)
        rows.append(counter_book(itemid, formation, paixu))
        paixu += 10

    for n, (acronym, site) in enumerate(SITES):
        mat(100220 + n, acronym + "位置手册", "wzsc.png", 5100 + 10 * n, "位置：%s 用于训练球员%s位置熟练度" % (site, site),
            trade=1)
    mat(100426, "高级位置手册", "gwzsc.png", 5240, "位置：所有位置 用于训练球员所有位置增加熟练度", trade=1)
    mat(100234, "位置晋级手册", "jjsc.png", 4480, "用于球员位置等级的晋级")

    training = "特训道具，在球员信息界面的特训中消耗"
    mat(100422, "低级特训卡", "sxqh1.png", 4570, training, 10)
    mat(100423, "中级特训卡", "sxqh2.png", 4580, training, 50, level=20)
    mat(100424, "球员特训卡", "sxqh3.png", 4590, training, 20)
    mat(100235, "球员特训手册", "txsc.png", 4490, "球员特训所需材料")
    mat(100414, "球员传承卡", "cck.png", 4560, "用于特训等级的传承，使用后传承成功率为100%", 200, level=50)

    mat(100173, "Rallow球员碎片", "sp.png", 4440,
        "可在签约界面的球星兑换中兑换Rallow球员，每名3000个，拥有其低品质版本时少需500个", 30)
    mat(100181, "Rallow球员碎片", "sp.png", 4460, "收集足够数量的碎片，可在Rallow球员兑换界面兑换未签约的球星", 30, bound=1)
    mat(100309, "元老球员碎片", "ylsp.png", 4510, "在限时碎片兑换界面，1000个元老球员碎片可兑换一张元老球员卡", 20)
    mat(100310, "传奇球员碎片", "cqsp.png", 4520, "在限时碎片兑换界面，500个传奇球员碎片可兑换一张传奇球员卡", 10)
    mat(100311, "破碎的元老碎片", "sylsp.png", 4530, "5个破碎的元老碎片可合成1个元老球员碎片", 5, trade=1)
    mat(100312, "破碎的传奇碎片", "scqsp.png", 4540, "5个破碎的传奇碎片可合成1个传奇球员碎片", 5, trade=1)
    mat(100313, "破碎的Rallow碎片", "svzsp.png", 4550, "5个破碎的Rallow碎片可合成1个Rallow球员碎片", 5, trade=1)
    mat(100425, "万能球员碎片", "wnqysp.png", 4415, "可兑换成其他品质的球员碎片", 999)
    mat(100434, "签约证明", "cszm.png", 4435, "可用于兑换球员碎片或球员的道具")
    certificate = "凭此证明可立即签约一名对应品质的球员"
    mat(100435, "传奇签约证明", "cqzm.png", 4434, certificate)
    mat(100436, "元老签约证明", "ylzm.png", 4433, certificate)
    mat(100437, "Rallow签约证明", "vzzm.png", 4432, certificate)
    mat(100463, "签约证明碎片", "qyzmsp.png", 4606, "在球员碎片兑换界面，100个签约证明碎片可兑换一个签约证明")

    for n, (grade, icon) in enumerate([("中级", "zjqtk.png"), ("高级", "gjqtk.png"), ("特级", "tjqtk.png"),
                                       ("Rallow", "vzqtk.png")]):
        mat(100456 + n, grade + "球探卡", icon, 4601 + n, "在球探界面使用一次%s球探时消耗" % grade)

    for n, (word, icon) in enumerate([("进攻", "jgqn.png"), ("防守", "fsqn.png"), ("速度", "sdqn.png"),
                                      ("技术", "jsqn.png"), ("力量", "llqn.png")]):
        mat(100415 + n, word + "潜能卡", icon, 4600 + 10 * n,
            "提升教练的%s潜能，潜能全满的教练可以进阶" % word, 20, level=20)
    mat(100420, "教练进阶卡", "jljjk.png", 4650, "有一定概率提升教练阶级的材料", 50, level=20)
    mat(100421, "教练培训卡", "jlpxk.png", 4660, "有一定概率提升教练品质的材料", 60, level=20)

    mat(100284, "五一欢乐碎片", "hlsp.png", 4500, "活动期间，收集一定数量的五一欢乐碎片可在活动界面兑换奖励", bound=1)
    mat(100318, "金条", "jintiao.png", 1200, "可在每周限时兑换中购买特价商品", 100, bound=1, page=1)
    mat(100433, "球员勋章", "yqxz.png", 4431, "荣誉属于每一位拼搏的球员！战胜高于40级的玩家有概率获得")
    mat(100462, "材料兑换卡", "cldhk.png", 4605, "可兑换球员特训卡、战术手册、球员训话卡等道具")
    return rows


def build():
    cards = items_cards.buff_card_items(item)
    base = restore_and_currency() + cards + materials()
    names = {r["itemid"]: r["name"] for r in base}
    rows = base + packs_and_cards(names) + badges()
    rows.sort(key=lambda r: r["itemid"])
    ids = [r["itemid"] for r in rows]
    if ids != list(range(100001, 100464)):
        missing = sorted(set(range(100001, 100464)) - set(ids))
        extra = sorted(i for i in set(ids) if ids.count(i) > 1)
        raise ValueError("item ids not covered once: missing %s, repeated %s" % (missing, extra))
    out = []
    for number, row in enumerate(rows, 1):
        row["id"] = number
        out.append([row[f] for f in FIELDS])
    return out


if __name__ == "__main__":
    tsvlib.write_table(tsvlib.output_path("Items.tsv"), FIELDS, build())
