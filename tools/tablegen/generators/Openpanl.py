"""Writes the share-prompt table: 102 achievements (manager levels, victory
counts and milestones), each once in the three platform blocks, in the
game's row order. The rows say which page call the web edition makes (invite,
brag, challenge or story) and with what title and body.
Usage: Openpanl.py [OUT.tsv]"""

import os

import tsvlib

FIELDS = ["id", "causeId", "causeType", "causeValue", "priority", "platform", "daytimes", "desc", "tiggerValue",
          "type", "tiggerDesc", "desc1", "desc2"]

PLATFORMS = [16777217, 2, 3]
INVITE, BRAG, CHALLENGE, STORY = 1, 2, 3, 4
PRIORITY = {INVITE: 2, BRAG: 1, CHALLENGE: 3, STORY: 4}
TRIGGER_LABEL = {INVITE: "好友邀请", BRAG: "好友炫耀", CHALLENGE: "好友挑战", STORY: "分享"}
BLOCK_ONE_TYPE = {BRAG: "brag", CHALLENGE: "pk"}

TITLE = "Torvane"
SHORT_TITLE = "托凡"  # the game's short name in the victory and sign-in bodies
INVITATION = "，快点跟他一起来玩%s吧。" % TITLE
PLAIN_INVITATION = "，快点跟他一起来玩吧。"
CHINESE = {2: "二", 3: "三", 5: "五", 10: "十", 15: "十五"}

# The two named stars of cause group 11; the catalogue gives their names once it is in the folder.
STARS = [200001, 200004]
STAND_IN_NAMES = {200001: "埃诺维", 200004: "卡伦·维斯塔"}


class Prompt:
    """One achievement as every block holds it."""

    def __init__(self, group, value, trigger, label, title, body, shown=True):
        self.group, self.value, self.trigger = group, value, trigger
        self.label, self.title, self.body = label, title, body
        self.shown = shown  # False: kind and threshold stand only in the texts (-1, -1)


def level_prompts():
    out = {}
    for level in range(5, 75, 5):
        trigger = {5: INVITE, 10: BRAG, 15: CHALLENGE, 20: STORY}.get(level, BRAG)
        title = ("经理等级达到%d级" if level <= 15 else "华丽的%d级") % level
        body = "我的经理等级达到%d级" % level
        if level == 5:
            body += PLAIN_INVITATION
        elif level in (10, 15, 25, 35):
            body += INVITATION
        else:
            body += "。"
        out[level] = Prompt(1, level, trigger, "等级%d" % level, title, body, level not in (5, 10, 15, 25, 35))
    return out


def victory_thresholds():
    return [2, 10, 15, 20, 50] + [100 + 50 * i for i in range(37)] + [2100 + 400 * i for i in range(21)]


def victory_prompts():
    out = {}
    for k, wins in enumerate(victory_thresholds(), start=1):
        label = "第%s场胜利" % CHINESE.get(wins, str(wins)) if k <= 3 else "第%d场胜利" % wins
        if k == 1:
            title, body = "一次胜利", "我又获得了一次胜利。"
        else:
            title = "10场比赛的胜利" if k == 2 else "华丽的%d场胜利" % wins
            body = "我在%s获得了%d场比赛的胜利" % (SHORT_TITLE, wins) + (INVITATION if k == 3 else "。")
        trigger = {1: BRAG, 2: CHALLENGE}.get(k, STORY)
        out[k] = Prompt(5, wins, trigger, label, title, body, k != 3)
    return out


def star_names(tables_dir):
    """The names of the two stars, from the player catalogue when it is present:
    200001 as the catalogue writes it, 200004 in a shorter form."""
    names = dict(STAND_IN_NAMES)
    path = os.path.join(tables_dir, "Playernature.tsv")
    if os.path.exists(path):
        fields, rows = tsvlib.read_table(path)
        for row in rows:
            player = int(row[fields.index("playerid")])
            if player in names:
                names[player] = row[fields.index("name")]
    return {200001: names[200001], 200004: short_name(names[200004])}


def short_name(name):
    """The part after the middle dot, else the last two characters of a longer name."""
    if "·" in name:
        return name.rsplit("·", 1)[1]
    return name[-2:] if len(name) > 2 else name


def milestone_prompts(names):
    streak = {}
    for length in (3, 5, 10, 20, 50, 100, 200):
        word = CHINESE.get(length, str(length))
        trigger = {3: STORY, 5: CHALLENGE, 10: BRAG}.get(length, STORY)
        body = "我获得了%s连胜" % word + (INVITATION if length <= 10 else "。")
        streak[length] = Prompt(6, length, trigger, "首次%s连胜" % word, "华丽的%s连胜" % word, body, length > 10)
    titles = {}
    for count in [1, 3] + list(range(5, 45, 5)):
        label = "首次获得联赛冠军" if count == 1 else "获得%d次联赛冠军" % count
        title = "华丽的三次联赛冠军" if count == 3 else "华丽的联赛冠军"
        times = {1: "一次", 3: "三次"}.get(count, "%d次" % count)
        trigger = {1: BRAG, 3: CHALLENGE}.get(count, STORY)
        titles[count] = Prompt(9, count, trigger, label, title, "我获得了%s联赛冠军。" % times)
    stars = {player: Prompt(11, player, STORY, "获得" + name, "著名球星" + name, "我成功地签约到了国际巨星%s。" % name)
             for player, name in names.items()}
    return {
        "signin": Prompt(3, 2, INVITE, "建队两天后首次登录", "Rallow两天", "我已经在%s玩了两天了。" % SHORT_TITLE),
        "league": Prompt(4, -1, INVITE, "首次加入联赛", "加入联赛", "我觉得%s很好玩" % TITLE + PLAIN_INVITATION, False),
        "streak": streak,
        "orange": Prompt(7, 1, BRAG, "首次签约橙色球员", "称霸全国的橙色球星", "我签下了一名橙色球星，称霸全国指日可待。"),
        "purple": Prompt(8, 2, STORY, "首发全紫色", "华丽的豪华阵容", "我的首发阵容已经是全紫色的豪华阵容了。"),
        "titles": titles,
        "monthly": Prompt(10, 1, BRAG, "首次获得联赛月冠军", "华丽的联赛月冠军", "我获得了一次联赛月冠军。"),
        "stars": stars,
        "rallow": Prompt(12, 6, STORY, "首次兑换Rallow球星", "Rallow球星", "我通过兑换获得了一名Rallow球星。"),
    }


def keyed_prompts(block, names):
    """{causeId: Prompt} of one block (0, 1, 2)."""
    out = {}
    for level, prompt in level_prompts().items():
        out[1000 + 14 * block + level // 5] = prompt
    for k, prompt in victory_prompts().items():
        out[5000 + 63 * block + k] = prompt
    milestones = milestone_prompts(names)
    out[3001 + block] = milestones["signin"]
    out[4001 + block] = milestones["league"]
    streak_order = (3, 5, 10, 20, 50, 100, 200) if block == 0 else (10, 5, 3, 20, 50, 100, 200)
    for n, length in enumerate(streak_order, start=1):
        out[6000 + 7 * block + n] = milestones["streak"][length]
    out[7001 + block] = milestones["orange"]
    out[8002 + block] = milestones["purple"]
    for n, count in enumerate(sorted(milestones["titles"]), start=1):
        out[9000 + 10 * block + n] = milestones["titles"][count]
    out[10001 + block] = milestones["monthly"]
    for n, player in enumerate(STARS):
        out[(11001, 11004, 11006)[block] + n] = milestones["stars"][player]
    out[12001 + block] = milestones["rallow"]
    return out


def spans(*parts):
    """Keys from parts given as single keys or (first, last) runs."""
    out = []
    for part in parts:
        out += list(range(part[0], part[1] + 1)) if isinstance(part, tuple) else [part]
    return out


BLOCK_ORDER = [
    spans(1001, 3001, 4001,
          1002, 5001, 6003, 7001, 9001, 10001, (1005, 1014),
          1003, 5002, 6002, 9002,
          (9003, 9010), 1004, 5003, 6001, 8002, 11001, 11002, 12001, (5004, 5063), (6004, 6007)),
    spans(1015, 3002, 4002,
          1016, 5064, 6008, 7002, 9011, 10002,
          1017, 5065, 6009, 9012,
          1018, 5066, 6010, 8003, 11004, 11005, 12002, (1019, 1028), (9013, 9020), (5067, 5126), (6011, 6014)),
    spans(1029, 3003, 4003,
          1030, 5127, 6015, 7003, 9021, 10003,
          1031, 5128, 6016, 9022,
          1032, 5129, 6017, 8004, 11006, 11007, 12003, (1033, 1042), (9023, 9030), (5130, 5189), (6018, 6021)),
]


def trigger_in(block, prompt):
    # Manager levels 25 to 70 are brags on the first platform and stories on the other two.
    if prompt.group == 1 and prompt.value >= 25 and block > 0:
        return STORY
    return prompt.trigger


def rows(tables_dir):
    names = star_names(tables_dir)
    number = 0
    for block, platform in enumerate(PLATFORMS):
        prompts = keyed_prompts(block, names)
        if sorted(prompts) != sorted(BLOCK_ORDER[block]):
            raise SystemExit("block %d: the row order does not list the block's keys" % (block + 1))
        for key in BLOCK_ORDER[block]:
            prompt = prompts[key]
            trigger = trigger_in(block, prompt)
            number += 1
            kind, value = (prompt.group, prompt.value) if prompt.shown else (-1, -1)
            yield [number, key, kind, value, PRIORITY[trigger], platform, 1, prompt.label, trigger,
                   BLOCK_ONE_TYPE.get(trigger, "a") if block == 0 else "a", TRIGGER_LABEL[trigger],
                   prompt.title, prompt.body]


if __name__ == "__main__":
    tsvlib.write_table(tsvlib.output_path("Openpanl.tsv"), FIELDS, list(rows(tsvlib.TABLES_DIR)))
