"""Names that the item, buff and special-buff tables take from elsewhere: the
nations and clubs of the shared content list, the picture stems of the clubs'
short names, and the players that the star cards name."""

import os
import sys

import tsvlib  # noqa: E402

sys.path.insert(0, tsvlib.CONTENT_DIR)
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

# The player catalogue, whose names the star cards carry.
PLAYER_TABLE = os.path.join(tsvlib.TABLES_DIR, "Playernature.tsv")
_players = None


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
    """The catalogue name of PLAYER_ID."""
    global _players
    if _players is None:
        fields, rows = tsvlib.read_table(PLAYER_TABLE)
        key, name = fields.index("playerid"), fields.index("name")
        _players = {int(row[key]): row[name] for row in rows}
    return _players[player_id]
