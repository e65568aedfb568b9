"""Writes Taskinfo.tsv: the 47 main-line missions and the 63 daily missions.

The main line is listed row by row (its amounts follow no rule); the daily
missions are built from one band of 21 positions repeated at three levels."""

import tsvlib

FIELDS = [
    "id", "taskId", "taskName", "taskDesc", "taskTargetDesc", "taskTarget",
    "taskTargetType", "taskPointDesc", "taskPoint", "guideId", "taskImage",
    "taskDetail", "taskLevel", "frontTaskid", "taskType", "showType",
] + [f for n in range(1, 9) for f in ("rewardItem%d" % n, "rewardItem%dNum" % n)]

# Per event code: name, go-button label, destination module, strip picture.
KINDS = {
    1: ("友谊赛", "前往友谊赛", "matchFacade_id", 1),
    2: ("签约球员", "前往签约", "signFacade_id", 6),
    3: ("安排战术", "前往替换球员", "tacticsFacade_id", 6),
    4: ("赞助费", "前往财政", "sponsorFacade_id", 8),
    5: ("等级达成", "-1", "-1", 2),
    6: ("设施收入", "前往设施", "stadiumFacade_id", 4),
    8: ("赞助商", "前往财政", "sponsorFacade_id", 6),
    9: ("建造设施", "前往设施", "stadiumFacade_id", 4),
    10: ("补充体力", "前往阵容", "playersFacade_id", 1),
    11: ("偷取资金", "前往设施", "stadiumFacade_id", 7),
    # The shop is no module of the registry: the button shows but leads nowhere.
    13: ("购买道具", "前往商城", "-1", 6),
    15: (None, "前往友谊赛", "matchFacade_id", 3),
    16: ("建筑升级", "前往设施", "stadiumFacade_id", 4),
    17: ("使用道具", "前往仓库", "storageFacade_id", 6),
    35: ("阵型强化", "前往阵型强化", "zhengxingQianghuaFacade_id", 10),
    36: ("战术研究", "前往战术研究", "tacticsStudyFacade_id", 9),
}

# Goal and hint texts by code, for the rows that follow the plain template.
TARGET_TEXT = {
    3: lambda n: "替换1次球员",
    5: lambda n: "等级达到%d级" % n,
    8: lambda n: "签约新的赞助商",
    9: lambda n: "建造1个建筑",
    10: lambda n: "体能训练1次",
    11: lambda n: "偷资金%d次" % n,
    13: lambda n: "购买道具",
    15: lambda n: "获得%d次胜利" % n,
    16: lambda n: "将建筑升到2级",
    35: lambda n: "强化%d次阵型" % n,
}
HINT_TEXT = {
    5: lambda n: "将足球经理的等级升到%d级" % n,
    8: lambda n: "去财政面板签约一位新的赞助商",
    9: lambda n: "去设施面板建造1个建筑",
    10: lambda n: "给1名球员进行体能训练，可以补充他的体能",
    11: lambda n: "去好友的球场偷%d次资金" % n,
    13: lambda n: "去商城面板购买一次道具",
    15: lambda n: "在比赛中获得%d次胜利" % n,
    16: lambda n: "在设施面板将任意建筑等级提升1级",
}

# Main-line rows whose texts (or name, label, picture) are their own.
OWN_TEXTS = {
    100001: ("进行1场友谊赛", "在友谊赛面板进行1场友谊赛"),
    100032: ("完成1次友谊赛", "在友谊赛面板进行1次友谊赛"),
    100043: ("完成3次友谊赛", "在友谊赛面板进行3次友谊赛"),
    100002: ("签约1名球员", "去签约面板签约一名新的球员"),
    100030: ("签约1名球员", "去签约面板签约一名新的球员"),
    100007: ("签约新球员", "刷新并签约一次球员"),
    100003: (None, "去战术面板更换一下新签约的球员"),
    100031: (None, "去战术面板更换一下新签约的球员"),
    100012: (None, "去战术面板调整一下阵容"),
    100009: ("第1次领取赞助费", "去赞助费面板领取1次赞助费"),
    100025: ("领取1次赞助费", "去赞助费面板领取1次赞助费"),
    100040: ("领取1次赞助费", "去赞助费面板领取1次赞助费"),
    100004: ("第1次领取设施收入", "去设施面板领取一下设施收入"),
    100023: ("领取1次设施收入", "在设施面板收取1次设施资金"),
    100016: ("使用道具", "在仓库面板使用任意一种道具"),
    100036: ("使用道具", "在仓库面板使用小型体力药剂"),
    100042: ("使用1次道具", "去仓库面板使用一次道具"),
    100013: (None, "在战术面板强化任意阵型1级"),
    100020: (None, "在战术面板强化任意阵型1级"),
    100026: (None, "去战术面板强化阵型2级"),
    100033: (None, "去战术面板强化阵型1级"),
    100014: ("强化1次战术研究", "在战术面板提高任意战术研究1级"),
    100021: ("强化1次战术研究", "在战术面板提高任意战术研究1级"),
    100027: ("将战术研究升1级", "去战术面板将战术研究提高1级"),
    100034: ("将战术研究升1级", "去战术面板将战术研究提高1级"),
}
OWN_NAMES = {100007: "刷新球员", 100012: "调整战术"}
OWN_LABELS = {100012: "前往战术"}
OWN_PICTURES = {100041: 5}

# key: (name, code, target, front, base1, base2, base3, base4, item, item amount, picture, detail)
# The name is None where the code's name applies.
MAIN_LINE = [
    (100001, 1, 1, 0, 50, 550000, 0, 100, 100007, 1, 1, 1),
    (100002, 2, 1, 100001, 240, 700000, 0, 0, 100004, 1, 6, 6),
    (100003, 3, 1, 100002, 276, 30000, 0, 0, 100159, 1, 6, 6),
    (100004, 6, 1, 100003, 317, 375000, 0, 0, 100065, 1, 4, 8),
    (100005, 5, 3, 100004, 365, 550000, 0, 0, 100007, 1, 2, 2),
    (100006, 9, 1, 100005, 420, 375000, 0, 0, 100001, 1, 4, 4),
    (100007, 2, 1, 100006, 483, 50000, 500, 0, 100003, 1, 6, 1),
    (100008, 11, 1, 100007, 555, 50000, 0, 0, 100001, 1, 7, 7),
    (100009, 4, 1, 100008, 638, 375000, 500, 0, 100025, 1, 8, 8),
    (100010, 5, 5, 100009, 534, 650000, 0, 0, 100001, 1, 2, 4),
    (100011, 8, 1, 100010, 644, 20000, 0, 0, 100002, 1, 6, 6),
    (100012, 3, 1, 100011, 871, 400000, 0, 0, 100001, 1, 6, 6),
    (100013, 35, 1, 100012, 917, 550000, 500, 0, 100001, 1, 10, 2),
    (100014, 36, 1, 100013, 984, 15000, 0, 0, 100155, 2, 9, 1),
    (100015, 13, 1, 100014, 701, 20000, 0, 0, 100002, 1, 6, 2),
    (100016, 17, 1, 100015, 714, 200000, 0, 0, 100005, 1, 6, 3),
    (100017, 5, 10, 100016, 627, 750000, 0, 0, 100001, 1, 2, 4),
    (100018, 10, 1, 100017, 840, 40000, 0, 0, 100089, 1, 1, 2),
    (100019, 9, 1, 100018, 853, 40000, 0, 0, 100089, 1, 4, 2),
    (100020, 35, 1, 100019, 766, 40000, 500, 0, 0, 0, 10, 1),
    (100021, 36, 1, 100020, 779, 40000, 500, 0, 0, 0, 9, 2),
    (100022, 16, 1, 100021, 692, 450000, 0, 0, 100112, 1, 4, 2),
    (100023, 6, 1, 100022, 805, 300000, 0, 0, 0, 0, 4, 2),
    (100024, 5, 15, 100023, 618, 850000, 500, 0, 0, 0, 2, 2),
    (100025, 4, 1, 100024, 831, 300000, 0, 0, 0, 0, 8, 2),
    (100026, 35, 2, 100025, 944, 300000, 500, 0, 0, 0, 10, 6),
    (100027, 36, 1, 100026, 957, 300000, 1000, 0, 0, 0, 9, 3),
    (100028, 5, 20, 100027, 900, 950000, 0, 0, 0, 0, 2, 7),
    (100029, 5, 25, 100028, 8000, 1150000, 250, 0, 0, 0, 2, 7),
    (100030, 2, 1, 100028, 1400, 300000, 0, 0, 100004, 1, 6, 6),
    (100031, 3, 1, 100030, 1600, 30000, 0, 0, 0, 0, 6, 6),
    (100032, 1, 1, 100031, 1600, 40000, 0, 0, 100089, 1, 1, 2),
    (100033, 35, 1, 100032, 1800, 40000, 500, 0, 0, 0, 10, 6),
    (100034, 36, 1, 100033, 1200, 40000, 100, 0, 0, 0, 9, 3),
    (100035, 5, 30, 100029, 15000, 1350000, 10000, 0, 0, 0, 2, 7),
    (100036, 17, 1, 100034, 1300, 40000, 500, 0, 100005, 1, 6, 3),
    (100037, 15, 1, 100036, 1500, 40000, 0, 0, 100089, 1, 3, 2),
    (100038, 11, 1, 100037, 1450, 50000, 0, 0, 100001, 1, 7, 7),
    (100039, 8, 1, 100038, 1500, 300000, 500, 0, 100002, 1, 6, 6),
    (100040, 4, 1, 100039, 1650, 375000, 0, 0, 100025, 1, 8, 8),
    (100041, 10, 1, 100040, 1000, 25000, 100, 0, 100065, 1, 5, 1),
    (100042, 17, 1, 100041, 1200, 15000, 0, 0, 100155, 2, 6, 1),
    (100043, 1, 3, 100042, 1400, 40000, 0, 0, 100089, 1, 1, 2),
    (100044, 15, 3, 100043, 1600, 40000, 0, 0, 100089, 1, 3, 2),
    (100045, 5, 35, 100035, 25000, 1550000, 250, 0, 0, 0, 2, 1),
    (100046, 5, 40, 100045, 50000, 2200000, 250, 0, 0, 0, 2, 1),
    (100047, 5, 45, 100046, 120000, 2500000, 250, 0, 0, 0, 2, 1),
]

# Daily band layout: (event code, step) at positions 1 to 21.
DAILY_POSITIONS = [
    (15, 2), (15, 3), (11, 1), (11, 2), (11, 3), (1, 2), (1, 3), (1, 5), (15, 5),
    (4, 1), (6, 1), (4, 3), (6, 3), (4, 2), (6, 2), (4, 4), (6, 4),
    (15, 4), (15, 1), (1, 4), (1, 1),
]
STEPS_PER_BAND = {1: 5, 15: 5, 4: 4, 6: 4, 11: 3}
BAND_LEVELS = [1, 55, 65]
BASE1_FACTOR = [150, 220, 280]
BASE2_FACTOR = [3000, 3750, 4500]
# (weight of base reward 1, weight of base reward 2) by code and step.
WEIGHTS = {
    1: [(23, 21), (20, 30), (40, 60), (83, 120), (110, 160)],
    4: [(22, 15), (25, 45), (30, 45), (43, 45)],
    6: [(22, 15), (25, 45), (30, 45), (43, 45)],
    11: [(22, 15), (30, 18), (41, 21)],
    15: [(30, 60), (30, 30), (50, 60), (110, 90), (150, 130)],
}
WIN_BASE3 = {3: 250, 4: 500, 5: 1000}

DAILY_TARGET_TEXT = {
    1: lambda n: "进行%d场友谊赛" % n,
    4: lambda n: "领取赞助费%d次" % n,
    6: lambda n: "领取设施收入%d次" % n,
}
DAILY_HINT_TEXT = {
    1: lambda n: "去比赛面板跟其他玩家完成%d场友谊赛" % n,
    4: lambda n: "在财政面板内领取%d次赞助费" % n,
    6: lambda n: "在设施面板内领取%d次设施收入" % n,
}


def rewards(base, item, amount):
    pairs = [(n + 1, base[n]) for n in range(4)] + [(item, amount)] + [(0, 0)] * 3
    return [cell for pair in pairs for cell in pair]


def win_name(count):
    return "%d次胜利" % count


def main_line_rows():
    rows = []
    for row_id, (key, code, target, front, b1, b2, b3, b4, item, amount, picture, detail) in enumerate(MAIN_LINE, 1):
        name, label, point, _ = KINDS[code]
        name = OWN_NAMES.get(key, name if name is not None else win_name(target))
        label = OWN_LABELS.get(key, label)
        goal, hint = OWN_TEXTS.get(key, (None, None))
        goal = goal if goal is not None else TARGET_TEXT[code](target)
        hint = hint if hint is not None else HINT_TEXT[code](target)
        picture = OWN_PICTURES.get(key, picture)
        rows.append([
            row_id, key, name, hint, goal, target, code, label, point, "1,2",
            "task%d.png" % picture, "taskDetail%d.png" % detail, 1, front, 1,
            2 if code == 5 else 1,
        ] + rewards([b1, b2, b3, b4], item, amount))
    return rows


def daily_rows(first_id):
    rows = []
    for band in range(3):
        for position, (code, step) in enumerate(DAILY_POSITIONS, 1):
            key = 200000 + 21 * band + position
            target = step + band * STEPS_PER_BAND[code]
            name, label, point, picture = KINDS[code]
            if code == 15:
                # The middle band keeps the first band's win names: a content quirk.
                name = win_name(step if band == 1 else target)
            goal = (DAILY_TARGET_TEXT.get(code) or TARGET_TEXT[code])(target)
            hint = (DAILY_HINT_TEXT.get(code) or HINT_TEXT[code])(target)
            w1, w2 = WEIGHTS[code][step - 1]
            base3 = WIN_BASE3.get(step, 0) if code == 15 else 0
            base = [BASE1_FACTOR[band] * w1, BASE2_FACTOR[band] * w2, base3, 0]
            rows.append([
                first_id + len(rows), key, name, hint, goal, target, code, label, point, "1,2",
                "task%d.png" % picture, "taskDetail%d.png" % picture, BAND_LEVELS[band], -1, 2, -1,
            ] + rewards(base, 0, 0))
    return rows


def build():
    rows = main_line_rows()
    return rows + daily_rows(len(rows) + 1)


if __name__ == "__main__":
    tsvlib.write_table(tsvlib.output_path("Taskinfo.tsv"), FIELDS, build())
