"""The closing pass over all the static tables: every id that one table names
resolves in the table it points into, and every picture name the tables
carry is in the picture list that the placeholder art is drawn from.

    python3 closing_pass.py TABLES_DIR --art-list LIST [--names NAMES] [--write]

LIST is the committed list of the pictures the tables need, in the art
list's directive form ("picture PATH W H"); the pass fails when it is stale,
and --write rewrites it. NAMES is the placeholder-art name list; where it is
given and exists, every picture of LIST must be in it. Prints one line per
fault ("<table> <key>: <rule>: ..."); exit 1 on any."""

import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "generators"))
import schema  # noqa: E402
import tsvlib  # noqa: E402

# The served root's resource folder, as the art list writes its loose pictures.
RESOURCE_ROOT = "assets/"
NO_ITEM = {"", "0", "-1"}
# Reward slots whose ids 1 to 4 stand for funds, experience, prestige and gold, not for items.
CURRENCY_CODES = {"1", "2", "3", "4"}


class Tables:
    def __init__(self, folder):
        self.rows = {}
        for name in schema.TABLES:
            path = os.path.join(folder, name + ".tsv")
            if os.path.exists(path):
                fields, cells = tsvlib.read_table(path)
                self.rows[name] = [dict(zip(fields, c)) for c in cells]
        self.faults = []

    def keys(self, table, field):
        return {r[field] for r in self.rows.get(table, [])}

    def has(self, *tables):
        return all(t in self.rows for t in tables)

    def fault(self, table, row, key_field, rule, detail):
        self.faults.append("%s %s: %s: %s" % (table, row.get(key_field, "?"), rule, detail))

    def refer(self, table, key_field, fields, target, target_field, skip=NO_ITEM, rule=None):
        """Each cell of FIELDS in TABLE that is not in SKIP names a row of TARGET by TARGET_FIELD."""
        if not self.has(table, target):
            return
        known = self.keys(target, target_field)
        for row in self.rows[table]:
            for f in fields:
                v = row.get(f, "")
                if v not in skip and v not in known:
                    self.fault(table, row, key_field, rule or "%s names a %s row" % (f, target),
                               "%s %s is no %s of %s" % (f, v, target_field, target))


def slots(prefix, count, suffix=""):
    return ["%s%d%s" % (prefix, n, suffix) for n in range(1, count + 1)]


def check_ids(t):
    items = ("Items", "itemid")
    currency = NO_ITEM | CURRENCY_CODES
    # Rewards and costs that name items.
    t.refer("Taskinfo", "taskId", slots("rewardItem", 8), *items, skip=currency)
    t.refer("Taskinfo", "taskId", ["frontTaskid"], "Taskinfo", "taskId")
    t.refer("Activityreward", "actid", ["rewardItem1", "rewardItem2", "rewareItem3"], *items)
    t.refer("Invitereward", "rewardid", slots("itemid", 4), *items)
    t.refer("Loginreword", "signinnumber", ["goodsid1", "goodsid2"], *items)
    t.refer("Leaguestart", "level", slots("itemsid", 5), *items)
    for table, key in (("Leaguereword", "level"), ("Pvprankreward", "pvprankid"), ("Pvpcuprankreward", "pvprankid"),
                       ("Pvpcupweekreward", "pvpmonthmin"), ("Pvpmonthreward", "pvpmonthmin")):
        t.refer(table, key, slots("item", 7), *items, skip=currency)
    t.refer("Glimra", "clientId", ["rewardItem%d" % n for n in range(3, 7)], *items)
    t.refer("Vipview", "vipid", ["item"], *items)
    t.refer("Tactics", "chengxuId", ["consumeID"], *items)
    t.refer("Formationstrengkezhi", "chengxuId", ["useCoin1"], *items, rule="a counter-study book is an item")
    t.refer("Convertplayer", "playerId", ["itemId"], *items)
    # Formations and their studies.
    t.refer("Formationstreng", "chengxuId", ["formationId"], "Formationsite", "formationid")
    t.refer("Formationstrengkezhi", "chengxuId", ["formationkezhiId"], "Kezhidesc", "formationkezhiId")
    t.refer("Lineupsite", "formationid", ["formationid"], "Formationsite", "formationid")
    # Players: creation choices, exchange cards, share prompts, star cards.
    t.refer("Create", "teamId", ["starId"], "Playernature", "playerid", rule="a creation choice's star is a player")
    t.refer("Convertplayer", "playerId", ["playerId"], "Playernature", "playerid")
    t.refer("Convertplayer", "playerId", ["commonPlayerId"], "Playernature", "zuid")
    if t.has("Openpanl", "Playernature"):
        players = t.keys("Playernature", "playerid")
        for row in t.rows["Openpanl"]:
            if row["causeType"] == "11" and row["causeValue"] not in players:
                t.fault("Openpanl", row, "causeId", "a star prompt names a player", "causeValue %s" % row["causeValue"])
    # Buffs the special buffs and the buff cards name.
    t.refer("Teshubuff", "buffid", ["buffid"], "Buffs", "buffid", rule="a special buff has its buff row")
    check_item_values(t)
    check_special_buffs(t)


def check_item_values(t):
    """The item verbs' values: packs name items, buff cards buffs, star cards players."""
    if not t.has("Items"):
        return
    items = t.keys("Items", "itemid")
    buffs = t.keys("Buffs", "buffid") if t.has("Buffs") else None
    players = t.keys("Playernature", "playerid") if t.has("Playernature") else None
    for row in t.rows["Items"]:
        verb, value = row["itemUseMethod"], row["itemUseValue"]
        if verb in ("addItem", "addpackage"):
            for pair in value.rstrip(",").split(","):
                item = pair.split(":")[0]
                if item not in items:
                    t.fault("Items", row, "itemid", "a pack names items", "%s is no item" % item)
        elif verb == "addBuff" and buffs is not None and value not in buffs:
            t.fault("Items", row, "itemid", "a buff card names a buff", "%s is no buff" % value)
        elif verb == "addstar" and players is not None:
            for player in value.split(";"):
                if player not in players:
                    t.fault("Items", row, "itemid", "a star card names players", "%s is no player" % player)


def check_special_buffs(t):
    """Special buffs count the starters' clubs and nations: each club and nation id
    of the players has its special-buff rows and each special-buff row's id is carried."""
    if not t.has("Teshubuff", "Playernature"):
        return
    clubs = {r["julebuid"] for r in t.rows["Playernature"]} - {"-1"}
    nations = {r["guojiaid"] for r in t.rows["Playernature"]}
    texts = {}
    for r in t.rows["Playernature"]:
        texts.setdefault(("nation", r["guojiaid"]), set()).add(r["location"])
        texts.setdefault(("club", r["julebuid"]), set()).add(r["nowteam"])
    for row in t.rows["Teshubuff"]:
        if row["showid"] == "1":
            n = row["countryid"]
            if n not in nations:
                t.fault("Teshubuff", row, "buffid", "a nation buff's nation has players", "countryid %s" % n)
            elif n != "110" and row["country"] not in texts[("nation", n)]:
                t.fault("Teshubuff", row, "buffid", "a nation buff names its players' nation",
                        "%s is not the nation text of %s" % (row["country"], n))
        else:
            c = row["teamid"]
            if c not in clubs:
                t.fault("Teshubuff", row, "buffid", "a club buff's club has players", "teamid %s" % c)
            elif row["team"] != "a" and row["team"] not in texts[("club", c)]:
                t.fault("Teshubuff", row, "buffid", "a club buff names its players' club",
                        "%s is not a club text of %s" % (row["team"], c))
    counted = {r["countryid"] for r in t.rows["Teshubuff"] if r["showid"] == "1"}
    for n in sorted(nations - counted):
        t.faults.append("Playernature: nation %s: players carry it, no special buff answers to it" % n)
    counted = {r["teamid"] for r in t.rows["Teshubuff"] if r["showid"] != "1"}
    for c in sorted(clubs - counted):
        t.faults.append("Playernature: club %s: players carry it, no special buff answers to it" % c)


# ---- pictures -------------------------------------------------------------------------------------

# (table, field, folder under the resource path, suffix added to the cell, width, height)
PICTURES = [
    ("Playernature", "pic", "playerImg/", "", 100, 100),
    ("Playernature", "pic1", "playerImg/", "", 100, 100),
    ("Playernature", "nationalityicon", "guoqi/", "", 32, 24),
    ("Items", "icon", "items/", "", 60, 60),
    ("Buffs", "icon", "buffIco/", "", 40, 40),
    ("Teshubuff", "buffpic", "teshuBuff/", "", 40, 40),
    ("Teshubuff", "pic2", "items/", "", 60, 60),
    ("Create", "teamLogo", "create/", "", 277, 310),
    ("Create", "jerseyLogo", "create/", "", 323, 239),
    ("Create", "starLogo", "create/", "", 299, 316),
    ("Formationsite", "icon", "formations/", "", 100, 136),
    ("Formationstreng", "logo", "formations/", "", 100, 136),
    ("Kezhidesc", "logo", "UI/zhenxingkezhi/", "", 100, 136),
    ("Tactics", "logo", "UI/tactics/", "", 60, 60),
    ("Sponsor", "icon", "sponsor/", "", 80, 80),
    ("Building", "pic", "building/", ".png", 200, 200),
    ("Activitytask", "tasklogo", "UI/liveness/", "", 40, 40),
    ("Loginreword", "icon1", "loginAward/", "", 60, 60),
    ("Loginreword", "icon2", "loginAward/", "", 60, 60),
    ("Taskinfo", "taskImage", "task/", "", 60, 60),
] + [("Glimra", "rewardImg%d" % n, "glimraItems/", "", 60, 60) for n in range(1, 7)]


def needed_pictures(t):
    """{path under the resource path: (width, height)} of every picture the tables name."""
    need = {}
    for table, field, folder, suffix, w, h in PICTURES:
        for row in t.rows.get(table, []):
            name = row.get(field, "")
            if name in ("", "a", "-1"):
                continue
            need[folder + name + suffix] = (w, h)
            if table == "Taskinfo" and row.get("taskType") != "1":
                # Missions other than the main line draw the name ending in "s.png".
                need[folder + name[:-4] + "s.png"] = (w, h)
    if "Taskinfo" in t.rows:
        for n in range(1, 5):
            need["task/icon/%d.png" % n] = (40, 40)
    return need


def art_list_text(need):
    lines = ["# The pictures the static tables name, by folder under the resource path.",
             "# Written by tools/tablegen/closing_pass.py --write; the closing pass fails when it is stale."]
    folder = None
    for path in sorted(need):
        top = path.rsplit("/", 1)[0]
        if top != folder:
            lines.append("")
            lines.append("# %s/" % top)
            folder = top
        w, h = need[path]
        lines.append("picture %s%s %d %d" % (RESOURCE_ROOT, path, w, h))
    return "\n".join(lines) + "\n"


def expand(name):
    m = re.search(r"\{(\d+)\.\.(\d+)\}", name)
    if not m:
        return [name]
    out = []
    for n in range(int(m.group(1)), int(m.group(2)) + 1):
        out += expand(name[:m.start()] + str(n) + name[m.end():])
    return out


def art_names(path):
    """Loose picture paths of the placeholder-art list."""
    names = set()
    with open(path, encoding="utf-8") as src:
        for line in src:
            parts = line.split()
            if len(parts) >= 2 and parts[0] == "picture":
                names.update(expand(parts[1]))
    return names


def check_pictures(t, list_path, names_path, write):
    text = art_list_text(needed_pictures(t))
    if write:
        with open(list_path, "w", encoding="utf-8", newline="\n") as out:
            out.write(text)
    else:
        try:
            with open(list_path, encoding="utf-8") as src:
                old = src.read()
        except OSError:
            old = None
        if old != text:
            t.faults.append("%s: picture list: stale; run closing_pass.py TABLES_DIR --art-list %s --write" % (
                list_path, list_path))
    if names_path and os.path.exists(names_path):
        have = art_names(names_path)
        for line in text.splitlines():
            if line.startswith("picture ") and line.split()[1] not in have:
                t.faults.append("%s: placeholder art: no picture %s" % (names_path, line.split()[1]))


def main(argv):
    args = argv[1:]
    write = "--write" in args
    opts = {}
    rest = []
    i = 0
    while i < len(args):
        if args[i] in ("--art-list", "--names") and i + 1 < len(args):
            opts[args[i]] = args[i + 1]
            i += 2
        elif args[i] == "--write":
            i += 1
        else:
            rest.append(args[i])
            i += 1
    if len(rest) != 1 or "--art-list" not in opts:
        sys.stderr.write("usage: closing_pass.py TABLES_DIR --art-list LIST [--names NAMES] [--write]\n")
        return 2
    t = Tables(rest[0])
    missing = [n for n in schema.TABLES if n not in t.rows]
    for n in missing:
        t.faults.append("%s: table file: missing" % n)
    check_ids(t)
    check_pictures(t, opts["--art-list"], opts.get("--names"), write)
    for line in t.faults:
        print(line)
    return 1 if t.faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
