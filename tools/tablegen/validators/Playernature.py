"""Validator of the player table: python3 Playernature.py TABLES_DIR [--report].

Hard rules and stated counts print one line each ("<player>: <rule>: ...")
and make the exit status 1; statistics (means, medians, frequencies) are
printed with --report and never fail."""

import os
import re
import statistics
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from players_check import (ATTRS, GROUP_SITES, MIDFIELD, SITE_FIELDS, levels, load_pins,  # noqa: E402
                           load_rows, main, round_half_up, tsvlib)
import person_check  # noqa: E402


def family(key):
    return key // 100000


def asum(row):
    return sum(row[a] for a in ATTRS)


def above_base(row):
    lv = levels(row)
    base = min(lv)
    return {i + 1 for i, v in enumerate(lv) if v > base}


def top_sites(row):
    lv = levels(row)
    top = max(lv)
    return {i + 1 for i, v in enumerate(lv) if v == top}


def in_ranges(key, ranges):
    return any(a <= key <= b for a, b in ranges)


def expected_keys(pins):
    keys = {}
    for fam, spec in pins["families"].items():
        keys[int(fam)] = {k for k in range(spec["first"], spec["last"] + 1) if not in_ranges(k, spec["missing"])}
    return keys


def expected_order(pins):
    decl = pins["declaration"]
    order = [None] * 1275
    for id_a, id_b, key_a, _ in decl["runs"]:
        for i in range(id_b - id_a + 1):
            order[id_a - 1 + i] = key_a + i
    for pos, key in decl["interleaved_family1"].items():
        order[int(pos) - 1] = key
    for key in decl["interleaved_family2"]:
        order[key - 200000 - 1] = key
    block = decl["grade6_block"]
    moved = {int(k): v for k, v in block["moved"].items()}
    rest = iter(k for k in range(block["keys"][0], block["keys"][1] + 1) if k not in moved)
    places = {v: k for k, v in moved.items()}
    for pos in range(block["ids"][0], block["ids"][1] + 1):
        order[pos - 1] = places[pos] if pos in places else next(rest)
    return order


# ---- keys, order, constant columns and domains --------------------------------------------------

def check_keys(pins, fields, rows, rep):
    if fields != pins["fields"]:
        rep.fail("table", "header", "fields differ from the record's 43 in constructor order")
    rep.count("row count", "rows", len(rows), 1275)
    seen = set()
    for pos, row in enumerate(rows, start=1):
        key = row["playerid"]
        who = "player %s" % key
        if not isinstance(key, int) or not re.fullmatch(r"[1-4][0-9]{5}", str(key)):
            rep.fail(who, "key", "player id is not six digits starting 1 to 4")
            continue
        if key in seen:
            rep.fail(who, "key", "player id appears twice")
        seen.add(key)
        if row["id"] != pos:
            rep.fail(who, "serial number", "id %s at position %d" % (row["id"], pos))
    want = expected_keys(pins)
    for fam, keys in want.items():
        got = {k for k in seen if isinstance(k, int) and family(k) == fam}
        for k in sorted(keys - got):
            rep.fail("player %d" % k, "family %d keys" % fam, "no row for a key of the family")
        for k in sorted(got - keys):
            rep.fail("player %d" % k, "family %d keys" % fam, "row for a key the family leaves out")
    order = expected_order(pins)
    for pos, row in enumerate(rows[:1275]):
        if row["playerid"] != order[pos]:
            rep.fail("player %s" % row["playerid"], "declaration order",
                     "at id %d, where player %d stands" % (pos + 1, order[pos]))


def check_domains(pins, rows, rep):
    dom = pins["domains"]
    ladder = set(pins["ladder"])
    name_re = {1: r".{1,9}", 2: r".{1,9}", 3: r"Rallow.{2,7}", 4: r"Rallow.{2,7}"}
    icons = {}
    for row in rows:
        key = row["playerid"]
        fam = family(key)
        who = "player %d" % key
        for f in pins["fields"]:
            v = row[f]
            if f in ("name", "pic", "pic1", "pic2", "nowteam", "birth", "location", "nationalityicon"):
                if not isinstance(v, str) or v == "":
                    rep.fail(who, "text field", "%s is empty" % f)
            elif not isinstance(v, int) or not -2**31 <= v < 2**31:
                rep.fail(who, "integer field", "%s is %r" % (f, v))
        if not isinstance(row["name"], str) or not all(isinstance(row[f], int) for f in ATTRS + SITE_FIELDS):
            continue
        if row["pic1"] != "default.png":
            rep.fail(who, "constant pic1", "pic1 is %r, not default.png" % row["pic1"])
        if row["pic2"] != row["pic"]:
            rep.fail(who, "constant pic2", "pic2 differs from pic")
        if row["statusID"] != 3:
            rep.fail(who, "constant statusID", "statusID is %s, not 3" % row["statusID"])
        if row["health"] != 0:
            rep.fail(who, "constant health", "health is %s, not 0" % row["health"])
        if not re.fullmatch(name_re[fam], row["name"]):
            rep.fail(who, "name form", "name %r breaks the family's length or prefix" % row["name"])
        if not re.fullmatch(r"([0-9]{2,8}|[0-9]{10}|z[0-9]{6})\.png", row["pic"]):
            rep.fail(who, "picture name", "pic %r" % row["pic"])
        for f in ("type", "worth", "hit", "defend", "speed", "skill", "body", "gameprice", "RMBprice",
                  "stopprice", "height", "createplayer", "level"):
            lo, hi = dom[f]
            if not lo <= row[f] <= hi:
                rep.fail(who, "domain of %s" % f, "%s outside %d..%d" % (row[f], lo, hi))
        if row["shengwang"] not in dom["shengwang"]:
            rep.fail(who, "domain of shengwang", str(row["shengwang"]))
        if not any(a <= row["julebuid"] <= b for a, b in dom["julebuid"]):
            rep.fail(who, "domain of julebuid", str(row["julebuid"]))
        if row["guojiaid"] not in dom["guojiaid"]:
            rep.fail(who, "domain of guojiaid", str(row["guojiaid"]))
        m = re.fullmatch(r"([0-9]{4})-([0-9]{2})-([0-9]{2})", row["birth"])
        if not m or not dom["birth_years"][0] <= int(m.group(1)) <= dom["birth_years"][1]:
            rep.fail(who, "birth date", "birth %r" % row["birth"])
        if fam == 4:
            if row["nowteam"] != "Rallow球星" or row["height"] != 180 or row["birth"] != "1990-01-01":
                rep.fail(who, "premium fixed values", "club text, height or birth differs")
        elif not 2 <= len(row["nowteam"]) <= 6:
            rep.fail(who, "club text", "nowteam %r not 2 to 6 characters" % row["nowteam"])
        icon_re = r"[\u4e00-\u9fff]+\.jpg" if fam == 3 else r"[a-z]+\.jpg"
        if not re.fullmatch(icon_re, row["nationalityicon"]):
            rep.fail(who, "flag name", "nationalityicon %r" % row["nationalityicon"])
        icons.setdefault(row["nationalityicon"], set()).add(row["location"])
        lv = levels(row)
        for f, v in zip(SITE_FIELDS, lv):
            if v not in ladder and not (key == 400104 and f == "DMClv" and v == 33):
                rep.fail(who, "level ladder", "%s is %d" % (f, v))
        if row["GKlv"] not in (1, 3, 10, 12, 14, 17, 20):
            rep.fail(who, "goalkeeper levels", "GKlv is %d" % row["GKlv"])
        lvl = row["level"]
        if not (lvl == 1 or 5 <= lvl <= 90 or lvl in (500, 1000)):
            rep.fail(who, "domain of level", str(lvl))
    locs = {}
    for icon, names in icons.items():
        if len(names) != 1:
            rep.fail("table", "nation text and flag", "flag %s carries %d nation texts" % (icon, len(names)))
        for n in names:
            locs.setdefault(n, set()).add(icon)
    for n, flags in locs.items():
        if len(flags) != 1:
            rep.fail("table", "nation text and flag", "nation text %s carries %d flags" % (n, len(flags)))
    fam3_icons = {r["nationalityicon"] for r in rows if family(r["playerid"]) == 3}
    if len(fam3_icons) != 1:
        rep.fail("table", "family-3 flag", "the 13 family-3 rows carry %d flag names" % len(fam3_icons))


# ---- grades, groups and attributes --------------------------------------------------------------

def check_ratings(pins, rows, by_key, rep):
    for spec in pins["grade_ranges"]:
        a, b = spec["keys"]
        part = [r for r in rows if a <= r["playerid"] <= b]
        got = {}
        for r in part:
            got[r["worth"]] = got.get(r["worth"], 0) + 1
        want = {int(g): n for g, n in spec["grades"].items()}
        for r in part:
            if r["worth"] not in want:
                rep.fail("player %d" % r["playerid"], "grade by key range",
                         "grade %d not held in %d..%d" % (r["worth"], a, b))
        for g, n in want.items():
            rep.count("grade by key range", "grade %d rows in %d..%d" % (g, a, b), got.get(g, 0), n)
        for g, keys in spec.get("named", {}).items():
            for k in keys:
                if by_key.get(k, {}).get("worth") != int(g):
                    rep.fail("player %d" % k, "grade by key range", "named as grade %s" % g)
        if "grade3_from" in spec:
            for r in part:
                if r["worth"] == 3 and r["playerid"] < spec["grade3_from"]:
                    rep.fail("player %d" % r["playerid"], "grade by key range",
                             "grade 3 before %d" % spec["grade3_from"])
    for g, types in pins["type_by_grade"].items():
        for t, n in enumerate(types, start=1):
            got = sum(1 for r in rows if r["worth"] == int(g) and r["type"] == t)
            rep.count("group by grade", "grade %s group %d rows" % (g, t), got, n)
    for fam, types in pins["type_by_family"].items():
        for t, n in enumerate(types, start=1):
            got = sum(1 for r in rows if family(r["playerid"]) == int(fam) and r["type"] == t)
            rep.count("group by family", "family %s group %d rows" % (fam, t), got, n)
    for table in ("family1_types", "family3_types"):
        for k, t in pins[table].items():
            if by_key.get(int(k), {}).get("type") != t:
                rep.fail("player %s" % k, "family line-up groups", "group should be %d" % t)

    # Attribute sums by grade and family: inside the band unless named with its value.
    named_sums = {int(k): v for k, v in pins["named_sums"].items()}
    for band in pins["sum_bands"]:
        part = [r for r in rows if r["worth"] == band["grade"] and family(r["playerid"]) == band["family"]]
        outliers = {int(k): v for k, v in band["outliers"].items()}
        lo, hi = band["band"]
        for r in part:
            s, k = asum(r), r["playerid"]
            if k in outliers:
                if s != outliers[k]:
                    rep.fail("player %d" % k, "attribute sum outlier", "sum %d, stated %d" % (s, outliers[k]))
            elif not lo <= s <= hi:
                rep.fail("player %d" % k, "attribute sum band", "sum %d outside %d..%d of grade %d" % (s, lo, hi, band["grade"]))
        sums = [asum(r) for r in part]
        if sums:
            rep.stat("sum grade %d family %d: %d rows, min %d, max %d, mean %.1f (stated %.1f), median %s (stated %s)" % (
                band["grade"], band["family"], len(sums), min(sums), max(sums), statistics.mean(sums), band["mean"],
                statistics.median(sums), band["median"]))
    for k, s in named_sums.items():
        if k in by_key and asum(by_key[k]) != s:
            rep.fail("player %d" % k, "named attribute sum", "sum %d, stated %d" % (asum(by_key[k]), s))

    # Attribute ranges.
    ranges_g = pins["attribute_ranges_by_grade"]
    fam1 = pins["attribute_ranges_family1"]
    fam4 = pins["attribute_ranges_family4_by_type"]
    for r in rows:
        k, fam = r["playerid"], family(r["playerid"])
        who = "player %d" % k
        if fam == 3:
            continue
        for i, a in enumerate(ATTRS):
            lo, hi = ranges_g[str(r["worth"])][i]
            if not lo <= r[a] <= hi:
                rep.fail(who, "attribute range of grade %d" % r["worth"], "%s %d outside %d..%d" % (a, r[a], lo, hi))
            if fam == 1 and not fam1[i][0] <= r[a] <= fam1[i][1]:
                rep.fail(who, "attribute range of family 1", "%s %d outside %d..%d" % (a, r[a], fam1[i][0], fam1[i][1]))
            if fam == 4:
                lo4, hi4 = fam4[str(r["type"])][i]
                if not lo4 <= r[a] <= hi4:
                    rep.fail(who, "premium attribute range of group %d" % r["type"], "%s %d outside %d..%d" % (a, r[a], lo4, hi4))
        if fam == 4:
            lo, hi = pins["sum_ranges_family4_by_type"][str(r["type"])]
            if not lo <= asum(r) <= hi:
                rep.fail(who, "premium sum of group %d" % r["type"], "sum %d outside %d..%d" % (asum(r), lo, hi))
    for a, (top, k) in pins["table_maxima"].items():
        for r in rows:
            if r[a] > top:
                rep.fail("player %d" % r["playerid"], "table maximum of %s" % a, "%d above %d" % (r[a], top))
        if k in by_key and by_key[k][a] != top:
            rep.fail("player %d" % k, "table maximum of %s" % a, "holds %d, stated %d" % (by_key[k][a], top))
    over = {int(k): v for k, v in pins["defend_above_255"].items()}
    for r in rows:
        k = r["playerid"]
        if r["defend"] > 255 and k not in over:
            rep.fail("player %d" % k, "defence above 255", "only the six named goalkeepers exceed 255")
        if k in over and (r["defend"] != over[k] or r["type"] != 1):
            rep.fail("player %d" % k, "defence above 255", "stated goalkeeper with defend %d" % over[k])
    fam3 = pins["family3_attributes"]
    for r in rows:
        if family(r["playerid"]) != 3:
            continue
        who = "player %d" % r["playerid"]
        if r["hit"] != fam3["hit"] or r["defend"] != fam3["defend"]:
            rep.fail(who, "family-3 attributes", "hit and defend must be 10")
        for a in ("speed", "skill", "body"):
            if not fam3[a][0] <= r[a] <= fam3[a][1]:
                rep.fail(who, "family-3 attributes", "%s %d outside %d..%d" % (a, r[a], fam3[a][0], fam3[a][1]))

    # Profiles of goalkeepers and forwards.
    gk, fw = pins["goalkeeper_rules"], pins["forward_rules"]
    for r in rows:
        k = r["playerid"]
        if family(k) == 3:
            continue
        who = "player %d" % k
        vals = [r[a] for a in ATTRS]
        if r["type"] == 1:
            if any(r["defend"] <= v for i, v in enumerate(vals) if i != 1):
                rep.fail(who, "goalkeeper profile", "defend is not strictly the highest attribute")
            if r["defend"] < gk["defend_min"] or r["hit"] > gk["hit_max"]:
                rep.fail(who, "goalkeeper profile", "defend below %d or hit above %d" % (gk["defend_min"], gk["hit_max"]))
            lowest = min(vals)
            want = "speed" if k in gk["speed_lowest"] else "hit"
            others = [v for a, v in zip(ATTRS, vals) if a != want]
            if r[want] != lowest or r[want] in others:
                rep.fail(who, "goalkeeper profile", "%s should be the single lowest attribute" % want)
        if r["type"] == 4:
            if r["defend"] > fw["defend_max"]:
                rep.fail(who, "forward profile", "defend %d above %d" % (r["defend"], fw["defend_max"]))
            is_lowest = r["defend"] == min(vals)
            if is_lowest == (k in fw["defend_not_lowest"]):
                rep.fail(who, "forward profile", "defend lowest: %s, against the named list" % is_lowest)
    for a, b in pins["same_attributes"]:
        if a in by_key and b in by_key and [by_key[a][x] for x in ATTRS] != [by_key[b][x] for x in ATTRS]:
            rep.fail("player %d" % a, "same five attributes", "differs from player %d" % b)
    for k, (a1, a2, v) in pins["tied_lead"].items():
        r = by_key.get(int(k))
        if r and not (r[a1] == r[a2] == v == max(r[x] for x in ATTRS)):
            rep.fail("player %s" % k, "tied leading attribute", "%s = %s = %d should lead" % (a1, a2, v))
    for t, stat in pins["profile_stats"].items():
        part = [r for r in rows if r["type"] == int(t) and family(r["playerid"]) != 3]
        for a, want in zip(ATTRS, stat["means"]):
            rep.count("attribute means by group", "group %s mean %s" % (t, a),
                      "%.1f" % statistics.mean(r[a] for r in part), "%.1f" % want)
    for g, want in pins["attribute_means_by_grade"].items():
        part = [r for r in rows if r["worth"] == int(g) and family(r["playerid"]) != 3]
        for a, mean in zip(ATTRS, want):
            rep.count("attribute means by grade", "grade %s mean %s" % (g, a),
                      "%.1f" % statistics.mean(r[a] for r in part), "%.1f" % mean)


# ---- position levels ----------------------------------------------------------------------------

def role_of(pins, row):
    fam = family(row["playerid"])
    for role in pins["level_roles"]:
        if role["family"] == fam and role["grade"] == row["worth"]:
            return role
    return None


def check_levels(pins, rows, by_key, rep):
    top12 = {int(k) for k in pins["top12_in_low_grades"]}
    threes = {(k, s) for k, s in pins["level3_cells"]}
    nine_key, nine_site = pins["level9_family4"]
    ten_under_twelve = {}
    outside = {int(t): set(ks) for t, ks in pins["top_outside_group"].items()}
    outside_all = set().union(*outside.values())
    shared = {2: 0, 3: 0, 4: 0}
    st_mid = 0
    for r in rows:
        k, fam = r["playerid"], family(r["playerid"])
        who = "player %d" % k
        role = role_of(pins, r)
        if role is None:
            continue
        lv = levels(r)
        base, top = min(lv), max(lv)
        want_top = role["top"]
        if k in top12:
            want_top = 12
        if k == 400104:
            want_top = 33
            if lv != pins["row_400104"]:
                rep.fail(who, "named levels", "400104 levels differ from the stated row")
        if base != role["base"]:
            rep.fail(who, "base level", "base %d, family %d grade %d takes %d" % (base, fam, r["worth"], role["base"]))
        if top != want_top:
            rep.fail(who, "top level", "top %d, stated %d" % (top, want_top))
        if fam in (1, 2) and r["worth"] <= 3 and top == 12 and k not in top12:
            rep.fail(who, "top level", "top 12 in grades 1 to 3 only in the named rows")
        n_above = len(above_base(r))
        lo, hi = role["above_base"]
        if not lo <= n_above <= hi:
            rep.fail(who, "sites above base", "%d sites, stated %d..%d" % (n_above, lo, hi))
        allowed = set(role["secondary"])
        if top == 12 and fam == 2 and r["worth"] <= 3:
            allowed = {10, 9, 7, 5}
        if k == 400104:
            allowed = {20, 10}
        for site, v in enumerate(lv, start=1):
            if base < v < top:
                if (k, site) in threes and v == 3:
                    continue
                if k == nine_key and site == nine_site and v == 9:
                    continue
                if v not in allowed:
                    rep.fail(who, "secondary level", "%s is %d under a top of %d" % (SITE_FIELDS[site - 1], v, top))
                if v == 10 and top == 12 and r["worth"] <= 3 and k != 400104:
                    ten_under_twelve[r["worth"]] = ten_under_twelve.get(r["worth"], 0) + 1
        for key3, site3 in threes:
            if key3 == k and lv[site3 - 1] != 3:
                rep.fail(who, "secondary level", "%s should hold 3" % SITE_FIELDS[site3 - 1])
        if k == nine_key and lv[nine_site - 1] != 9:
            rep.fail(who, "secondary level", "%s should hold 9" % SITE_FIELDS[nine_site - 1])
        if fam == 3:
            if lv != [10] * 14:
                rep.fail(who, "family-3 levels", "all fourteen levels must be 10")
            continue
        gk_above = lv[13] > base
        if r["type"] == 1:
            if not (lv[13] == top and all(v == base for v in lv[:13])):
                rep.fail(who, "goalkeeper levels", "a goalkeeper holds its top at GK and the base elsewhere")
        elif gk_above:
            rep.fail(who, "goalkeeper levels", "GK above base in a row of group %d" % r["type"])
        tops = top_sites(r)
        line = GROUP_SITES.get(r["type"], set())
        inside = tops & line
        if not inside:
            if k not in outside_all:
                rep.fail(who, "group against top sites", "no top site in the line of group %d" % r["type"])
        elif k in outside_all:
            rep.fail(who, "group against top sites", "named as topped outside its line only")
        elif tops - line:
            shared[r["type"]] = shared.get(r["type"], 0) + 1
            if 1 in tops and tops & MIDFIELD:
                st_mid += 1
    for t, ks in outside.items():
        for k in ks:
            if k in by_key and by_key[k]["type"] != t:
                rep.fail("player %d" % k, "group against top sites", "named with group %d" % t)
    for k, sites in pins["top_outside_sites"].items():
        r = by_key.get(int(k))
        if r and not top_sites(r) <= set(sites):
            rep.fail("player %s" % k, "group against top sites", "top sites outside %s" % sites)
    want_shared = pins["top_shared_counts"]
    for t in (2, 3, 4):
        rep.count("shared top sites", "group %d rows topped in and out of line" % t, shared.get(t, 0), want_shared[str(t)])
    rep.count("shared top sites", "rows where ST ties a midfield site", st_mid, want_shared["st_with_midfield"])
    for g, n in pins["ten_under_twelve"].items():
        rep.count("secondary level", "grade %s cells of 10 under a top of 12" % g, ten_under_twelve.get(int(g), 0), n)
    for k, sites in pins["family1_tops"].items():
        r = by_key.get(int(k))
        if r and top_sites(r) != set(sites):
            rep.fail("player %s" % k, "family-1 line-up", "top sites %s, stated %s" % (sorted(top_sites(r)), sites))
    r = by_key.get(200344)
    if r and not set(pins["row_200344_tops"]) <= top_sites(r):
        rep.fail("player 200344", "named levels", "MC and DMC should be top sites")
    for team, star, site, _, _ in pins["creation_stars"]:
        r = by_key.get(star)
        if r and (levels(r)[site - 1] != max(levels(r)) or max(levels(r)) != 12):
            rep.fail("player %d" % star, "creation star site", "team %d shows him at site %d, which holds no top 12" % (team, site))
    check_level_figures(pins, rows, by_key, rep)


def level_kind(lv, site):
    """top, secondary or base: the role of SITE (0-based) in the levels LV."""
    v = lv[site]
    return "top" if v == max(lv) else "base" if v == min(lv) else "secondary"


def check_level_figures(pins, rows, by_key, rep):
    """The counts over the whole table that the position levels meet."""
    part = [r for r in rows if family(r["playerid"]) != 3]
    cells = {}
    for r in rows:
        for v in levels(r):
            cells[v] = cells.get(v, 0) + 1
    for v, n in pins["ladder_cells"].items():
        rep.count("level cells", "cells of level %s" % v, cells.get(int(v), 0), n)
    for role in pins["level_roles"]:
        mine = [r for r in rows if role_of(pins, r) is role]
        name = "family %d grade %d" % (role["family"], role["grade"])
        multi = sum(1 for r in mine if len(top_sites(r)) > 1)
        rep.count("level roles", "%s rows with two or more top sites" % name, multi, role["multi_top"])
        above = [len(above_base(r)) for r in mine]
        if role["family"] == 3:
            above = [0 for _ in mine]
        rep.count("level roles", "%s fewest sites above base" % name, min(above), role["above_base"][0])
        rep.count("level roles", "%s most sites above base" % name, max(above), role["above_base"][1])
        med = statistics.median(above)
        rep.count("level roles", "%s median sites above base" % name, int(med) if med == int(med) else med,
                  role["median_above"])
        secs = {}
        for r in mine:
            lv = levels(r)
            for v in lv:
                if min(lv) < v < max(lv):
                    secs[v] = secs.get(v, 0) + 1
        stated = {int(v): n for v, n in role["secondary_cells"].items()}
        for v in sorted(set(secs) | set(stated)):
            rep.count("level roles", "%s secondary cells of %d" % (name, v), secs.get(v, 0), stated.get(v, 0))
    for t, spec in pins["site_roles_by_group"].items():
        mine = [r for r in part if r["type"] == int(t)]
        for site in range(14):
            kinds = [level_kind(levels(r), site) for r in mine]
            acr = SITE_FIELDS[site][:-2]
            rep.count("sites by group", "group %s rows topped at %s" % (t, acr), kinds.count("top"), spec["top"][site])
            rep.count("sites by group", "group %s rows with a secondary level at %s" % (t, acr),
                      kinds.count("secondary"), spec["secondary"][site])
    single = {}
    for r in part:
        ab = above_base(r)
        if len(ab) == 1:
            s = next(iter(ab))
            single[s] = single.get(s, 0) + 1
    stated = pins["single_site_rows"]
    rep.count("single-site rows", "rows above base at one site only", sum(single.values()), stated["rows"])
    want = {int(s): n for s, n in stated["sites"].items()}
    for s in sorted(set(single) | set(want)):
        rep.count("single-site rows", "of them at %s" % SITE_FIELDS[s - 1][:-2], single.get(s, 0), want.get(s, 0))
    for pair in pins["left_right"]:
        right, left = pair["sites"]
        tally = {"both_base": 0, "equal": 0, "right_higher": 0, "left_higher": 0}
        for r in part:
            lv = levels(r)
            a, c = lv[right - 1], lv[left - 1]
            tally["both_base" if a == c == min(lv) else "equal" if a == c else "right_higher" if a > c else "left_higher"] += 1
        for kind, n in tally.items():
            rep.count("left and right", "%s %s" % (pair["pair"], kind.replace("_", " ")), n, pair[kind])
    for wb in pins["wing_with_back"]:
        mine = [r for r in part if wb["wing"] in above_base(r)]
        both = sum(1 for r in mine if wb["back"] in above_base(r))
        names = SITE_FIELDS[wb["wing"] - 1][:-2], SITE_FIELDS[wb["back"] - 1][:-2]
        rep.count("wing-backs", "rows above base at %s" % names[0], len(mine), wb["rows"])
        rep.count("wing-backs", "of them also at %s" % names[1], both, wb["with_back"])
    lines = {"in_line": 0, "shared": 0, "outside": 0}
    for r in part:
        tops, line = top_sites(r), GROUP_SITES[r["type"]]
        lines["outside" if not tops & line else "shared" if tops - line else "in_line"] += 1
    for kind, n in pins["top_line_counts"].items():
        rep.count("top sites and the group's line", "rows topped %s" % kind.replace("_", " "), lines[kind], n)
    groups = {}
    for r in rows:
        if r["zuid"] != -1:
            groups.setdefault(r["zuid"], []).append(r)
    bases = group_bases(groups)
    tally = {"top": {}, "secondary": {}, "base": {}}
    for r in rows:
        if family(r["playerid"]) != 4 or len(bases.get(r["zuid"], [])) != 1:
            continue
        blv, plv = levels(bases[r["zuid"]][0]), levels(r)
        for site, pv in enumerate(plv):
            kind = level_kind(blv, site)
            tally[kind][pv] = tally[kind].get(pv, 0) + 1
    for kind, cells in pins["premium_cells"].items():
        stated = {int(v): n for v, n in cells.items()}
        for v in sorted(set(tally[kind]) | set(stated)):
            rep.count("premium rows from base rows", "the base row's %s sites at %d" % (kind, v),
                      tally[kind].get(v, 0), stated.get(v, 0))


# ---- prices --------------------------------------------------------------------------------------

def divisor(pins, row):
    d = pins["prices"]["divisor"]
    if family(row["playerid"]) == 4:
        return d["family4"]
    if row["worth"] == 6:
        return d["grade6"]
    return d["other"]


def on_ladder(v):
    return v % 100000 == 0 if v >= 2000000 else (v % 40000 == 0 and v >= 200000)


def check_prices(pins, rows, by_key, rep):
    P = pins["prices"]
    exc = {int(k): v for k, v in P["rmb_exceptions"].items()}
    off = {int(k): v for k, v in P["off_ladder_stopprice"].items()}
    quarter = set(P["quarter_rows"])
    halves = 0
    for r in rows:
        k, fam, g = r["playerid"], family(r["playerid"]), r["worth"]
        who = "player %d" % k
        gp, rmb, sp = r["gameprice"], r["RMBprice"], r["stopprice"]
        if min(gp, rmb, sp) <= 0:
            rep.fail(who, "prices positive", "a price is not above 0")
            continue
        d = divisor(pins, r)
        rule = (2 * gp + d) // (2 * d)
        if k in exc:
            eg, egp, ermb = exc[k]
            if (gp, rmb) != (egp, ermb) or g != eg:
                rep.fail(who, "gold price exception", "stated grade %d, %d and %d" % (eg, egp, ermb))
        elif rmb != rule:
            rep.fail(who, "gold price rule", "RMBprice %d, gameprice %d / %d gives %d" % (rmb, gp, d, rule))
        if gp <= sp:
            rep.fail(who, "price above value", "gameprice %d not above stopprice %d" % (gp, sp))
        lo_gp, lo_sp, _ = P["ratio"]["min"]
        hi_gp, hi_sp, _ = P["ratio"]["max"]
        if gp * lo_sp < lo_gp * sp or gp * hi_sp > hi_gp * sp:
            rep.fail(who, "price to value ratio", "%d / %d outside %.3f..%.2f" % (gp, sp, lo_gp / lo_sp, hi_gp / hi_sp))
        if fam == 4:
            if (gp, sp) != (1000000000, 100000000):
                rep.fail(who, "premium prices", "gameprice 1000000000 and stopprice 100000000")
        elif g == 6:
            if (gp, sp) != (500000000, 50000000):
                rep.fail(who, "grade-6 prices", "gameprice 500000000 and stopprice 50000000")
        elif g == 5:
            if gp != 250000 * asum(r) or sp != 30000000:
                rep.fail(who, "grade-5 prices", "gameprice 250000 x sum %d and stopprice 30000000" % asum(r))
        elif fam == 3:
            named = P["family3_gameprice_exception"].get(str(k))
            if named:
                if [gp, sp] != named:
                    rep.fail(who, "family-3 prices", "stated %d and %d" % tuple(named))
            elif 2 * gp != 3 * sp:
                rep.fail(who, "family-3 prices", "gameprice %d is not 1.5 x stopprice %d" % (gp, sp))
        else:
            if gp % 5000:
                rep.fail(who, "funds price steps", "gameprice %d not a multiple of 5000" % gp)
            if gp % 10000:
                is_half = gp % 50000 == 25000
                halves += is_half
                if not is_half and k != 100008:
                    rep.fail(who, "funds price steps", "gameprice %d neither a multiple of 10000 nor an exact half" % gp)
            if k in off:
                if sp != off[k]:
                    rep.fail(who, "value off the ladder", "stopprice %d, stated %d" % (sp, off[k]))
            elif not on_ladder(sp):
                rep.fail(who, "value ladder", "stopprice %d off the ladder" % sp)
            if g in (3, 4) and (4 * sp == gp) != (k in quarter):
                rep.fail(who, "quarter rows", "stopprice a quarter of gameprice: %s" % (4 * sp == gp))
    rep.count("exact halves", "rows with gameprice an odd multiple of 25000", halves, P["halves"]["rows"])
    for k, (gp, rmb) in list(P["halves"]["named"].items()) + list(P["rounding_examples"].items()):
        r = by_key.get(int(k))
        if r and (r["gameprice"], r["RMBprice"]) != (gp, rmb):
            rep.fail("player %s" % k, "named prices", "stated %d and %d" % (gp, rmb))
    for spec in P["ranges"]:
        part = [r for r in rows if family(r["playerid"]) == spec["family"] and r["worth"] == spec["grade"]]
        for field, name in (("gameprice", "gameprice"), ("RMBprice", "rmb"), ("stopprice", "stopprice")):
            lo, hi = spec[name]
            for r in part:
                if not lo <= r[field] <= hi:
                    rep.fail("player %d" % r["playerid"], "%s range" % field,
                             "%d outside %d..%d of family %d grade %d" % (r[field], lo, hi, spec["family"], spec["grade"]))
            for at, want in zip(spec.get(name + "_at", [None, None]), (lo, hi)):
                if at is not None and at in by_key and by_key[at][field] != want:
                    rep.fail("player %d" % at, "%s range end" % field, "holds %d, stated %d" % (by_key[at][field], want))
        if "median" in spec and part:
            rep.stat("gameprice family %d grade %d median %s (stated %d)" % (
                spec["family"], spec["grade"], statistics.median(r["gameprice"] for r in part), spec["median"]))
    for t, want in enumerate(P["grade2_medians_by_type"], start=1):
        part = [r["gameprice"] for r in rows if r["worth"] == 2 and r["type"] == t]
        if part:
            rep.stat("grade 2 group %d gameprice median %s (stated %d)" % (t, statistics.median(part), want))
    for gp, sp, k in (P["ratio"]["min"], P["ratio"]["max"]):
        r = by_key.get(k)
        if r and (r["gameprice"], r["stopprice"]) != (gp, sp):
            rep.fail("player %d" % k, "price to value ratio end", "stated %d against %d" % (gp, sp))
    check_value_order(pins, rows, by_key, rep)


def check_value_order(pins, rows, by_key, rep):
    LO = pins["prices"]["level_order"]

    def ordered(part, exempt, rule):
        part = [r for r in part if r["level"] not in (1000,) and r["playerid"] not in exempt]
        # A row of a higher level never has a lower value: sort by level, the values must not fall.
        part.sort(key=lambda r: (r["level"], r["stopprice"]))
        best = None
        for r in part:
            if best is not None and r["stopprice"] < best["stopprice"] and r["level"] > best["level"]:
                rep.fail("player %d" % r["playerid"], rule, "level %d worth %d, below player %d at level %d worth %d" % (
                    r["level"], r["stopprice"], best["playerid"], best["level"], best["stopprice"]))
            if best is None or r["stopprice"] > best["stopprice"]:
                best = r

    for grade, spec in (("2", LO["grade2"]), ("3", LO["grade3"])):
        a, b = spec["keys"]
        part = [r for r in rows if r["worth"] == int(grade) and a <= r["playerid"] <= b and family(r["playerid"]) == 2]
        exempt = {int(k) for k in spec["exceptions"]}
        ordered(part, exempt, "grade-%s value against level" % grade)
        for lvl, (lo, hi) in spec["bands"].items():
            at = [r for r in part if r["level"] == int(lvl) and r["playerid"] not in exempt]
            if not at:
                rep.fail("table", "grade-%s value against level" % grade, "no row at level %s" % lvl)
            for r in at:
                if not lo <= r["stopprice"] <= hi:
                    rep.fail("player %d" % r["playerid"], "grade-%s value band" % grade,
                             "level %s worth %d outside %d..%d" % (lvl, r["stopprice"], lo, hi))
        if isinstance(spec["exceptions"], dict):
            for k, (lvl, sp) in spec["exceptions"].items():
                r = by_key.get(int(k))
                if r and (r["level"], r["stopprice"]) != (lvl, sp):
                    rep.fail("player %s" % k, "grade-%s value against level" % grade, "stated level %d worth %d" % (lvl, sp))
    for block in LO["later_blocks"]:
        a, b = block["keys"]
        lo, hi = block["stopprice"]
        for r in rows:
            if a <= r["playerid"] <= b and r["worth"] in (2, 3):
                if r["level"] != block["level"] or not lo <= r["stopprice"] <= hi:
                    rep.fail("player %d" % r["playerid"], "later block level and value",
                             "level %d worth %d, the block takes level %d and %d..%d" % (
                                 r["level"], r["stopprice"], block["level"], lo, hi))
    spec = LO["grade4"]
    a, b = spec["keys"]
    part = [r for r in rows if r["worth"] == 4 and a <= r["playerid"] <= b]
    ordered(part, set(spec["exceptions"]), "grade-4 value against level")
    for k, (lvl, sp) in LO["named"].items():
        r = by_key.get(int(k))
        if r and (r["level"], r["stopprice"]) != (lvl, sp):
            rep.fail("player %s" % k, "named level and value", "stated level %d worth %d" % (lvl, sp))


# ---- levels and prestige that other rules lean on -----------------------------------------------

def check_level_column(pins, rows, by_key, rep):
    for k, lvl in pins["levels"]["named"].items():
        r = by_key.get(int(k))
        if r and r["level"] != lvl:
            rep.fail("player %s" % k, "named level", "level %d, stated %d" % (r["level"], lvl))
    g5 = {lvl: sw for lvl, _, _, _, sw in pins["levels"]["grade5"]}
    for r in rows:
        who = "player %d" % r["playerid"]
        g, fam = r["worth"], family(r["playerid"])
        want = -1 if g <= 4 else 300000 if g >= 6 else g5.get(r["level"])
        if r["shengwang"] != want:
            rep.fail(who, "prestige by grade and level", "shengwang %d, grade %d level %d gives %s" % (
                r["shengwang"], g, r["level"], want))
        fixed = pins["family_fixed"].get(str(fam))
        if fixed and r["level"] != fixed["level"]:
            rep.fail(who, "family level", "level %d, family %d takes %d" % (r["level"], fam, fixed["level"]))
        if fam == 2 and g == 6 and r["level"] != 1000:
            rep.fail(who, "grade-6 level", "level %d, not 1000" % r["level"])
        if fam == 2 and g == 5 and not 76 <= r["level"] <= 90:
            rep.fail(who, "grade-5 level", "level %d outside 76..90" % r["level"])
        if r["level"] == 500 and fam != 3:
            rep.fail(who, "level 500", "only family 3 holds 500")


# ---- versions, families 1, 3 and 4, creation stars ----------------------------------------------

def premium_group(pins, key):
    for a, b, gid in pins["versions"]["premium_groups"]:
        if a <= key <= b:
            return gid + key - a
    return None


def factor_of(pins, key):
    for a, b, f in pins["versions"]["second_series_factors"]:
        if a <= key <= b:
            return f
    return None


def is_first_series(pins, key):
    return in_ranges(key, pins["versions"]["first_series"])


def member_kind(row):
    fam, g = family(row["playerid"]), row["worth"]
    if fam == 4:
        return "premium"
    if fam == 3:
        return "family3"
    if fam == 1 or g <= 3:
        return "low%d" % g
    return "grade%d" % g


def group_bases(groups):
    """Each group's base row: the grade 4-6 row sharing the premium's picture, else the grade-6 row."""
    bases = {}
    for gid, members in groups.items():
        prem = [m for m in members if family(m["playerid"]) == 4]
        cands = [m for m in members if family(m["playerid"]) == 2 and m["worth"] >= 4]
        if prem:
            cands = [m for m in cands if m["pic"] == prem[0]["pic"]]
        elif len(cands) > 1:
            cands = [m for m in cands if m["worth"] == 6]
        bases[gid] = cands
    return bases


def check_versions(pins, rows, by_key, rep):
    V = pins["versions"]
    lo_id, hi_id = V["group_ids"]["low"]
    allowed = {i for i in range(lo_id, hi_id + 1) if i not in V["group_ids"]["low_missing"]} | set(V["group_ids"]["high"])
    groups = {}
    for r in rows:
        z = r["zuid"]
        if z == -1:
            continue
        if z not in allowed:
            rep.fail("player %d" % r["playerid"], "group id", "zuid %d is not a group id" % z)
        groups.setdefault(z, []).append(r)
    rep.count("version groups", "grouped rows", sum(len(m) for m in groups.values()), V["grouped_rows"])
    rep.count("version groups", "groups", len(groups), V["groups"])
    for gid in sorted(allowed - set(groups)):
        rep.fail("group %d" % gid, "version groups", "group id holds no row")
    for r in rows:
        if family(r["playerid"]) == 4 and r["zuid"] != premium_group(pins, r["playerid"]):
            rep.fail("player %d" % r["playerid"], "premium group id", "zuid %d, stated %s" % (
                r["zuid"], premium_group(pins, r["playerid"])))
    bases = group_bases(groups)
    # Composition of each group.
    kinds = {}
    for gid, members in groups.items():
        base = bases[gid]
        if len(base) != 1:
            rep.fail("group %d" % gid, "one base row", "%d candidate base rows" % len(base))
            continue
        base = base[0]
        prem = [m for m in members if family(m["playerid"]) == 4]
        low = [m for m in members if member_kind(m).startswith("low")]
        fam3 = [m for m in members if family(m["playerid"]) == 3]
        second = [m for m in members if m is not base and m["worth"] == 6 and family(m["playerid"]) == 2]
        other = [m for m in members if m is not base and m not in prem + low + fam3 + second]
        if len(prem) > 1 or len(fam3) > 1 or len(low) > 1 or other:
            rep.fail("group %d" % gid, "group members", "members beyond one base, premium, lower and family-3 row")
        parts = ["low%d" % low[0]["worth"]] if low else []
        parts.append("base%d" % base["worth"])
        if second:
            parts.append("second6")
        if fam3:
            parts.append("family3")
        if prem:
            parts.append("premium")
        kind = "+".join(parts)
        kinds.setdefault(kind, []).append(gid)
        if low and base["worth"] != 6:
            rep.fail("group %d" % gid, "lower versions", "a lower version beside a base row of grade %d" % base["worth"])
        for m in members:
            if m is base or m in second or m["playerid"] == 202068:
                continue
            if m["pic"] != base["pic"]:
                rep.fail("player %d" % m["playerid"], "one person per group", "picture differs from base row %d" % base["playerid"])
            if family(m["playerid"]) != 4 and m["name"] != base["name"] and family(m["playerid"]) != 3:
                rep.fail("player %d" % m["playerid"], "one person per group", "name differs from base row %d" % base["playerid"])
            if family(m["playerid"]) == 2 or family(m["playerid"]) == 1:
                if m["type"] != base["type"]:
                    rep.fail("player %d" % m["playerid"], "one person per group", "group differs from base row %d" % base["playerid"])
                if m["location"] != base["location"] or m["guojiaid"] != base["guojiaid"]:
                    rep.fail("player %d" % m["playerid"], "one person per group", "nation differs from base row %d" % base["playerid"])
            if m in low and m["level"] != 1000:
                rep.fail("player %d" % m["playerid"], "lower version level", "level %d, not 1000" % m["level"])
        for m in second:
            if gid != 20 or m["playerid"] != V["group20_second"]:
                rep.fail("player %d" % m["playerid"], "second grade-6 row", "only group 20 holds one (202068)")
            elif m["type"] == base["type"] or m["pic"] == base["pic"]:
                rep.fail("player %d" % m["playerid"], "second grade-6 row", "202068 is another person")
    for comp in V["composition"]:
        got = kinds.get(comp["members"], [])
        rep.count("group composition", "groups of %s" % comp["members"], len(got), comp["groups"])
        ids = comp.get("ids")
        if ids:
            want = set(range(ids[0], ids[1] + 1)) if comp["members"] == "base5+premium" else set(ids)
            for gid in sorted(want ^ set(got)):
                rep.fail("group %d" % gid, "group composition", "%s groups are %s" % (comp["members"], sorted(want)))
    for gid in V["groups_without_premium"]:
        if any(family(m["playerid"]) == 4 for m in groups.get(gid, [])):
            rep.fail("group %d" % gid, "groups without premium", "holds a premium version")
    base_of = {}
    for gid, members in groups.items():
        for m in members:
            if family(m["playerid"]) == 4 and len(bases[gid]) == 1:
                base_of[m["playerid"]] = bases[gid][0]
    for k, b in V["named_bases"].items():
        if base_of.get(int(k), {}).get("playerid") != b:
            rep.fail("player %s" % k, "named base row", "base row should be %d" % b)
    check_premiums(pins, rows, by_key, base_of, rep)
    check_veterans(pins, by_key, rep)
    check_family3(pins, rows, by_key, rep)
    check_flags(pins, rows, by_key, groups, rep)


def check_premiums(pins, rows, by_key, base_of, rep):
    V = pins["versions"]
    fixed = V["premium_fixed"]
    g4_first = set(V["first_series_grade4_bases"])
    not_all_above = set(V["first_series_not_all_above"])
    f_exc = V["factor_exceptions"]
    ab_exc = {int(k): v for k, v in pins["premium_above_base_exceptions"].items()}
    for r in rows:
        k = r["playerid"]
        if family(k) != 4:
            continue
        who = "player %d" % k
        first = is_first_series(pins, k)
        if r["level"] != fixed["level"] or r["shengwang"] != fixed["shengwang"]:
            rep.fail(who, "premium fixed values", "level 1000 and shengwang 300000")
        want_club = fixed["julebuid_first"] if first else fixed["julebuid_second"]
        if r["julebuid"] != want_club:
            rep.fail(who, "premium club id", "julebuid %d, series takes %d" % (r["julebuid"], want_club))
        base = base_of.get(k)
        if base is None:
            rep.fail(who, "premium base row", "no base row in its group")
            continue
        if first:
            want_grade = 4 if k in g4_first else 6
        else:
            want_grade = next((g for a, b, g in V["second_series_base_grades"] if a <= k <= b), None)
        if want_grade is not None and base["worth"] != want_grade:
            rep.fail(who, "premium base row", "base row %d has grade %d, stated %d" % (base["playerid"], base["worth"], want_grade))
        if not r["name"].startswith(fixed["name_prefix"]):
            rep.fail(who, "premium name", "name lacks the prefix")
        elif r["name"] != fixed["name_prefix"] + base["name"] and k not in V["premium_short_names"]:
            rep.fail(who, "premium name", "not the prefix and base row %d's name" % base["playerid"])
        want_type = V["premium_type_exceptions"].get(str(k), base["type"])
        if r["type"] != want_type:
            rep.fail(who, "premium group", "group %d, stated %d" % (r["type"], want_type))
        if (r["location"], r["nationalityicon"], r["guojiaid"]) != (base["location"], base["nationalityicon"], base["guojiaid"]):
            rep.fail(who, "premium nation", "nation differs from base row %d" % base["playerid"])
        pv = [r[a] for a in ATTRS]
        bv = [base[a] for a in ATTRS]
        if first:
            if sum(pv) <= sum(bv):
                rep.fail(who, "first-series attributes", "sum %d not above base row's %d" % (sum(pv), sum(bv)))
            all_above = all(p > b for p, b in zip(pv, bv))
            if all_above == (k in not_all_above):
                rep.fail(who, "first-series attributes", "every attribute above the base row: %s, against the named list" % all_above)
        else:
            f = factor_of(pins, k)
            if f is None:
                rep.fail(who, "premium series", "player id in neither series")
            elif str(k) in f_exc and "premium" in f_exc[str(k)]:
                want = f_exc[str(k)]["premium"]
                if pv != want or bv != f_exc[str(k)]["base"]:
                    rep.fail(who, "second-series attributes", "stated %s over base %s" % (want, f_exc[str(k)]["base"]))
            else:
                want = [round_half_up(b * f) for b in bv]
                if str(k) in f_exc:
                    want[1] = f_exc[str(k)]["defend"]
                    if bv[1] != f_exc[str(k)]["base_defend"]:
                        rep.fail(who, "second-series attributes", "base defence should be %d" % f_exc[str(k)]["base_defend"])
                if pv != want:
                    rep.fail(who, "second-series attributes", "%s, base row %d x %.2f gives %s" % (pv, base["playerid"], f, want))
        # Levels against the base row.
        ab, bab = above_base(r), above_base(base)
        exc = ab_exc.get(k, {})
        want_ab = (bab | set(exc.get("extra", []))) - set(exc.get("lost", []))
        if ab != want_ab:
            rep.fail(who, "premium sites", "above base at %s, base row %d at %s" % (sorted(ab), base["playerid"], sorted(bab)))
        twenties = {i + 1 for i, v in enumerate(levels(r)) if v == 20}
        if k not in pins["premium_twenty_off_top"] and not twenties <= top_sites(base):
            rep.fail(who, "premium twenties", "20 at %s outside base row's top sites %s" % (sorted(twenties), sorted(top_sites(base))))
    ex = pins["versions"]["rounding_example"]["400108"]
    r, b = by_key.get(400108), base_of.get(400108)
    if r and b and (b["defend"], r["defend"]) != (ex["base_defend"], ex["defend"]):
        rep.fail("player 400108", "named rounding", "defence %d from %d, stated %d from %d" % (
            r["defend"], b["defend"], ex["defend"], ex["base_defend"]))


def check_veterans(pins, by_key, rep):
    V = pins["versions"]
    lo_sum, hi_sum = V["veteran_sums"]
    exc17 = {int(k): set(v) for k, v in pins["veteran_seventeens_exception"].items()}
    for gid, low_k, vet_k, f in V["veterans"]:
        low, vet = by_key.get(low_k), by_key.get(vet_k)
        if not low or not vet:
            rep.fail("player %d" % vet_k, "veteran row", "row missing")
            continue
        who = "player %d" % vet_k
        if low["zuid"] != gid or vet["zuid"] != gid:
            rep.fail(who, "veteran group", "%d and %d should both carry group %d" % (low_k, vet_k, gid))
        if vet["worth"] != 6 or low["worth"] > 3:
            rep.fail(who, "veteran group", "grades %d over %d" % (vet["worth"], low["worth"]))
        if f is not None:
            want = [round_half_up(low[a] * f) for a in ATTRS]
            got = [vet[a] for a in ATTRS]
            if got != want:
                rep.fail(who, "veteran attributes", "%s, lower version %d x %.2f gives %s" % (got, low_k, f, want))
            if not lo_sum <= sum(got) <= hi_sum:
                rep.fail(who, "veteran attributes", "sum %d outside %d..%d" % (sum(got), lo_sum, hi_sum))
        spread = V["veteran_ratio_spreads"].get(str(vet_k))
        if f is None and spread:
            ratios = [round(vet[a] / low[a], 2) for a in ATTRS]
            if not all(spread[0] <= x <= spread[1] for x in ratios):
                rep.fail(who, "veteran attributes", "ratios %s to %d outside %.2f..%.2f" % (ratios, low_k, *spread))
        sev = {i + 1 for i, v in enumerate(levels(vet)) if v == 17}
        if vet_k in exc17:
            if sev != exc17[vet_k]:
                rep.fail(who, "veteran sites", "17 at %s, stated %s" % (sorted(sev), sorted(exc17[vet_k])))
            if vet_k == 202010 and not above_base(low) > sev:
                rep.fail("player %d" % low_k, "veteran sites", "above base beyond its veteran's sites")
        elif sev != above_base(low):
            rep.fail(who, "veteran sites", "17 at %s, lower version %d above base at %s" % (sorted(sev), low_k, sorted(above_base(low))))
    person = set(pins["group20_person_sites"])
    second = by_key.get(V["group20_second"])
    if second:
        sev = {i + 1 for i, v in enumerate(levels(second)) if v == 17}
        if sev != exc17.get(V["group20_second"]):
            rep.fail("player %d" % V["group20_second"], "veteran sites", "17 at %s" % sorted(sev))
    for k in (200761, 202034):
        r = by_key.get(k)
        if r and not top_sites(r) <= person:
            rep.fail("player %d" % k, "group 20 person", "made for DR, DL and DC")


def check_family3(pins, rows, by_key, rep):
    V = pins["versions"]
    fx = pins["family_fixed"]["3"]
    for k, pk in V["family3_premium"].items():
        r, p = by_key.get(int(k)), by_key.get(pk)
        if not r or not p:
            continue
        who = "player %s" % k
        if (r["name"], r["pic"]) != (p["name"], p["pic"]):
            rep.fail(who, "family-3 namesake", "name and picture of %d" % pk)
        want_type = V["family3_type_exceptions"].get(k, [p["type"]])[0]
        if r["type"] != want_type:
            rep.fail(who, "family-3 group", "group %d, stated %d" % (r["type"], want_type))
        want_z = fx["zuid"].get(k, -1)
        if r["zuid"] != want_z:
            rep.fail(who, "family-3 group id", "zuid %d, stated %d" % (r["zuid"], want_z))
        if r["julebuid"] != fx["julebuid"] or r["guojiaid"] != fx["guojiaid"] or r["shengwang"] != fx["shengwang"]:
            rep.fail(who, "family-3 fixed values", "club id -1, nation id 110, prestige 300000")


def check_flags(pins, rows, by_key, groups, rep):
    V = pins["versions"]
    flagged = set(V["createplayer"])
    for r in rows:
        k = r["playerid"]
        if (r["createplayer"] == 1) != (k in flagged):
            rep.fail("player %d" % k, "createplayer flag", "flag %d against the named rows" % r["createplayer"])
        if k in flagged and r["type"] != 3:
            rep.fail("player %d" % k, "createplayer flag", "a flagged row of group %d" % r["type"])
    fx1 = pins["family_fixed"]["1"]
    for r in rows:
        k = r["playerid"]
        if family(k) != 1:
            continue
        who = "player %d" % k
        if r["zuid"] != fx1["zuid"].get(str(k), -1) or r["julebuid"] != fx1["julebuid"].get(str(k), -1):
            rep.fail(who, "family-1 fixed values", "group or club id differs")
        if r["guojiaid"] not in fx1["guojiaid"]:
            rep.fail(who, "family-1 nation id", "guojiaid %d" % r["guojiaid"])
    lone_gid, lone_k = V["lone_group"]
    if [m["playerid"] for m in groups.get(lone_gid, [])] != [lone_k]:
        rep.fail("group %d" % lone_gid, "lone group", "holds only %d" % lone_k)
    a, b = V["lone_namesake"]
    if a in by_key and b in by_key:
        ra, rb = by_key[a], by_key[b]
        if (ra["name"], ra["pic"], ra["zuid"]) != (rb["name"], rb["pic"], -1):
            rep.fail("player %d" % a, "namesake of %d" % b, "same name and picture, group -1")
    for a, b in V["shared_pictures_no_group"]:
        ra, rb = by_key.get(a), by_key.get(b)
        if ra and rb and (ra["pic"] != rb["pic"] or ra["zuid"] != -1 or rb["zuid"] != -1 or ra["name"] == rb["name"]):
            rep.fail("player %d" % a, "shared picture", "shares its picture with %d under another name and no group" % b)
    for team, star, site, t, z in pins["creation_stars"]:
        r = by_key.get(star)
        if not r:
            rep.fail("player %d" % star, "creation star", "no row")
            continue
        if (r["worth"], r["createplayer"], r["type"], r["zuid"], r["id"]) != (4, 0, t, z, star - 200000):
            rep.fail("player %d" % star, "creation star", "grade 4, flag 0, group %d, group id %d, id %d" % (t, z, star - 200000))
        if site not in GROUP_SITES[t]:
            rep.fail("player %d" % star, "creation star", "site %d outside group %d" % (site, t))
        vals = [r[a] for a in ATTRS]
        cv = pins["creation_star_values"]
        if t == 1 and r["defend"] != cv["goalkeeper_defend"]:
            rep.fail("player %d" % star, "creation star", "goalkeeper defend %d, stated %d" % (r["defend"], cv["goalkeeper_defend"]))
        if t != 1 and max(vals) > cv["others_largest"]:
            rep.fail("player %d" % star, "creation star", "value %d above %d" % (max(vals), cv["others_largest"]))
    others = [max(by_key[s][a] for a in ATTRS) for _, s, _, t, _ in pins["creation_stars"] if t != 1 and s in by_key]
    if others and max(others) != pins["creation_star_values"]["others_largest"]:
        rep.fail("table", "creation star", "largest value of the field stars is %d, stated %d" % (
            max(others), pins["creation_star_values"]["others_largest"]))


def check_creation_table(pins, tables_dir, rep):
    """The team-creation table, where present, names the stated stars at the stated sites."""
    path = os.path.join(tables_dir, "Create.tsv")
    if not os.path.exists(path):
        return
    fields, cells = tsvlib.read_table(path)
    got = {}
    for line in cells:
        row = dict(zip(fields, line))
        got[row.get("teamId")] = (row.get("starId"), row.get("site"))
    for team, star, site, _, _ in pins["creation_stars"]:
        if got.get(str(team)) != (str(star), str(site)):
            rep.fail("player %d" % star, "creation star in the team-creation table",
                     "team %d should show him at site %d, the table has %s" % (team, site, got.get(str(team))))


def check_star_items(tables_dir, by_key, rep):
    """Players that "addstar" items name, where the item table is present: family-2 rows of grades 4 to 6 or premium rows."""
    path = os.path.join(tables_dir, "Items.tsv")
    if not os.path.exists(path):
        return
    fields, cells = tsvlib.read_table(path)
    for line in cells:
        item = dict(zip(fields, line))
        if item.get("itemUseMethod") != "addstar":
            continue
        for text in item.get("itemUseValue", "").split(";"):
            r = by_key.get(int(text)) if text.isdigit() else None
            if r is None or not (family(r["playerid"]) == 4 or (family(r["playerid"]) == 2 and 4 <= r["worth"] <= 6)):
                rep.fail("player %s" % text, "star item names a player", "item %s names no family-2 row of grade 4 to 6 "
                         "and no premium row" % item.get("itemid"))


def check_family3_clubs(rows, by_key, rep):
    fam3 = [r for r in rows if family(r["playerid"]) == 3]
    texts = {}
    for r in fam3:
        texts.setdefault(r["nowteam"], []).append(r["playerid"])
    shared = [t for t, ks in texts.items() if len(ks) == 12]
    if len(shared) != 1 or any(r["nowteam"] == shared[0] for r in rows if family(r["playerid"]) != 3):
        rep.fail("table", "family-3 club text", "one club text shared by twelve family-3 rows and no other row")
    r13, r471 = by_key.get(300013), by_key.get(200471)
    if r13 and r471 and (r13["nowteam"] != r471["nowteam"] or (shared and r13["nowteam"] == shared[0])):
        rep.fail("player 300013", "family-3 club text", "carries the club text of 200471")


def whole(number):
    """A median as it is written: 461, or 391.5."""
    return int(number) if number == int(number) else float(number)


def check_attribute_ranges(pins, rows, rep):
    """The lowest and highest value of each attribute per quality grade (families 1, 2 and 4)."""
    for g, want in pins["attribute_ranges_by_grade"].items():
        part = [r for r in rows if r["worth"] == int(g) and family(r["playerid"]) != 3]
        for a, (lo, hi) in zip(ATTRS, want):
            rep.count("attribute ranges by grade", "grade %s lowest %s" % (g, a), min(r[a] for r in part), lo)
            rep.count("attribute ranges by grade", "grade %s highest %s" % (g, a), max(r[a] for r in part), hi)
    for band in pins["sum_bands"]:
        part = [r for r in rows if r["worth"] == band["grade"] and family(r["playerid"]) == band["family"]]
        inner = [asum(r) for r in part if str(r["playerid"]) not in band["outliers"]]
        rule = "premium ranges" if band["family"] == 4 else "attribute sums by grade"
        who = "grade %d family %d" % (band["grade"], band["family"])
        rep.count(rule, "%s lowest sum" % who, min(asum(r) for r in part), band["min"])
        rep.count(rule, "%s highest sum" % who, max(asum(r) for r in part), band["max"])
        if band["outliers"]:
            rep.count(rule, "%s lowest sum of the others" % who, min(inner), band["band"][0])
            rep.count(rule, "%s highest sum of the others" % who, max(inner), band["band"][1])
        sums = [asum(r) for r in part]
        rep.count(rule, "%s mean sum" % who, "%.1f" % statistics.mean(sums), "%.1f" % band["mean"])
        rep.count(rule, "%s median sum" % who, whole(statistics.median(sums)), whole(band["median"]))
    ranges = [("family-1 attributes", "family 1", [r for r in rows if family(r["playerid"]) == 1],
               dict(zip(ATTRS, pins["attribute_ranges_family1"])))]
    fam3 = pins["family3_attributes"]
    ranges.append(("family-3 attributes", "family 3", [r for r in rows if family(r["playerid"]) == 3],
                   {a: fam3[a] for a in ("speed", "skill", "body")}))
    premium = [r for r in rows if family(r["playerid"]) == 4]
    for t, want in pins["attribute_ranges_family4_by_type"].items():
        ranges.append(("premium ranges", "group %s" % t, [r for r in premium if r["type"] == int(t)], dict(zip(ATTRS, want))))
    for rule, who, part, want in ranges:
        for a, (lo, hi) in want.items():
            rep.count(rule, "%s lowest %s" % (who, a), min(r[a] for r in part), lo)
            rep.count(rule, "%s highest %s" % (who, a), max(r[a] for r in part), hi)
    first = pins["versions"]["first_series"]
    sums = [("group %s" % t, [r for r in premium if r["type"] == int(t)], band)
            for t, band in pins["sum_ranges_family4_by_type"].items()]
    sums += [("%s series" % name, [r for r in premium if in_ranges(r["playerid"], first) == (name == "first")], band)
             for name, band in pins["sum_ranges_family4_by_series"].items()]
    for who, part, (lo, hi) in sums:
        rep.count("premium ranges", "%s lowest sum" % who, min(asum(r) for r in part), lo)
        rep.count("premium ranges", "%s highest sum" % who, max(asum(r) for r in part), hi)


def threshold_stats(rows, rep):
    """Rows left on the wrong side of the best single sum threshold between neighbouring grades."""
    for g, stated in zip(range(1, 6), (8, 41, 7, 22, 42)):
        low = sorted(asum(r) for r in rows if r["worth"] == g and family(r["playerid"]) != 3)
        high = sorted(asum(r) for r in rows if r["worth"] == g + 1 and family(r["playerid"]) != 3)
        best = min(sum(1 for x in low if x >= cut) + sum(1 for x in high if x < cut)
                   for cut in range(min(low + high), max(low + high) + 2))
        rep.count("sum thresholds", "rows on the wrong side of the best sum between grades %d and %d" % (g, g + 1),
                  best, stated)


def check(tables_dir, rep):
    pins = load_pins()
    fields, rows = load_rows(os.path.join(tables_dir, "Playernature.tsv"), pins["fields"])
    check_keys(pins, fields, rows, rep)
    if rep.broken and any(": key:" in b or "header" in b or "integer field" in b for b in rep.broken):
        return
    by_key = {r["playerid"]: r for r in rows}
    check_domains(pins, rows, rep)
    if any("integer field" in b or "text field" in b for b in rep.broken):
        return
    check_ratings(pins, rows, by_key, rep)
    check_levels(pins, rows, by_key, rep)
    check_prices(pins, rows, by_key, rep)
    check_level_column(pins, rows, by_key, rep)
    check_versions(pins, rows, by_key, rep)
    check_family3_clubs(rows, by_key, rep)
    check_creation_table(pins, tables_dir, rep)
    check_star_items(tables_dir, by_key, rep)
    check_attribute_ranges(pins, rows, rep)
    threshold_stats(rows, rep)
    person_check.check(tables_dir, rows, by_key, rep)


if __name__ == "__main__":
    sys.exit(main(check, "Playernature"))
