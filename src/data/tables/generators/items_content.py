"""Names that the item, buff and special-buff tables take from elsewhere: the
nations and clubs of the shared content list, the picture stems of the clubs'
short names, and the players that the star cards name."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content"))
import content  # noqa: E402

# Pinyin of each buff club's short name: the stem of its two buff pictures.
# Each is the head of the club's full pinyin in the content list.
SHORT_STEMS = {
    201: "fener", 202: "maina", 203: "puna", 204: "neilun", 205: "qingshan", 206: "weiduo",
    207: "yangang", 208: "bisi", 209: "sanger", 210: "daer", 211: "aiwei", 212: "hanmo",
    213: "wute", 214: "boduo", 215: "luwei", 216: "zemo", 217: "nada", 218: "wangla", 219: "langluo",
}
# Clubs whose buff texts give the full name rather than the short one.
FULL_NAME_CLUBS = {201, 202, 203, 210, 211, 214, 219}
# The club whose picture stem is the pinyin of its full name.
FULL_STEM_CLUB = 210

# Players named by the star cards, until the player catalogue provides them.
PLAYERS = {
    200001: "埃诺维", 200003: "萨普林", 200027: "科达隆", 200040: "贝蒂诺", 200004: "马洛索",
    201020: "奥兰迪", 201022: "卡莫尼", 202020: "费洛特", 202022: "哈维克", 202078: "维斯塔罗",
    400035: "Rallow基洛曼", 400045: "Rallow塔维恩",
}


def nations():
    """The nine nations with buffs of their own (101-109 but 103 in the special
    buffs), keyed by nation id: (name, pinyin)."""
    return {e["id"]: (e["name"], e["pinyin"]) for e in content.entries("nation") if e["id"] <= 109}


def buff_clubs():
    """The nineteen buff clubs 201-219 in id order: (id, full name, short name,
    text name, picture stem)."""
    clubs = []
    for e in content.entries("club"):
        cid = e["id"]
        if not 201 <= cid <= 219:
            continue
        stem = e["pinyin"] if cid == FULL_STEM_CLUB else SHORT_STEMS[cid]
        if not e["pinyin"].startswith(SHORT_STEMS[cid]):
            raise ValueError("club %d: stem %r is not the head of %r" % (cid, SHORT_STEMS[cid], e["pinyin"]))
        text_name = e["name"] if cid in FULL_NAME_CLUBS else e["short"]
        clubs.append((cid, e["name"], e["short"], text_name, stem))
    if len(clubs) != 19:
        raise ValueError("the content list must hold clubs 201-219")
    return clubs


def badges():
    """The 77 badge clubs in badge-id order: (badge id, name in the item name,
    name in the description, picture stem)."""
    rows = [(e["id"], e["short"], e["name"], e["pinyin"]) for e in content.entries("badge")]
    if [r[0] for r in rows] != list(range(10001, 10078)):
        raise ValueError("the content list must hold badges 10001-10077")
    return rows


def player(player_id):
    return PLAYERS[player_id]
