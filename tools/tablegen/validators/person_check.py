"""Player-table rules of the person columns (names, pictures, height and
birth, clubs and nations) and of the level and prestige columns, in the
validator's three tiers: REP.fail for hard rules, REP.count for stated
counts, REP.stat for the statistics that are only reported."""

import calendar
import os
import re
import statistics
import sys

_HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, _HERE)
from players_check import ATTRS, tsvlib  # noqa: E402

sys.path.insert(0, tsvlib.CONTENT_DIR)
import content  # noqa: E402

DOT = "\u00b7"
PRODUCT = "Rallow"
PLACEHOLDER = (180, "1990-01-01")

NAME_LENGTHS = {1: 1, 2: 160, 3: 373, 4: 289, 5: 147, 6: 115, 7: 49, 8: 7, 9: 2}
PRODUCT_LENGTHS = {2: 36, 3: 50, 4: 30, 5: 10, 6: 5, 7: 1}
PICTURE_DIGITS = {2: 13, 3: 13, 4: 59, 5: 47, 6: 359, 7: 584, 8: 194, 10: 1}
PICTURE_SHARES = {1: 963, 2: 105, 3: 26, 4: 6}
Z_ROWS = {202080, 202081, 202082}
SHORT_PREMIUMS = {400011: "nickname", 400036: "nickname", 400037: "nickname", 400044: "nickname",
                  400052: "nickname", 400013: "undotted", 400114: "undotted"}
LONE_NAMESAKE, LONE_GROUP = (200764, 202069), 10016
PAIRS_WITHOUT_GROUP = {(200381, 200973), (200628, 200895), (200717, 200953), (200781, 200867)}
# Picture groups that hold a family-4 row: the kinds of rows sharing the picture.
PREMIUM_PICTURE_GROUPS = {
    ("base4", "f4"): 38, ("base6", "f4"): 33, ("base5", "f4"): 16, ("g1", "base6", "f4"): 11,
    ("g2", "base6", "f4"): 6, ("g3", "base6", "f4"): 1, ("base4", "f3", "f4"): 7, ("g2", "base6", "f3", "f4"): 3,
    ("g1", "base6", "f3", "f4"): 2, ("g3", "base6", "f3", "f4"): 1, ("f1", "base6", "f4"): 1,
}
PROFILE_RANGES = {"family 1": ((166, 190), (1971, 1988)), "family 2, grade 1": ((163, 202), (1972, 1994)),
                  "family 2, grade 2": ((165, 196), (1968, 1993)), "family 2, grade 3": ((168, 200), (1973, 1993)),
                  "family 2, grade 4": ((168, 198), (1978, 1993)), "family 3": ((168, 194), (1979, 1991))}

CLUB_MATRIX = {
    201: [0, 0, 0, 19], 202: [1, 2, 3, 13], 203: [3, 0, 12, 4], 204: [2, 7, 10, 0], 205: [4, 5, 5, 12],
    206: [4, 5, 6, 9], 207: [5, 3, 3, 10], 208: [2, 3, 6, 14], 209: [5, 3, 4, 13], 210: [5, 6, 6, 10],
    211: [1, 4, 9, 4], 212: [6, 4, 11, 9], 213: [3, 8, 7, 3], 214: [3, 2, 4, 14], 215: [2, 10, 7, 0],
    216: [1, 6, 3, 11], 217: [3, 6, 10, 0], 218: [2, 11, 5, 2], 219: [3, 5, 12, 6],
}
NATION_COLUMNS = ["family 1", "grade 1", "grade 2", "grade 3", "grade 4", "grade 5", "grade 6", "family 3", "family 4"]
NATION_MATRIX = {
    101: [0, 17, 16, 17, 20, 8, 9, 0, 13], 102: [1, 16, 17, 15, 33, 3, 4, 0, 12],
    104: [2, 18, 15, 17, 11, 9, 12, 0, 14], 105: [1, 17, 26, 21, 16, 7, 12, 0, 14],
    106: [0, 12, 10, 12, 13, 8, 9, 0, 13], 107: [0, 7, 9, 4, 8, 7, 9, 0, 15],
    108: [0, 8, 20, 14, 21, 8, 5, 0, 12], 109: [4, 73, 34, 19, 19, 10, 8, 0, 12],
    110: [3, 163, 116, 67, 54, 15, 14, 13, 14],
}
GRADE5_PRESTIGE = {76: 40000, 77: 40000, 78: 50000, 79: 60000, 80: 70000, 81: 70000, 82: 70000, 83: 80000,
                   84: 80000, 85: 80000, 86: 80000, 87: 100000, 88: 100000, 89: 100000, 90: 100000}
GRADE5_LEVEL_ROWS = {76: 4, 77: 5, 78: 4, 79: 6, 80: 4, 81: 6, 82: 6, 83: 5, 84: 6, 85: 5, 86: 6, 87: 4, 88: 4,
                     89: 5, 90: 5}
PRESTIGE_ROWS = {-1: 986, 40000: 9, 50000: 4, 60000: 6, 70000: 16, 80000: 22, 100000: 18, 300000: 214}


def family(key):
    return key // 100000


def who(row):
    return "player %d" % row["playerid"]


def kind(row):
    fam, g = family(row["playerid"]), row["worth"]
    if fam in (1, 3, 4):
        return "family %d" % fam
    return "family 2, grade %d" % g


def quartiles(values):
    q = statistics.quantiles(values, n=4, method="inclusive")
    return "%g/%g/%g" % tuple(q)


def in_first_series(key):
    return 400001 <= key <= 400057 or key == 400120


# ---- names ----------------------------------------------------------------------------------------

def tally(rep, rule, what, got, want):
    """A stated count: fails when it differs, and is printed with the statistics."""
    rep.count(rule, what, got, want)
    rep.stat("%s: %s: %s%s" % (rule, what, got, "" if got == want else " (stated %s)" % (want,)))


def name_rule(row):
    """The broken name rule of ROW, or None."""
    name, fam = row["name"], family(row["playerid"])
    if fam in (3, 4):
        if not name.startswith(PRODUCT):
            return "a family-%d name begins with %s" % (fam, PRODUCT)
        name = name[len(PRODUCT):]
        if not 2 <= len(name) <= 7:
            return "2 to 7 characters behind %s" % PRODUCT
        if re.match(r"[A-Z]", name):
            name = name[1:]
    elif PRODUCT in name:
        return "only families 3 and 4 carry %s" % PRODUCT
    elif not 1 <= len(name) <= 9:
        return "1 to 9 characters"
    if any(ord(ch) > 0xFFFF for ch in name):
        return "characters outside the Basic Multilingual Plane"
    if name.count(DOT) > 1 or name.startswith(DOT) or name.endswith(DOT):
        return "at most one middle dot, never first or last"
    if not re.fullmatch(r"([A-Z]{1,2}%s)?[\u4e00-\u9fff%s]+" % (DOT, DOT), name):
        return "ideographs, a middle dot, and Latin letters only as an initial before the dot"
    return None


def check_names(rows, by_key, rep):
    for r in rows:
        broken = name_rule(r)
        if broken:
            rep.fail(who(r), "name characters", "%r: %s" % (r["name"], broken))
    lengths12, lengths_r = {}, {}
    for r in rows:
        fam = family(r["playerid"])
        if fam <= 2:
            lengths12[len(r["name"])] = lengths12.get(len(r["name"]), 0) + 1
        else:
            n = len(r["name"]) - len(PRODUCT)
            lengths_r[n] = lengths_r.get(n, 0) + 1
    tally(rep, "name lengths", "family 1 and 2 rows by name length", dict(sorted(lengths12.items())), NAME_LENGTHS)
    tally(rep, "name lengths", "family 3 and 4 rows by length behind the product word",
              dict(sorted(lengths_r.items())), PRODUCT_LENGTHS)
    dotted = sum(1 for r in rows if DOT in r["name"])
    latin = [r for r in rows if re.search(r"[A-Za-z]", r["name"][len(PRODUCT):] if family(r["playerid"]) >= 3 else r["name"])]
    initials = sum(1 for r in latin if re.search(r"[A-Z]%s" % DOT, r["name"]))
    tally(rep, "name marks", "rows with a middle dot", dotted, 216)
    tally(rep, "name marks", "rows with Latin letters", len(latin), 25)
    tally(rep, "name marks", "rows with a Latin initial before the dot", initials, 24)
    behind = [r for r in latin if family(r["playerid"]) == 4 and re.match(r"[A-Z][^%s]" % DOT, r["name"][len(PRODUCT):])]
    tally(rep, "name marks", "family-4 rows with a capital behind the product word", len(behind), 1)
    holders = {}
    for r in rows:
        holders.setdefault(r["name"], []).append(r)
    pairs = [rs for rs in holders.values() if len(rs) == 2]
    same = [rs for rs in pairs if rs[0]["pic"] == rs[1]["pic"]]
    tally(rep, "shared names", "names held by more than two rows", sum(1 for rs in holders.values() if len(rs) > 2), 0)
    tally(rep, "shared names", "names held by two rows", len(pairs), 62)
    tally(rep, "shared names", "pairs that show one person", len(same), 52)
    kinds = {}
    for a, b in same:
        ka = sorted((family(a["playerid"]), 6 if a["worth"] == 6 else 0) for a in (a, b))
        kinds[str(ka)] = kinds.get(str(ka), 0) + 1
    rep.stat("names held by two rows of one person, by (family, grade 6) pair: %s (stated 36 family-2 with grade 6, "
             "3 family-1 with grade 6, 13 family-3 with family-4)" % dict(sorted(kinds.items())))


# ---- pictures -------------------------------------------------------------------------------------

def picture_groups(rows):
    groups = {}
    for r in rows:
        groups.setdefault(r["pic"], []).append(r)
    return groups


def member_word(row, premium_pic):
    fam, g = family(row["playerid"]), row["worth"]
    if fam in (1, 3, 4):
        return "f%d" % fam
    if premium_pic and g >= 4:
        return "base%d" % g
    return "g%d" % g


def check_pictures(rows, by_key, rep):
    groups = picture_groups(rows)
    digits = {}
    for r in rows:
        m = re.fullmatch(r"([1-9][0-9]*)\.png", r["pic"])
        if m:
            digits[len(m.group(1))] = digits.get(len(m.group(1)), 0) + 1
        elif re.fullmatch(r"z[0-9]{6}\.png", r["pic"]):
            if r["playerid"] not in Z_ROWS and not (family(r["playerid"]) == 4 and any(
                    o["playerid"] in Z_ROWS for o in groups[r["pic"]])):
                rep.fail(who(r), "picture name", "only 202080 to 202082 and their premium rows take the z form")
        else:
            rep.fail(who(r), "picture name", "%r is no number without a leading zero" % r["pic"])
    tally(rep, "picture names", "rows by digits of the picture number", dict(sorted(digits.items())), PICTURE_DIGITS)
    zpics = {r["pic"] for r in rows if r["pic"].startswith("z")}
    tally(rep, "picture names", "z-form pictures", len(zpics), 3)
    tally(rep, "picture names", "rows with a z-form picture", sum(1 for r in rows if r["pic"] in zpics), 5)
    tally(rep, "picture sharing", "distinct pictures", len(groups), 1100)
    shares = {}
    for rs in groups.values():
        shares[len(rs)] = shares.get(len(rs), 0) + 1
    tally(rep, "picture sharing", "pictures by rows sharing them", dict(sorted(shares.items())), PICTURE_SHARES)
    compositions = {}
    base_grades = {}
    for pic, rs in groups.items():
        fams = [family(r["playerid"]) for r in rs]
        if fams.count(4) > 1 or fams.count(3) > 1:
            rep.fail("picture %s" % pic, "one person per picture", "more than one family-4 or family-3 row")
        if len(rs) > 1:
            check_shared_picture(rs, rep)
        prem = [r for r in rs if family(r["playerid"]) == 4]
        if prem:
            bases = [r for r in rs if family(r["playerid"]) == 2 and r["worth"] >= 4]
            if len(bases) != 1 or bases[0]["zuid"] != prem[0]["zuid"]:
                rep.fail(who(prem[0]), "base row", "needs exactly one family-2 row of grade 4 to 6 with its "
                         "picture and group id, found %d" % len(bases))
            else:
                base_grades[bases[0]["worth"]] = base_grades.get(bases[0]["worth"], 0) + 1
            word = tuple(sorted((member_word(r, True) for r in rs), key=lambda w: (w[0] != "g", w)))
            key = tuple(sorted(word, key=["f1", "g1", "g2", "g3", "base4", "base5", "base6", "f3", "f4"].index))
            compositions[key] = compositions.get(key, 0) + 1
    tally(rep, "base rows", "family-4 rows by their base row's grade", dict(sorted(base_grades.items())),
              {4: 45, 5: 16, 6: 58})
    tally(rep, "picture groups with a family-4 row", "groups by the rows sharing the picture",
              {" + ".join(k): v for k, v in sorted(compositions.items())},
              {" + ".join(k): v for k, v in sorted(PREMIUM_PICTURE_GROUPS.items())})
    no_premium_pairs = [rs for rs in groups.values() if len(rs) == 2 and all(family(r["playerid"]) != 4 for r in rs)]
    tally(rep, "picture sharing", "pictures two rows share without a family-4 row", len(no_premium_pairs), 18)
    sharing = {}
    for rs in groups.values():
        for r in rs:
            k = kind(r)
            tot, shared = sharing.get(k, (0, 0))
            sharing[k] = (tot + 1, shared + (1 if len(rs) > 1 else 0))
    rep.stat("rows sharing their picture: %s (stated grade 6 72 of 82, grade 5 16 of 75, family 1 3 of 11, "
             "families 3 and 4 all)" % ", ".join("%s %d of %d" % (k, s, t) for k, (t, s) in sorted(sharing.items())))


def by_zuid_pair(rs):
    return tuple(r["zuid"] for r in sorted(rs, key=lambda r: r["playerid"]))


def check_shared_picture(rs, rep):
    """Rows that share a picture show one person: one version group, a family-3 namesake of the
    group's premium row, or one of the named pairs."""
    keys = sorted(r["playerid"] for r in rs)
    if len(rs) == 2 and tuple(keys) in PAIRS_WITHOUT_GROUP:
        a, b = rs
        if a["name"] == b["name"] or a["zuid"] != -1 or b["zuid"] != -1:
            rep.fail(who(a), "shared picture", "%d and %d share a picture under two names and no group" % tuple(keys))
        return
    grouped = [r for r in rs if family(r["playerid"]) != 3]
    zuids = {r["zuid"] for r in grouped}
    if keys == list(LONE_NAMESAKE):
        if by_zuid_pair(rs) != (-1, LONE_GROUP):
            rep.fail(who(rs[0]), "shared picture", "200764 (no group) shares the picture of 202069, alone in group 10016")
    elif -1 in zuids and len(grouped) > 1:
        rep.fail(who(rs[0]), "shared picture", "rows %s share a picture outside any version group" % keys)
    elif len(zuids) != 1:
        rep.fail(who(rs[0]), "shared picture", "rows %s of different version groups share a picture" % keys)
    names12 = {r["name"] for r in rs if family(r["playerid"]) <= 2}
    if len(names12) > 1:
        rep.fail(who(rs[0]), "name follows the picture", "rows %s of one picture carry names %s" % (keys, sorted(names12)))
    base = [r for r in rs if family(r["playerid"]) == 2 and r["worth"] >= 4]
    for r in rs:
        if family(r["playerid"]) != 4 or len(base) != 1:
            continue
        want, got = base[0]["name"], r["name"][len(PRODUCT):]
        form = SHORT_PREMIUMS.get(r["playerid"])
        if form is None and got != want:
            rep.fail(who(r), "premium name", "%r is not %s + the base row's name %r" % (r["name"], PRODUCT, want))
        elif form == "undotted" and (DOT not in want or got != want.replace(DOT, "")):
            rep.fail(who(r), "premium name", "%r is not the base name %r without its middle dot" % (r["name"], want))
        elif form == "nickname" and not (len(got) < len(want.replace(DOT, "")) and got != want):
            rep.fail(who(r), "premium name", "%r is no shorter form of %r" % (r["name"], want))


# ---- height and birth -----------------------------------------------------------------------------

def check_profiles(rows, by_key, rep):
    heights, years = {}, {}
    placeholder = 0
    for r in rows:
        fam, g = family(r["playerid"]), r["worth"]
        held = (r["height"], r["birth"]) == PLACEHOLDER
        wants = fam == 4 or (fam == 2 and g >= 5)
        placeholder += held
        if wants and not held:
            rep.fail(who(r), "placeholder profile", "grade 5 and 6 and family-4 rows carry height 180, 1990-01-01")
        if not wants and r["birth"] == PLACEHOLDER[1]:
            rep.fail(who(r), "placeholder profile", "1990-01-01 stands only in the placeholder profile")
        m = re.fullmatch(r"([0-9]{4})-([0-9]{2})-([0-9]{2})", r["birth"])
        if not m or not 1 <= int(m.group(2)) <= 12 or not 1 <= int(m.group(3)) <= calendar.monthrange(
                int(m.group(1)), int(m.group(2)))[1]:
            rep.fail(who(r), "birth date", "%r is no calendar date" % r["birth"])
            continue
        if not wants:
            heights.setdefault(kind(r), []).append(r["height"])
            years.setdefault(kind(r), []).append(int(m.group(1)))
    rep.count("placeholder profile", "rows", placeholder, 276)
    for k, ((hlo, hhi), (ylo, yhi)) in PROFILE_RANGES.items():
        hs, ys = heights.get(k, []), years.get(k, [])
        rep.count("profile ranges", "%s heights" % k, (min(hs), max(hs)) if hs else None, (hlo, hhi))
        rep.count("profile ranges", "%s birth years" % k, (min(ys), max(ys)) if ys else None, (ylo, yhi))
    for f3 in (r for r in rows if family(r["playerid"]) == 3):
        for o in rows:
            if o["pic"] == f3["pic"] and family(o["playerid"]) == 2 and (o["height"], o["birth"]) == (
                    f3["height"], f3["birth"]):
                rep.fail(who(f3), "family-3 profile", "height and birth of %d, which shows the same picture" % o["playerid"])
    hs = [h for v in heights.values() for h in v]
    ys = [y for v in years.values() for y in v]
    rep.stat("heights of the %d own profiles: %d..%d, quartiles %s, 180 in %d rows (stated 163..202, 178/183/187, 78)"
             % (len(hs), min(hs), max(hs), quartiles(hs), hs.count(180)))
    rep.stat("birth years: %d..%d, quartiles %s, %d rows in 1977..1991 (stated 1968..1994, 1981/1984/1987, 944)"
             % (min(ys), max(ys), quartiles(ys), sum(1 for y in ys if 1977 <= y <= 1991)))


# ---- clubs and nations ----------------------------------------------------------------------------

def check_clubs(rows, by_key, rep):
    clubs = {e["name"]: e["id"] for e in content.entries("club")}
    lone = content.entries("loneclub")[0]["name"]
    groups = {e["name"]: e["id"] for e in content.entries("clubgroup")}
    for r in rows:
        k, fam, g, c, text = r["playerid"], family(r["playerid"]), r["worth"], r["julebuid"], r["nowteam"]
        if fam == 4:
            want = (20000 if in_first_series(k) else 220, "Rallow球星")
        elif fam == 2 and g == 5:
            want = (220, "传奇球星")
        elif fam == 2 and g == 6:
            want = (220, "元老球星")
        elif fam == 3:
            want = (-1, None)
        elif k == 200133:
            want = (206, lone)
        elif k == 200148:
            want = (212, None)
        elif text in clubs:
            want = (clubs[text], text)
        else:
            want = (-1, None)
        if c != want[0] or (want[1] is not None and text != want[1]):
            rep.fail(who(r), "club id and text", "club %d %r, the rules give %d %r" % (c, text, want[0], want[1] or text))
        if c == -1 and (text in clubs or text in groups or text == lone):
            rep.fail(who(r), "club id and text", "club text %r with club id -1" % text)
    text_200148 = by_key[200148]["nowteam"] if 200148 in by_key else None
    rep.count("club texts", "rows besides 200148 with its club text",
              sum(1 for r in rows if r["nowteam"] == text_200148 and r["playerid"] != 200148), 7)
    rep.count("club texts", "rows with the club text of 200133",
              sum(1 for r in rows if 200133 in by_key and r["nowteam"] == by_key[200133]["nowteam"]), 1)
    matrix = {c: [0, 0, 0, 0] for c in CLUB_MATRIX}
    other = {}
    for r in rows:
        c = r["julebuid"]
        if c in matrix and 1 <= r["worth"] <= 4:
            matrix[c][r["worth"] - 1] += 1
        else:
            other[c] = other.get(c, 0) + 1
    for c in sorted(CLUB_MATRIX):
        rep.count("club matrix", "club %d rows of grades 1-4" % c, matrix[c], CLUB_MATRIX[c])
    rep.count("club ids", "rows by the other club ids", dict(sorted(other.items())), {-1: 578, 220: 218, 20000: 58})
    free = [r for r in rows if r["julebuid"] == -1]
    breakdown = [sum(1 for r in free if family(r["playerid"]) == 1), sum(1 for r in free if family(r["playerid"]) == 3)]
    breakdown += [sum(1 for r in free if family(r["playerid"]) == 2 and r["worth"] == g) for g in (1, 2, 3, 4)]
    rep.count("club ids", "club id -1: family 1, family 3, family-2 grades 1-4", breakdown, [9, 13, 278, 173, 63, 42])
    rep.count("club texts", "texts with club id -1", len({r["nowteam"] for r in free}), 121)
    rep.count("club texts", "distinct club texts", len({r["nowteam"] for r in rows}), 144)
    rep.stat("club matrix (club id: grades 1 2 3 4, rows):")
    for c in sorted(matrix):
        rep.stat("  %d: %s  %d" % (c, " ".join("%2d" % v for v in matrix[c]), sum(matrix[c])))
    rep.stat("  other club ids: %s" % dict(sorted(other.items())))


def nation_column(row):
    fam = family(row["playerid"])
    if fam != 2:
        return {1: 0, 3: 7, 4: 8}[fam]
    return row["worth"]


def check_nations(rows, by_key, rep):
    pinyin = {e["name"]: e["pinyin"] for kind_ in ("nation", "country") for e in content.entries(kind_)}
    own = {e["name"]: e["id"] for e in content.entries("nation") if e["id"] != 110}
    city = content.entries("city")[0]
    text_ids, flags = {}, {}
    for r in rows:
        text, flag, n = r["location"], r["nationalityicon"], r["guojiaid"]
        text_ids.setdefault(text, set()).add(n)
        flags.setdefault(flag, set()).add(text)
        if family(r["playerid"]) == 3:
            if (text, flag, n) != (city["name"], city["short"] + ".jpg", 110):
                rep.fail(who(r), "family-3 nation", "the city text, its country in characters + .jpg, nation id 110")
            continue
        if text not in pinyin:
            rep.fail(who(r), "nation text", "%r is no nation of the content list" % text)
        elif flag != pinyin[text] + ".jpg":
            rep.fail(who(r), "flag follows the nation text", "%r, the pinyin of %s gives %s.jpg" % (flag, text, pinyin[text]))
        if n != own.get(text, 110):
            rep.fail(who(r), "nation id follows the nation text", "%s carries %d, not %d" % (text, n, own.get(text, 110)))
        if not re.fullmatch(r"[\u4e00-\u9fff]{2,5}", text):
            rep.fail(who(r), "nation text", "%r: 2 to 5 Chinese characters" % text)
        if not (6 <= len(flag) <= 17 and flag.count(".") == 1):
            rep.fail(who(r), "flag name", "%r: 6 to 17 characters with one dot" % flag)
    for flag, texts in flags.items():
        if len(texts) > 1:
            rep.fail("flag %s" % flag, "one flag per nation text", "shared by %s" % sorted(texts))
    for text, ids in text_ids.items():
        if len(ids) > 1:
            rep.fail("nation text %s" % text, "one nation id per text", "ids %s" % sorted(ids))
    groups = {}
    for r in rows:
        if r["zuid"] != -1 and family(r["playerid"]) != 3 and r["playerid"] != 202068:
            groups.setdefault(r["zuid"], []).append(r)
    for z, rs in sorted(groups.items()):
        if len({(r["location"], r["nationalityicon"], r["guojiaid"]) for r in rs}) > 1:
            rep.fail("group %d" % z, "versions keep the nation", "rows %s" % [r["playerid"] for r in rs])
    if 202068 in by_key and groups.get(by_key[202068]["zuid"]):
        if by_key[202068]["guojiaid"] == groups[by_key[202068]["zuid"]][0]["guojiaid"] and \
                by_key[202068]["location"] == groups[by_key[202068]["zuid"]][0]["location"]:
            rep.fail("player 202068", "versions keep the nation", "202068 is of another nation than its group")
    matrix = {n: [0] * 9 for n in NATION_MATRIX}
    for r in rows:
        if r["guojiaid"] in matrix:
            matrix[r["guojiaid"]][nation_column(r)] += 1
        else:
            rep.fail(who(r), "nation id", "%d is no nation id of the rows" % r["guojiaid"])
    for n in sorted(NATION_MATRIX):
        rep.count("nation matrix", "nation %d by %s" % (n, ", ".join(NATION_COLUMNS)), matrix[n], NATION_MATRIX[n])
    texts_110 = {r["location"] for r in rows if r["guojiaid"] == 110}
    rep.count("nation texts", "distinct nation texts", len(text_ids), 81)
    rep.count("nation texts", "texts of nation id 110", len(texts_110), 73)
    rep.count("nation texts", "distinct flags", len(flags), 81)
    rep.stat("nation matrix (nation id: %s, rows):" % " ".join(c.replace(" ", "") for c in NATION_COLUMNS))
    for n in sorted(matrix):
        rep.stat("  %d: %s  %d" % (n, " ".join("%3d" % v for v in matrix[n]), sum(matrix[n])))


def check_special_buffs(tables_dir, rows, rep):
    """Every club and nation id of the rows has its special-buff rows, and every special-buff row names one."""
    path = os.path.join(tables_dir, "Teshubuff.tsv")
    if not os.path.exists(path):
        return
    fields, cells = tsvlib.read_table(path)
    buffs = [dict(zip(fields, c)) for c in cells]
    nations = {r["guojiaid"] for r in rows}
    clubs = {r["julebuid"] for r in rows} - {-1}
    if nations & clubs:
        rep.fail("table", "ids apart", "club and nation ids %s coincide" % sorted(nations & clubs))
    by_nation = {int(b["countryid"]) for b in buffs if b["showid"] == "1"}
    by_club = {}
    for b in buffs:
        if b["showid"] in ("2", "3"):
            by_club.setdefault(int(b["teamid"]), set()).add(b["showid"])
    for n in sorted(nations - by_nation):
        rep.fail("nation %d" % n, "special buffs", "player rows carry it, no special-buff row answers to it")
    for n in sorted(by_nation - nations):
        rep.fail("nation %d" % n, "special buffs", "a special-buff row names it, no player row carries it")
    for c in sorted(clubs):
        want = {"2", "3"} if 201 <= c <= 219 else {"2"}
        if by_club.get(c) != want:
            rep.fail("club %d" % c, "special buffs", "special-buff rows of show ids %s, needs %s" % (
                sorted(by_club.get(c, ())), sorted(want)))
    for c in sorted(set(by_club) - clubs):
        rep.fail("club %d" % c, "special buffs", "a special-buff row names it, no player row carries it")


# ---- level and prestige ---------------------------------------------------------------------------

def check_level_rules(rows, by_key, rep):
    values = {"1": 0, "5-90": 0, "500": 0, "1000": 0}
    for r in rows:
        lv = r["level"]
        values["5-90" if 5 <= lv <= 90 else str(lv)] = values.get("5-90" if 5 <= lv <= 90 else str(lv), 0) + 1
    rep.count("level values", "rows by level", values, {"1": 310, "5-90": 703, "500": 13, "1000": 249})
    prestige = {}
    for r in rows:
        prestige[r["shengwang"]] = prestige.get(r["shengwang"], 0) + 1
    rep.count("prestige values", "rows by prestige", dict(sorted(prestige.items())), PRESTIGE_ROWS)
    grade6_groups = {r["zuid"] for r in rows if r["worth"] == 6 and family(r["playerid"]) == 2 and r["zuid"] != -1}
    order = sorted(rows, key=lambda r: r["id"])
    for r in order:
        k, g, lv, fam = r["playerid"], r["worth"], r["level"], family(r["playerid"])
        if fam != 2:
            continue
        marked = g <= 5 and r["zuid"] in grade6_groups
        if marked and lv != 1000:
            rep.fail(who(r), "level marker", "shares its group with a grade-6 row: level 1000, not %d" % lv)
        if not marked and g <= 5 and lv == 1000 and k not in (200764, 200137):
            rep.fail(who(r), "level marker", "level 1000 without a grade-6 row in its group")
        if lv == 1000 or lv == 1:
            continue
        want = None
        if g == 4 and k <= 200100:
            want = 75 - (k - 200001) // 4
        elif g == 4 and k <= 200107:
            want = 50
        elif g == 3 and 200183 <= k <= 200302 and k not in (200210, 200279):
            want = 29 + (200302 - k) // 10
        elif g in (2, 3) and 200303 <= k <= 200542 and k != 200503:
            want = 28 - (k - 200303) // 10
        elif g in (2, 3) and 200895 <= k <= 200951:
            want = 35
        elif 200952 <= k <= 200973:
            want = 30
        elif g == 3 and 201075 <= k <= 201087:
            want = 5
        if want is not None and lv != want:
            rep.fail(who(r), "level along the declaration order", "level %d, the run gives %d" % (lv, want))
        if g == 4 and 201075 <= k <= 201087 and not 49 <= lv <= 65:
            rep.fail(who(r), "level band", "grade-4 rows of 201075-201087 hold 49-65, not %d" % lv)
        if g == 5 and GRADE5_PRESTIGE.get(lv) != r["shengwang"]:
            rep.fail(who(r), "grade-5 prestige", "level %d gives %s" % (lv, GRADE5_PRESTIGE.get(lv)))
    marked = [sum(1 for r in rows if family(r["playerid"]) == 2 and r["worth"] == g and r["zuid"] in grade6_groups)
              for g in (1, 2, 3, 4, 5)]
    rep.count("level marker", "rows of grades 1-5 sharing a group with a grade-6 row", marked, [21, 12, 2, 0, 0])
    for r in rows:
        k = r["playerid"]
        if 200543 <= k <= 200892 and r["level"] not in (1, 1000) and (k, r["level"]) not in (
                (200555, 5), (200725, 5), (200563, 65)):
            rep.fail(who(r), "level along the declaration order", "keys 200543-200892 hold 1 or 1000, not %d" % r["level"])
    runs = ((4, (200108, 200287), {200116, 200127, 200156, 200177, 200182, 200188, 200211, 200137}),
            (3, (200132, 200725), {200210, 200279}), (2, (200303, 200549), set()))
    for g, (lo, hi), exempt in runs:
        seq = [r for r in order if family(r["playerid"]) == 2 and r["worth"] == g and lo <= r["playerid"] <= hi
               and r["level"] not in (1, 1000) and r["playerid"] not in exempt]
        for before, r in zip(seq, seq[1:]):
            if r["level"] > before["level"]:
                rep.fail(who(r), "level falls along the declaration order", "grade-%d level %d above %d of %d" % (
                    g, r["level"], before["level"], before["playerid"]))
    g5 = {}
    for r in rows:
        if family(r["playerid"]) == 2 and r["worth"] == 5:
            g5.setdefault(r["level"], []).append(sum(r[a] for a in ATTRS))
    rep.count("grade-5 levels", "rows by level", {lv: len(v) for lv, v in sorted(g5.items())}, GRADE5_LEVEL_ROWS)
    lows = [min(g5[lv]) for lv in sorted(g5)]
    if any(b < a for a, b in zip(lows, lows[1:])):
        rep.fail("table", "grade-5 level follows the sum", "the lowest sum falls as the level rises: %s" % lows)
    rep.stat("grade-5 sums by level: %s" % ", ".join("%d: %d..%d" % (lv, min(v), max(v)) for lv, v in sorted(g5.items())))


def check(tables_dir, rows, by_key, rep):
    check_names(rows, by_key, rep)
    check_pictures(rows, by_key, rep)
    check_profiles(rows, by_key, rep)
    check_clubs(rows, by_key, rep)
    check_nations(rows, by_key, rep)
    check_special_buffs(tables_dir, rows, rep)
    check_level_rules(rows, by_key, rep)
    names = [r["name"] for r in rows if family(r["playerid"]) <= 2]
    rep.stat("name lengths of families 1 and 2: mean %.2f, median %g" % (statistics.mean(map(len, names)),
                                                                        statistics.median(map(len, names))))
