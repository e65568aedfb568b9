"""Checks Taskinfo.tsv: the main-line chain and its fork, the event codes
with their buttons, destinations and pictures, the reward slots, the three
daily bands with their targets and amounts, and the telling rows."""

import math
import sys

import _tablecheck as tc
from items_vcheck import need

FIELDS = [
    "id", "taskId", "taskName", "taskDesc", "taskTargetDesc", "taskTarget",
    "taskTargetType", "taskPointDesc", "taskPoint", "guideId", "taskImage",
    "taskDetail", "taskLevel", "frontTaskid", "taskType", "showType",
] + [f for n in range(1, 9) for f in ("rewardItem%d" % n, "rewardItem%dNum" % n)]
TEXT_FIELDS = {"taskName", "taskDesc", "taskTargetDesc", "taskPointDesc", "taskPoint", "guideId", "taskImage", "taskDetail"}

MODULES = {
    "matchFacade_id", "signFacade_id", "tacticsFacade_id", "stadiumFacade_id", "sponsorFacade_id",
    "zhengxingQianghuaFacade_id", "tacticsStudyFacade_id", "storageFacade_id", "playersFacade_id",
}

# code: (main-line keys, label, destination, picture number)
CODES = {
    1: ({1, 32, 43}, "前往友谊赛", "matchFacade_id", 1),
    2: ({2, 7, 30}, "前往签约", "signFacade_id", 6),
    3: ({3, 12, 31}, None, "tacticsFacade_id", 6),
    4: ({9, 25, 40}, "前往财政", "sponsorFacade_id", 8),
    5: ({5, 10, 17, 24, 28, 29, 35, 45, 46, 47}, "-1", "-1", 2),
    6: ({4, 23}, "前往设施", "stadiumFacade_id", 4),
    8: ({11, 39}, "前往财政", "sponsorFacade_id", 6),
    9: ({6, 19}, "前往设施", "stadiumFacade_id", 4),
    10: ({18, 41}, "前往阵容", "playersFacade_id", None),
    11: ({8, 38}, "前往设施", "stadiumFacade_id", 7),
    13: ({15}, "前往商城", "-1", 6),
    15: ({37, 44}, "前往友谊赛", "matchFacade_id", 3),
    16: ({22}, "前往设施", "stadiumFacade_id", 4),
    17: ({16, 36, 42}, "前往仓库", "storageFacade_id", 6),
    35: ({13, 20, 26, 33}, "前往阵型强化", "zhengxingQianghuaFacade_id", 10),
    36: ({14, 21, 27, 34}, "前往战术研究", "tacticsStudyFacade_id", 9),
}
LEVEL_GOALS = {100005: 3, 100010: 5, 100017: 10, 100024: 15, 100028: 20, 100029: 25, 100035: 30,
               100045: 35, 100046: 40, 100047: 45}
FORK_FRONTS = {100001: 0, 100030: 100028, 100035: 100029, 100036: 100034, 100045: 100035}
MAIN_ITEMS = {100001: "小型体力药剂", 100002: "中型体力药剂", 100003: "大型体力药剂", 100004: "超级体力瓶(小)",
              100005: "超级体力瓶(中)", 100007: "2倍经验卡", 100025: "250W资金包", 100065: "锋线进攻卡",
              100089: "中场防守卡", 100112: "后防强防卡", 100155: "医疗箱", 100159: "1级新手礼包"}
LEVEL_BASE2 = {3: 550000, 5: 650000, 10: 750000, 15: 850000, 20: 950000, 25: 1150000, 30: 1350000,
               35: 1550000, 40: 2200000, 45: 2500000}
LEVEL_BASE1 = {25: 8000, 30: 15000, 35: 25000, 40: 50000, 45: 120000}

# Daily band: (code, step) by position 1..21, rows of a code a band, factors, weights.
POSITIONS = [(15, 2), (15, 3), (11, 1), (11, 2), (11, 3), (1, 2), (1, 3), (1, 5), (15, 5),
             (4, 1), (6, 1), (4, 3), (6, 3), (4, 2), (6, 2), (4, 4), (6, 4), (15, 4), (15, 1), (1, 4), (1, 1)]
PER_BAND = {1: 5, 15: 5, 4: 4, 6: 4, 11: 3}
LEVELS = (1, 55, 65)
FACTORS = ((150, 3000), (220, 3750), (280, 4500))
WEIGHTS = {1: [(23, 21), (20, 30), (40, 60), (83, 120), (110, 160)],
           4: [(22, 15), (25, 45), (30, 45), (43, 45)],
           6: [(22, 15), (25, 45), (30, 45), (43, 45)],
           11: [(22, 15), (30, 18), (41, 21)],
           15: [(30, 60), (30, 30), (50, 60), (110, 90), (150, 130)]}
DAILY_NAMES = {1: "友谊赛", 4: "赞助费", 6: "设施收入", 11: "偷取资金"}
DAILY_TEXTS = {  # code: (goal, hint) with %d for the target
    1: ("进行%d场友谊赛", "去比赛面板跟其他玩家完成%d场友谊赛"),
    4: ("领取赞助费%d次", "在财政面板内领取%d次赞助费"),
    6: ("领取设施收入%d次", "在设施面板内领取%d次设施收入"),
    11: ("偷资金%d次", "去好友的球场偷%d次资金"),
    15: ("获得%d次胜利", "在比赛中获得%d次胜利"),
}


def pairs(row):
    return [(row["rewardItem%d" % n], row["rewardItem%dNum" % n]) for n in range(1, 9)]


def check_main_line(check, main):
    by_key = {r["taskId"]: r for r in main}
    for row in main:
        key = row["taskId"]
        code, target, front = row["taskTargetType"], row["taskTarget"], row["frontTaskid"]
        need(check, row["taskType"] == 1 and row["taskLevel"] == 1 and row["guideId"] == "1,2", row,
             "a main-line row has taskType 1, taskLevel 1 and guideId \"1,2\"")
        need(check, row["showType"] == (2 if code == 5 else 1), row, "showType is 2 on level goals, else 1")
        if not need(check, code in CODES and key - 100000 in CODES[code][0], row,
                    "event code %s is not the code of this main-line row" % code):
            continue
        _, label, point, picture = CODES[code]
        if label is not None:
            need(check, row["taskPointDesc"] == label, row, "go-button label must be %r" % label)
        need(check, row["taskPoint"] == point, row, "destination must be %r" % point)
        if picture is not None:
            need(check, row["taskImage"] == "task%d.png" % picture, row, "strip picture must be task%d.png" % picture)
        if code == 5:
            need(check, target == LEVEL_GOALS.get(key), row, "level goal must be %s" % LEVEL_GOALS.get(key))
            need(check, row["taskTargetDesc"] == "等级达到%d级" % target, row, "level goal text form")
            need(check, row["taskDesc"] == "将足球经理的等级升到%d级" % target, row, "level hint text form")
        elif code == 15:
            need(check, row["taskName"] == "%d次胜利" % target, row, "a win task is named by its count")
            need(check, row["taskTargetDesc"] == "获得%d次胜利" % target, row, "win goal text form")
        # The chain runs through the key before, but at the fork and on the level branch.
        expected_front = FORK_FRONTS.get(key, key - 1)
        need(check, front == expected_front, row, "frontTaskid must be %d" % expected_front)
        need(check, front == 0 or front in by_key, row, "frontTaskid names no main-line row")
    for start, row in by_key.items():  # every row reaches 100001 without a loop
        key, seen = start, set()
        while key in by_key and key not in seen:
            seen.add(key)
            key = by_key[key]["frontTaskid"]
        need(check, key == 0, row, "the chain of front tasks does not end at 100001")
    fronts = [r["frontTaskid"] for r in main]
    need(check, [k for k in by_key if fronts.count(k) > 1] == [100028], "table",
         "100028 must be the one front task of two rows")
    need(check, {k for k in by_key if k not in fronts} == {100044, 100047}, "table",
         "100044 and 100047 must be the only main-line rows that no row follows")
    need(check, sum(1 for r in main if r["taskPoint"] == "-1") == 11, "table",
         "eleven main-line rows have no destination")


def check_main_rewards(check, main, items):
    for row in main:
        key = row["taskId"]
        slots = pairs(row)
        item, amount = slots[4]
        if item:
            need(check, item in MAIN_ITEMS and amount in (1, 2), row,
                 "slot 5 must name one of the twelve reward items with amount 1 or 2")
            need(check, (amount == 2) == (item == 100155), row, "only the medical kit comes twice")
            if items is not None:
                found = items.get(str(item))
                need(check, found is not None and found["name"] == MAIN_ITEMS.get(item), row,
                     "reward item %d must resolve in Items as %r" % (item, MAIN_ITEMS.get(item)))
        else:
            need(check, amount == 0, row, "an empty slot 5 has amount 0")
        code, target = row["taskTargetType"], row["taskTarget"]
        base1, base2 = slots[0][1], slots[1][1]
        if 100002 <= key <= 100009:
            need(check, base1 == math.floor(240 * 1.15 ** (key - 100002) + 0.5), row,
                 "base reward 1 must be 240 x 1.15^k rounded")
        if code == 5:
            need(check, base2 == LEVEL_BASE2.get(target), row, "base reward 2 of a level goal follows the ladder")
            if target >= 25:
                need(check, base1 == LEVEL_BASE1.get(target), row, "base reward 1 of a late level goal")
    given = sum(1 for r in main if pairs(r)[4][0])
    need(check, given == 31, "table", "31 main-line rows grant an item, found %d" % given)
    need(check, sum(1 for r in main if pairs(r)[2][1] > 0) == 18, "table",
         "base reward 3 must count in 18 main-line rows")


def check_rewards_layout(check, rows):
    for row in rows:
        slots = pairs(row)
        need(check, [s[0] for s in slots[:4]] == [1, 2, 3, 4], row, "slots 1 to 4 must hold the ids 1, 2, 3, 4")
        need(check, slots[0][1] > 0 and slots[1][1] > 0, row, "base rewards 1 and 2 count in every row")
        need(check, slots[3][1] == (100 if row["taskId"] == 100001 else 0), row,
             "base reward 4 counts in 100001 alone (100)")
        need(check, slots[5:] == [(0, 0)] * 3, row, "slots 6 to 8 must be empty")
        need(check, all(a >= 0 for _, a in slots), row, "no reward amount is negative")
        need(check, 2 <= sum(1 for _, a in slots if a > 0) <= 4, row, "a row counts two to four rewards")


def check_daily(check, daily):
    for index, row in enumerate(daily):
        band, position = divmod(index, 21)
        code, step = POSITIONS[position]
        target = step + band * PER_BAND[code]
        got = [row[f] for f in ("taskTargetType", "taskTarget", "taskLevel", "frontTaskid", "taskType", "showType")]
        need(check, got == [code, target, LEVELS[band], -1, 2, -1], row,
             "daily position %d of band %d: code %d, target %d, level %d, front -1, type 2, show -1"
             % (position + 1, band + 1, code, target, LEVELS[band]))
        _, label, point, picture = CODES[code]
        need(check, row["taskPointDesc"] == label and row["taskPoint"] == point, row,
             "daily go button must read %r and open %r" % (label, point))
        need(check, row["taskImage"] == "task%d.png" % picture and row["taskDetail"] == "taskDetail%d.png" % picture,
             row, "daily pictures must be task%d.png and taskDetail%d.png" % (picture, picture))
        need(check, row["guideId"] == "1,2", row, "guideId must be \"1,2\"")
        goal, hint = DAILY_TEXTS[code]
        need(check, row["taskTargetDesc"] == goal % target and row["taskDesc"] == hint % target, row,
             "daily texts must state the target %d" % target)
        # The middle band keeps the first band's win names.
        name = DAILY_NAMES.get(code) or "%d次胜利" % (step if band == 1 else target)
        need(check, row["taskName"] == name, row, "daily name must be %r" % name)
        w1, w2 = WEIGHTS[code][step - 1]
        base3 = {3: 250, 4: 500, 5: 1000}.get(step, 0) if code == 15 else 0
        expected = [(1, FACTORS[band][0] * w1), (2, FACTORS[band][1] * w2), (3, base3), (4, 0), (0, 0)]
        need(check, pairs(row)[:5] == expected, row, "daily amounts must be %s" % [a for _, a in expected[:3]])
    need(check, sum(1 for r in daily if pairs(r)[2][1] > 0) == 9, "table", "base reward 3 must count in 9 daily rows")


def check_telling_rows(check, rows):
    by_key = tc.by_key(rows)
    row = by_key.get("100001")
    cells = [(i, a) for i, a in pairs(row) if a > 0] if row else []
    need(check, cells == [(1, 50), (2, 550000), (4, 100), (100007, 1)], "key 100001", "shows four reward cells")
    row = by_key.get("100015")
    need(check, row is not None and row["taskPointDesc"] == "前往商城" and row["taskPoint"] == "-1", "key 100015",
         "the shop task's button shows a label and leads nowhere")
    for key in ("100014", "100042"):
        row = by_key.get(key)
        need(check, row is not None and pairs(row)[4] == (100155, 2), "key " + key, "grants the medical kit 100155 twice")
    row = by_key.get("200001")
    need(check, row is not None and row["id"] == 48 and row["taskName"] == "2次胜利" and pairs(row)[0][1] == 4500
         and pairs(row)[1][1] == 90000, "key 200001", "row 48, \"2次胜利\", 4500 and 90000")
    row = by_key.get("200040")
    need(check, row is not None and row["taskName"] == "1次胜利" and row["taskTargetDesc"] == "获得6次胜利"
         and row["taskTarget"] == 6, "key 200040", "titled \"1次胜利\" with goal 6")
    row = by_key.get("200063")
    need(check, row is not None and row["id"] == 110 and row["taskName"] == "友谊赛" and row["taskTarget"] == 11,
         "key 200063", "row 110, a friendly-match task with target 11")


def validate(check, tables_dir):
    rows = check.load(tables_dir, FIELDS, TEXT_FIELDS, "taskId")
    if not rows:
        return
    check.keys(rows, [100001 + n for n in range(47)] + [200001 + n for n in range(63)])
    if len(rows) != 110 or any(row[f] is None for row in rows for f in FIELDS):
        return
    items = tc.other_table(check, tables_dir, "Items", "itemid")
    check_main_line(check, rows[:47])
    check_main_rewards(check, rows[:47], items)
    check_rewards_layout(check, rows)
    check_daily(check, rows[47:])
    check_telling_rows(check, rows)
    for row in rows:
        need(check, row["taskPoint"] in MODULES or row["taskPoint"] == "-1", row,
             "destination must be a module id of the registry or \"-1\"")
        need(check, (row["taskPointDesc"] == "-1") == (row["taskPoint"] == "-1") or row["taskId"] == 100015, row,
             "label and destination are \"-1\" together (100015 alone excepted)")
        need(check, row["taskDetail"] != "taskDetail5.png", row, "taskDetail5.png never occurs")
        need(check, 3 <= len(row["taskName"]) <= 5 and 9 <= len(row["taskDesc"]) <= 20
             and 4 <= len(row["taskTargetDesc"]) <= 9, row,
             "title of 3 to 5 characters, hint of 9 to 20, goal text of 4 to 9")


if __name__ == "__main__":
    sys.exit(tc.run("Taskinfo", validate))
