"""Checks the share-prompt table: the 306 keys in the game's row order, the
three platform blocks of 102 rows, the triggers with their priorities, labels
and types, blocks 2 and 3 equal row for row, block 1 differing only where the
game says, the -1 rows that are exactly the invitation rows, and every row of
the level, victory-count and milestone groups with its texts.
Usage: Openpanl.py TABLES_DIR"""

import re
import sys

import _tablecheck as tc

FIELDS = ["id", "causeId", "causeType", "causeValue", "priority", "platform", "daytimes", "desc", "tiggerValue",
          "type", "tiggerDesc", "desc1", "desc2"]
TEXT = {"desc", "type", "tiggerDesc", "desc1", "desc2"}
PLATFORMS = [16777217, 2, 3]
PRIORITY = {1: 2, 2: 1, 3: 3, 4: 4}
LABELS = {1: "好友邀请", 2: "好友炫耀", 3: "好友挑战", 4: "分享"}
INVITATIONS = ("，快点跟他一起来玩Torvane吧。", "，快点跟他一起来玩吧。")
# (invites, brags, challenges, stories) per block
TRIGGER_COUNTS = [(3, 16, 4, 79), (3, 6, 4, 89), (3, 6, 4, 89)]


def run(*parts):
    out = []
    for part in parts:
        if isinstance(part, str):
            first, last = (int(v) for v in part.split("-"))
            out += list(range(first, last + 1))
        else:
            out.append(part)
    return out


ROW_ORDER = (
    run(1001, 3001, 4001, 1002, 5001, 6003, 7001, 9001, 10001, "1005-1014", 1003, 5002, 6002, 9002, "9003-9010", 1004,
        5003, 6001, 8002, 11001, 11002, 12001, "5004-5063", "6004-6007")
    + run(1015, 3002, 4002, 1016, 5064, 6008, 7002, 9011, 10002, 1017, 5065, 6009, 9012, 1018, 5066, 6010, 8003,
          11004, 11005, 12002, "1019-1028", "9013-9020", "5067-5126", "6011-6014")
    + run(1029, 3003, 4003, 1030, 5127, 6015, 7003, 9021, 10003, 1031, 5128, 6016, 9022, 1032, 5129, 6017, 8004,
          11006, 11007, 12003, "1033-1042", "9023-9030", "5130-5189", "6018-6021"))

# Row ids the milestone and level tables give: key -> id
GIVEN_IDS = {1001: 1, 1015: 103, 1029: 205, 1002: 4, 1016: 106, 1003: 20, 1017: 112, 1004: 32, 1018: 116, 1005: 10,
             1019: 123, 1014: 19, 1028: 132, 1042: 234, 3001: 2, 3003: 206, 4002: 105, 6001: 34, 6010: 118, 6017: 220,
             6002: 22, 6009: 114, 6003: 6, 6008: 108, 6015: 210, 6004: 99, 6021: 306, 7001: 7, 8002: 35, 8004: 221,
             9001: 8, 9002: 23, 9012: 115, 9003: 24, 9013: 133, 9023: 235, 9010: 31, 10001: 9, 11001: 36, 11004: 120,
             11007: 223, 12001: 38, 12003: 224, 5001: 5, 5002: 21, 5003: 33, 5004: 39, 5063: 98, 5064: 107,
             5066: 117, 5067: 141, 5126: 200, 5127: 209, 5130: 243, 5189: 302}


def group_of(key):
    return key // 1000


def twin_in_block_one(key):
    """The block-1 key of the same achievement as KEY (a block 2 or 3 key)."""
    group, n = divmod(key, 1000)
    if group in (1, 5, 9):
        per_block = {1: 14, 5: 63, 9: 10}[group]
        return group * 1000 + (n - 1) % per_block + 1
    if group == 6:
        place = (n - 1) % 7 + 1
        return 6000 + {1: 3, 2: 2, 3: 1}.get(place, place)  # blocks 2 and 3 number the first streaks 10, 5, 3
    if group == 11:
        return 11001 if n in (4, 6) else 11002
    return group * 1000 + (2 if group == 8 else 1)


def manager_level(key):
    group, n = divmod(key, 1000)
    return 5 * ((n - 1) % 14 + 1) if group == 1 else None


def victory_threshold(k):
    if k <= 5:
        return [2, 10, 15, 20, 50][k - 1]
    return 100 + 50 * (k - 6) if k <= 42 else 2100 + 400 * (k - 43)


def validate(check, tables_dir):
    rows = check.load(tables_dir, FIELDS, TEXT, "causeId")
    if not rows:
        return
    check.keys(rows, ROW_ORDER)
    keyed = tc.by_key(rows)
    counts = [[0, 0, 0, 0] for _ in PLATFORMS]
    for row in rows:
        block = (row.number - 1) // 102
        if block > 2:
            continue
        trigger = row["tiggerValue"]
        check.expect(row, "platform", PLATFORMS[block], "the platform of block %d" % (block + 1))
        check.expect(row, "daytimes", 1, "every row")
        if trigger not in PRIORITY:
            check.fail(row.where(), "tiggerValue %s is not 1 to 4" % trigger)
            continue
        counts[block][trigger - 1] += 1
        check.expect(row, "priority", PRIORITY[trigger], "the priority of trigger %d" % trigger)
        check.expect(row, "tiggerDesc", LABELS[trigger], "the label of trigger %d" % trigger)
        check.expect(row, "type", {2: "brag", 3: "pk"}.get(trigger, "a") if block == 0 else "a",
                     "the type of trigger %d in block %d" % (trigger, block + 1))
        check_texts(check, row)
        if block > 0 and row.key is not None:
            check_twin(check, row, keyed.get(str(twin_in_block_one(int(row.key)))))
    for block, found in enumerate(counts):
        if tuple(found) != TRIGGER_COUNTS[block]:
            check.fail("block %d" % (block + 1), "holds %s invites, brags, challenges and stories, not %s"
                       % (tuple(found), TRIGGER_COUNTS[block]))
    for key, row_id in GIVEN_IDS.items():
        if str(key) in keyed:
            check.expect(keyed[str(key)], "id", row_id, "the row order")
    check_blocks_two_and_three(check, rows)
    check_levels(check, keyed)
    check_victories(check, keyed)
    check_milestones(check, tables_dir, keyed)


def check_texts(check, row):
    invited = row["desc2"].endswith(INVITATIONS)
    hidden = row["causeType"] == -1
    if hidden != (row["causeValue"] == -1) or hidden != invited:
        check.fail(row.where(), "causeType %s, causeValue %s and a body %s the invitation: -1 and -1 go with it"
                   % (row["causeType"], row["causeValue"], "ending in" if invited else "without"))
    if not hidden:
        check.expect(row, "causeType", group_of(int(row.key)), "the cause group")
    for field, (low, high) in (("desc", (3, 12)), ("desc1", (4, 11)), ("desc2", (9, 33))):
        text = row[field]
        if not low <= len(text) <= high or " " in text:
            check.fail(row.where(), "%s %r is not %d to %d characters without spaces" % (field, text, low, high),
                       kind="length:" + field)
    if not row["desc2"].endswith("。"):
        check.fail(row.where(), "desc2 does not end with 。")


def check_twin(check, row, twin):
    """Blocks 2 and 3 hold block 1's achievement with the same columns, but for
    the triggers of manager levels 25 to 70, which are stories there."""
    if twin is None:
        check.fail(row.where(), "has no twin in block 1")
        return
    level = manager_level(int(row.key))
    late_level = level is not None and level >= 25
    fields = ("causeType", "causeValue", "desc", "desc1", "desc2")
    if not late_level:
        fields += ("tiggerValue", "priority", "tiggerDesc")
    for field in fields:
        check.expect(row, field, twin[field], "its block-1 twin %s" % twin.key)
    if late_level:
        check.expect(row, "tiggerValue", 4, "manager levels 25 to 70 outside block 1")


def check_blocks_two_and_three(check, rows):
    """Row 102 + i and row 204 + i agree in every column but id, causeId and platform."""
    for second, third in zip(rows[102:204], rows[204:306]):
        for field in FIELDS:
            if field not in ("id", "causeId", "platform") and second[field] != third[field]:
                check.fail(third.where(), "%s differs from row %d of block 2" % (field, second.number),
                           kind="block-3")


def check_levels(check, keyed):
    for block in range(3):
        for level in range(5, 75, 5):
            row = keyed.get(str(1000 + 14 * block + level // 5))
            if row is None:
                continue
            hidden = level in (5, 10, 15, 25, 35)
            check.expect(row, "causeValue", -1 if hidden else level, "the level table")
            check.expect(row, "desc", "等级%d" % level, "the level label")
            check.expect(row, "desc1", ("经理等级达到%d级" if level <= 15 else "华丽的%d级") % level, "the level title")
            ending = INVITATIONS[1] if level == 5 else INVITATIONS[0] if hidden else "。"
            check.expect(row, "desc2", "我的经理等级达到%d级%s" % (level, ending), "the level body")
            trigger = {5: 1, 10: 2, 15: 3, 20: 4}.get(level, 2 if block == 0 else 4)
            check.expect(row, "tiggerValue", trigger, "the level table")


def check_victories(check, keyed):
    for block in range(3):
        for k in range(1, 64):
            row = keyed.get(str(5000 + 63 * block + k))
            if row is None:
                continue
            wins = victory_threshold(k)
            check.expect(row, "causeValue", -1 if k == 3 else wins, "the victory ladder")
            check.expect(row, "tiggerValue", {1: 2, 2: 3}.get(k, 4), "the victory triggers")
            title = {1: "一次胜利", 2: "10场比赛的胜利"}.get(k, "华丽的%d场胜利" % wins)
            check.expect(row, "desc1", title, "the victory title")
            body = row["desc2"]
            if k == 1:
                check.expect(row, "desc2", "我又获得了一次胜利。", "the first victory body")
            elif "%d场比赛的胜利" % wins not in body or ("Torvane" in body) != (k == 3):
                check.fail(row.where(), "desc2 %r does not state %d wins (with the full title only at 15)"
                           % (body, wins), kind="victory-body")
            if k >= 4:
                check.expect(row, "desc", "第%d场胜利" % wins, "the victory label")


def check_milestones(check, tables_dir, keyed):
    # key -> (causeValue, tiggerValue, title)
    given = {3001: (2, 1, None), 4001: (-1, 1, "加入联赛"), 6001: (-1, 4, "华丽的三连胜"), 6002: (-1, 3, "华丽的五连胜"),
             6003: (-1, 2, "华丽的十连胜"), 6004: (20, 4, "华丽的20连胜"), 6005: (50, 4, "华丽的50连胜"),
             6006: (100, 4, "华丽的100连胜"), 6007: (200, 4, "华丽的200连胜"), 7001: (1, 2, None),
             8002: (2, 4, "华丽的豪华阵容"), 9001: (1, 2, "华丽的联赛冠军"), 9002: (3, 3, "华丽的三次联赛冠军"),
             10001: (1, 2, "华丽的联赛月冠军"), 11001: (200001, 4, None), 11002: (200004, 4, None),
             12001: (6, 4, "Rallow球星")}
    for n, titles in enumerate(range(5, 45, 5), start=3):
        given[9000 + n] = (titles, 4, "华丽的联赛冠军")
    for key, (value, trigger, title) in given.items():
        row = keyed.get(str(key))
        if row is None:
            continue
        check.expect(row, "causeValue", value, "the milestone table")
        check.expect(row, "tiggerValue", trigger, "the milestone table")
        if title is not None:
            check.expect(row, "desc1", title, "the milestone title")
    for key in (3001, 12001):
        if str(key) in keyed and not keyed[str(key)]["desc1"].startswith("Rallow"):
            check.fail(keyed[str(key)].where(), "the title does not begin with the product word Rallow")
    players = tc.other_table(check, tables_dir, "Playernature", "playerid")
    for key in (11001, 11002):
        row = keyed.get(str(key))
        if row is None:
            continue
        name = row["desc1"][len("著名球星"):]
        if not row["desc1"].startswith("著名球星") or row["desc"] != "获得" + name or \
                row["desc2"] != "我成功地签约到了国际巨星%s。" % name:
            check.fail(row.where(), "the label, title and body do not name one star alike")
        if players is not None:
            player = players.get(str(row["causeValue"]))
            if player is None or player.get("worth") != "4":
                check.fail(row.where(), "star %s is not a grade-4 player of the catalogue" % row["causeValue"])
            elif key == 11001 and player.get("name") != name or key == 11002 and not (
                    name != player.get("name") and name in player.get("name", "")):
                check.fail(row.where(), "names the star %r; the catalogue has %r" % (name, player.get("name")))
    for row in keyed.values():
        if re.search(r"[A-Za-z]", row["desc2"]) and not re.search(r"Torvane|Rallow", row["desc2"]) \
                and group_of(int(row.key)) != 11:
            check.fail(row.where(), "desc2 holds Latin letters that are no name of the game")


if __name__ == "__main__":
    sys.exit(tc.run("Openpanl", validate))
