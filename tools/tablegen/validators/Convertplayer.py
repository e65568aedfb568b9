"""Validator of the premium-card exchange table against the player table:
python3 Convertplayer.py TABLES_DIR [--report]. One line per broken rule,
exit 1 when there is any."""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from players_check import ATTRS, SITE_FIELDS, floor_product, levels, load_pins, load_rows, main  # noqa: E402


def series_factor(pins, key):
    for a, b, f in pins["versions"]["second_series_factors"]:
        if a <= key <= b:
            return f
    return None


def base_rows(players):
    """Premium player id -> its base row: the family-2 row of grade 4 to 6 in its group with its picture."""
    by_group = {}
    for r in players:
        if r["zuid"] != -1:
            by_group.setdefault(r["zuid"], []).append(r)
    out = {}
    for r in players:
        if r["playerid"] // 100000 == 4:
            cands = [m for m in by_group.get(r["zuid"], []) if m["playerid"] // 100000 == 2 and m["worth"] >= 4
                     and m["pic"] == r["pic"]]
            if len(cands) == 1:
                out[r["playerid"]] = cands[0]
    return out


def check(tables_dir, rep):
    pins = load_pins()
    X = pins["exchange"]
    fields, rows = load_rows(os.path.join(tables_dir, "Convertplayer.tsv"), X["fields"])
    _, players = load_rows(os.path.join(tables_dir, "Playernature.tsv"), pins["fields"])
    if fields != X["fields"]:
        rep.fail("table", "header", "fields differ from the record's 18 in constructor order")
        return
    by_key = {r["playerid"]: r for r in players}
    bases = base_rows(players)
    premium = sorted(k for k in by_key if k // 100000 == 4)
    rep.count("row count", "rows", len(rows), X["rows"])
    keys = [r["playerId"] for r in rows]
    for k in sorted(set(premium) - set(keys)):
        rep.fail("card %d" % k, "one card per premium version", "no exchange row")
    for k in sorted(set(keys) - set(premium)):
        rep.fail("card %s" % k, "one card per premium version", "no premium row in the player table")
    if len(set(keys)) != len(keys):
        rep.fail("table", "key", "a card's player id appears twice")
    exc = {int(k): v for k, v in pins["exchange_site_exceptions"].items()}
    f_exc = pins["versions"]["factor_exceptions"]
    ranges = X["ranges"]
    over = 0
    sites = set()
    for n, r in enumerate(rows, start=1):
        k = r["playerId"]
        who = "card %s" % k
        if r["id"] != n:
            rep.fail(who, "running number", "id %s at row %d" % (r["id"], n))
        for f in ("refresh", "srar", "sitelv", "itemId", "itemNum", "preItemNum"):
            if r[f] != X[f]:
                rep.fail(who, "constant %s" % f, "%s, every row holds %s" % (r[f], X[f]))
        if not re.fullmatch(r"[a-z]?[0-9]+\.png", str(r["playerImg"])):
            rep.fail(who, "picture name", "playerImg %r" % r["playerImg"])
        for a in ATTRS:
            lo, hi = ranges[a]
            if not isinstance(r[a], int) or not lo <= r[a] <= hi:
                rep.fail(who, "attribute range", "%s %s outside %d..%d" % (a, r[a], lo, hi))
        over += isinstance(r["defend"], int) and r["defend"] > 255
        p = by_key.get(k)
        if p is None:
            continue
        copies = (("playerName", "name"), ("playerImg", "pic"), ("playerType", "type"), ("commonPlayerId", "zuid"))
        for mine, theirs in copies:
            if r[mine] != p[theirs]:
                rep.fail(who, "copied from the premium row", "%s %r, the player row's %s is %r" % (mine, r[mine], theirs, p[theirs]))
        got = [r[a] for a in ATTRS]
        mine = [p[a] for a in ATTRS]
        f = series_factor(pins, k)
        if f is None or str(k) in f_exc and "premium" in f_exc[str(k)]:
            want = mine
        else:
            b = bases.get(k)
            if b is None:
                rep.fail(who, "second-series attributes", "no base row for the premium version")
                continue
            want = [floor_product(b[a] * f) for a in ATTRS]
            if str(k) in f_exc:
                want[1] = p["defend"]
            if any(not 0 <= m - g <= 1 for g, m in zip(got, mine)):
                rep.fail(who, "second-series attributes", "%s not the player row's %s or one less" % (got, mine))
        if got != want:
            rep.fail(who, "exchange attributes", "%s, the rule gives %s" % (got, want))
        site = r["position"]
        sites.add(site)
        if not isinstance(site, int) or not 1 <= site <= 14:
            rep.fail(who, "position", "site %s outside 1..14" % site)
            continue
        lv = levels(p)
        if k in exc:
            e = exc[k]
            twenties = {i + 1 for i, v in enumerate(lv) if v == 20}
            if site != e["site"] or lv[site - 1] != e["level"] or twenties != set(e["twenties"]):
                rep.fail(who, "position exception", "site %d at level %d with 20s at %s" % (e["site"], e["level"], e["twenties"]))
        elif lv[site - 1] != 20:
            rep.fail(who, "position holds 20", "%s of the premium row is %d" % (SITE_FIELDS[site - 1], lv[site - 1]))
    rep.count("defence above 255", "cards with defend above 255", over, X["defend_above_255"])
    rep.count("positions", "sites named", sorted(sites), X["positions"])
    short = sum(1 for r in rows if 4 <= len(str(r["playerName"])) <= 9)
    rep.stat("card names of 4 to 9 characters: %d of %d" % (short, len(rows)))
    for a in ATTRS:
        vals = [r[a] for r in rows if isinstance(r[a], int)]
        if vals:
            rep.count("attribute ranges", "lowest %s" % a, min(vals), ranges[a][0])
            rep.count("attribute ranges", "highest %s" % a, max(vals), ranges[a][1])


if __name__ == "__main__":
    sys.exit(main(check, "Convertplayer"))
