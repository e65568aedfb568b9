"""The repair pass over the player catalogue's position levels: the drawn
levels keep every per-row rule, but their counts over the whole table drift
from the stated ones. The pass moves levels person by person (a lower
version, the veteran row made from it and the premium row made from the
veteran or from its base row go together) and in pairs of rows that trade
sites, tops or a premium row's 20s so that most counts stay, and keeps a move
by the rule of an annealing walk over the distance from the stated figures.
It draws from its own seeded generator, so it always ends at the same rows.

Three walks: the first over every figure, the second (with the counts weighing
a hundred times the site figures) until the counts all hold, the third with
the same weights over moves that keep the counts (a row swaps its levels at
two sites, or hands a top site to a row of its family and grade) for the
site figures. After them a search for chains of swaps, each taking back what
the chain broke so far, takes the chain that lowers the distance most. The counts:
cells per level; per family and grade the secondary cells by value, the rows
with two or more top sites and the sites above base (range ends and median);
the rows topped in and out of their group's line; the single-site rows by
site; what the base row's top, secondary and base sites become in the
premium row; every exchange card site. The site figures: per position group
how often each site is a top and a secondary site, which the walks meet as
nearly as they get, the left and right pairs, the wing-backs with their
backs."""

import math
import random
from collections import Counter

# Site indexes (0-based) of the lines of the position groups.
LINES = {1: {13}, 2: {8, 9, 10, 11, 12}, 3: {1, 2, 3, 4, 5, 6, 7}, 4: {0}}
MIDFIELD = LINES[3]
GK = 13
# The figures of how the sites of a row go together (which sites are tops and
# secondaries per position group, the left and right pairs, the wing-backs
# with their backs) weigh less than the counts the pass always meets.
SITE_FIGURES = {"gtop", "gsec", "pair", "wing", "wing_back"}
SITE_WEIGHT, CORE_WEIGHT, END_WEIGHT = 1, 1, 6
# Wing-back sites, which are never an exchange card's site.
WING_BACKS = (8, 9)


def fam(key):
    return key // 100000


class Figures:
    """Counts of feature keys over the rows, and their distance from the targets."""

    def __init__(self, targets):
        self.targets = targets
        self.count = {}

    def add(self, keys, sign):
        count = self.count
        for key in keys:
            count[key] = count.get(key, 0) + sign

    def miss(self, key, value):
        band = self.targets.get(key)
        if band is None:
            return 0
        lo, hi, w = band
        return w * (lo - value if value < lo else value - hi if value > hi else 0)

    def total(self):
        return sum(self.miss(key, self.count.get(key, 0)) for key in self.targets)

    def delta(self, old, new):
        """Change of the distance if the keys OLD are replaced by NEW."""
        before, after = Counter(old), Counter(new)
        targets, count = self.targets, self.count
        d = 0
        for key in before.keys() | after.keys():
            c = after[key] - before[key]
            if c and key in targets:
                lo, hi, w = targets[key]
                now = count.get(key, 0)
                then = now + c
                d += w * ((lo - then if then < lo else then - hi if then > hi else 0) -
                          (lo - now if now < lo else now - hi if now > hi else 0))
        return d


class LevelRepair:
    def __init__(self, pins, keys, grade, types, base, low_of, frozen, seed):
        self.p = pins
        self.rng = random.Random(seed)
        self.grade = grade
        self.types = types
        self.roles = {(r["family"], r["grade"]): r for r in pins["level_roles"]}
        self.top12 = {int(k) for k in pins["top12_in_low_grades"]}
        self.keys = [k for k in keys if fam(k) != 3]
        self.cls = {k: (fam(k), grade[k]) for k in keys}
        self.base_of = base                      # premium -> its base row
        self.premium_of = {b: p for p, b in base.items()}
        self.low_of = low_of                     # veteran -> lower version
        self.vet_of = {low: vet for vet, low in low_of.items()}
        self.pinned_tops = {}
        self.outside = {}
        self.held = {}
        self.frozen = set(frozen)
        # Rows the last walks leave as they are (the team-creation stars), and
        # rows the chain search after them leaves too.
        self.kept = set()
        self.leave = set()
        premiums = sorted(k for k in keys if fam(k) == 4)
        self.card_no = {k: n for n, k in enumerate(premiums, start=1)}
        self.card_sites = {int(k): v["site"] - 1 for k, v in pins["exchange_site_exceptions"].items()}
        self.targets = self.make_targets()
        self._missed_list = []
        self.fig = None
        self.t_start, self.t_floor = 1.0, 0.05
        self.trade_share = 0.5
        self.t_decay = 0.982

    # ---- what the figures count -------------------------------------------------------------------
    def make_targets(self):
        P = self.p
        T = {}
        for v, n in P["ladder_cells"].items():
            T[("cell", int(v))] = (n, n)
        sizes = {}
        for k in self.keys:
            sizes[self.cls[k]] = sizes.get(self.cls[k], 0) + 1
        for (f, g), role in self.roles.items():
            if f == 3:
                continue
            c = (f, g)
            T[("multi", c)] = (role["multi_top"], role["multi_top"])
            half = (sizes[c] - 1) // 2
            T[("ab_lt", c)] = (0, half)
            T[("ab_gt", c)] = (0, half)
            lo, hi = role["above_base"]
            T[("ab_eq", c, lo)] = (1, sizes[c])
            T[("ab_eq", c, hi)] = (1, sizes[c])
            stated = {int(v): n for v, n in role["secondary_cells"].items()}
            for v in set(stated) | set(role["secondary"]) | {3, 5, 7, 9, 10, 12, 14, 17, 20}:
                n = stated.get(v, 0)
                T[("sec", c, v)] = (n, n)
        for t, spec in P["site_roles_by_group"].items():
            for i in range(14):
                T[("gtop", int(t), i)] = (spec["top"][i], spec["top"][i])
                T[("gsec", int(t), i)] = (spec["secondary"][i], spec["secondary"][i])
        single = {int(s) - 1: n for s, n in P["single_site_rows"]["sites"].items()}
        for i in range(14):
            T[("single", i)] = (single.get(i, 0), single.get(i, 0))
        for pair in P["left_right"]:
            for kind in ("both_base", "equal", "right_higher", "left_higher"):
                T[("pair", pair["pair"], kind)] = (pair[kind], pair[kind])
        for wb in P["wing_with_back"]:
            T[("wing", wb["wing"] - 1)] = (wb["rows"], wb["rows"])
            T[("wing_back", wb["wing"] - 1)] = (wb["with_back"], wb["with_back"])
        shared = P["top_shared_counts"]
        for t in (2, 3, 4):
            T[("shared", t)] = (shared[str(t)], shared[str(t)])
        T[("shared", 1)] = (0, 0)
        T[("st_mid",)] = (shared["st_with_midfield"], shared["st_with_midfield"])
        for kind, cells in P["premium_cells"].items():
            stated = {int(v): n for v, n in cells.items()}
            for v in set(stated) | {3, 9, 10, 17, 20, 33}:
                T[("prem", kind, v)] = (stated.get(v, 0), stated.get(v, 0))
        for s in P["exchange"]["positions"]:
            T[("card_site", s - 1)] = (1, len(self.card_no))
        return {key: band + (END_WEIGHT if key[0] == "ab_eq" else SITE_WEIGHT if key[0] in SITE_FIGURES else CORE_WEIGHT,)
                for key, band in T.items()}

    def features(self, k, lv, blv=None):
        out = [("cell", v) for v in lv]
        c, t = self.cls[k], self.types[k]
        b, top = min(lv), max(lv)
        tops = [i for i, v in enumerate(lv) if v == top]
        n = 0
        single = None
        for i, v in enumerate(lv):
            if v > b:
                n += 1
                single = i
                if v < top:
                    out.append(("sec", c, v))
                    out.append(("gsec", t, i))
        for i in tops:
            out.append(("gtop", t, i))
        if len(tops) > 1:
            out.append(("multi", c))
        role = self.roles[c]
        med = role["median_above"]
        if n < med:
            out.append(("ab_lt", c))
        elif n > med:
            out.append(("ab_gt", c))
        if n in role["above_base"]:
            out.append(("ab_eq", c, n))
        if n == 1:
            out.append(("single", single))
        for pair in self.p["left_right"]:
            r, l = pair["sites"]
            x, y = lv[r - 1], lv[l - 1]
            kind = "both_base" if x == y == b else "equal" if x == y else "right_higher" if x > y else "left_higher"
            out.append(("pair", pair["pair"], kind))
        for wing, back in ((8, 10), (9, 11)):
            if lv[wing] > b:
                out.append(("wing", wing))
                if lv[back] > b:
                    out.append(("wing_back", wing))
        line = LINES[t]
        ts = set(tops)
        if ts & line and ts - line:
            out.append(("shared", t))
            if 0 in ts and ts & MIDFIELD:
                out.append(("st_mid",))
        if blv is not None:
            bb, bt = min(blv), max(blv)
            for bv, pv in zip(blv, lv):
                out.append(("prem", "top" if bv == bt else "base" if bv == bb else "secondary", pv))
            out.append(("card_site", self.card_site(k, lv)))
        return out

    def card_site(self, k, lv):
        if k in self.card_sites:
            return self.card_sites[k]
        twenties = [i for i, v in enumerate(lv) if v == 20 and i not in WING_BACKS]
        return twenties[self.card_no[k] % len(twenties)] if twenties else None

    # ---- the rules a moved row keeps ----------------------------------------------------------------
    def role(self, k):
        c = self.cls[k]
        r = self.roles[c]
        top = 12 if k in self.top12 else r["top"]
        allowed = {10, 9, 7, 5} if k in self.top12 else set(r["secondary"])
        return r["base"], top, allowed, r["above_base"]

    def valid(self, k, lv, blv=None):
        base, top, allowed, (lo, hi) = self.role(k)
        if min(lv) != base or max(lv) != top:
            return False
        n = 0
        for v in lv:
            if v != base:
                n += 1
                if v != top and v not in allowed:
                    return False
        if not lo <= n <= hi or lv[GK] != base:
            return False
        tops = {i for i, v in enumerate(lv) if v == top}
        if k in self.pinned_tops:
            if tops != self.pinned_tops[k]:
                return False
        elif k in self.outside:
            if not tops <= self.outside[k]:
                return False
        elif not tops & LINES[self.types[k]]:
            return False
        for site, v in self.held.get(k, {}).items():
            if lv[site] != v:
                return False
        if blv is not None:
            bt = max(blv)
            btops = {i for i, v in enumerate(blv) if v == bt}
            if not tops <= btops or self.card_site(k, lv) is None:
                return False
        return True

    # ---- units: the rows of one person whose levels are made together ------------------------------
    def units(self, L):
        seen = set()
        out = []
        for k in self.keys:
            if k in seen:
                continue
            unit = self.unit_of(k)
            seen.update(unit)
            if any(r in self.frozen or self.types[r] == 1 for r in unit):
                continue
            out.append(unit)
        return out

    def unit_of(self, k):
        """[driver, veteran or None, premium or None]."""
        if fam(k) == 4:
            k = self.base_of[k]
        if k in self.low_of:
            k = self.low_of[k]
        vet = self.vet_of.get(k)
        prem = self.premium_of.get(vet if vet else k)
        return [r for r in (k, vet, prem) if r is not None]

    def derive(self, unit, new, L):
        """The unit's rows after its first row takes the levels NEW."""
        out = {unit[0]: new}
        head = new
        if len(unit) > 1 and fam(unit[1]) == 2:
            b = min(new)
            head = [17 if v > b else 1 for v in new]
            out[unit[1]] = head
        if fam(unit[-1]) == 4:
            p = unit[-1]
            old = L[p]
            hb, ht = min(head), max(head)
            lv = []
            for i, hv in enumerate(head):
                if hv == hb:
                    lv.append(3)
                elif old[i] > 3 and (old[i] != 20 or hv == ht):
                    lv.append(old[i])
                else:
                    lv.append(17 if hv == ht else 10)
            if 20 not in lv:
                lv[self.rng.choice([i for i, hv in enumerate(head) if hv == ht])] = 20
            out[p] = lv
        return out

    # ---- moves ---------------------------------------------------------------------------------------
    def fix(self, unit, L, key):
        """A move aimed at the figure KEY, or None."""
        rng = self.rng
        k = unit[0]
        base, top, allowed, _ = self.role(k)
        lv = list(L[k])
        b = min(lv)
        if key[0] in ("wing", "wing_back") and allowed:
            wing = key[1]
            back = wing + 2
            under = self.fig.count.get(key, 0) < self.targets[key][0]
            secs = [i for i in range(13) if b < lv[i] < top and i not in (wing, back)]
            if key[0] == "wing_back" and under and lv[wing] > b and lv[back] == b:
                lv[back] = lv[wing] if lv[wing] < top else rng.choice(sorted(allowed))
                if secs and rng.random() < 0.7:
                    lv[self.pick(secs, "gsec", self.types[k], True)] = b
            elif key[0] == "wing_back" and not under and lv[wing] > b and lv[back] > b and lv[back] < top:
                at_base = [i for i in range(13) if lv[i] == b]
                j = self.pick(at_base, "gsec", self.types[k], False)
                lv[j], lv[back] = lv[back], b
            else:
                return None
            return self.derive(unit, lv, L)
        if key[0] == "single":
            i = key[1]
            above = [j for j in range(14) if lv[j] > b]
            under = self.fig.count.get(key, 0) < self.targets[key][0]
            if under and len(above) == 1 and above[0] != i and k not in self.pinned_tops:
                lv[i], lv[above[0]] = lv[above[0]], b
            elif under and len(above) == 2 and i in above and lv[i] == top:
                lv[[j for j in above if j != i][0]] = b
            elif not under and above == [i]:
                at_base = [j for j in range(13) if lv[j] == b]
                if allowed and rng.random() < 0.5:
                    lv[self.pick(at_base, "gsec", self.types[k], False)] = rng.choice(sorted(allowed))
                elif k not in self.pinned_tops:
                    j = self.pick(at_base, "gtop", self.types[k], False)
                    lv[i], lv[j] = b, top
                else:
                    return None
            else:
                return None
            return self.derive(unit, lv, L)
        return None

    def trade(self, one, other, L, site=None):
        """Two rows of one family, grade and group give each other a site:
        the first row's level at a site moves to a site where only the second
        is above base, and that one's level to the first site. Every count
        per site and per level stays; only how the sites go together in a row
        changes."""
        rng = self.rng
        a, b = list(L[one[0]]), list(L[other[0]])
        base, top, allowed, _ = self.role(one[0])
        moving = (lambda v: base < v < top) if allowed else (lambda v: v == top)
        mine = [i for i in range(13) if moving(a[i]) and b[i] == base]
        theirs = [j for j in range(13) if moving(b[j]) and a[j] == base]
        if site is not None:
            theirs = [j for j in theirs if j == site]
        if not mine or not theirs:
            return None
        i, j = mine[rng.randrange(len(mine))], theirs[rng.randrange(len(theirs))]
        a[i], a[j] = base, a[i]
        b[j], b[i] = base, b[j]
        rows = self.derive(one, a, L)
        rows.update(self.derive(other, b, L))
        return rows

    def transfer(self, one, other, L):
        """The first row's level at a site goes to the second row, which is at
        base there: the counts per site and per level stay, the number of
        sites above base moves from one row to the other."""
        rng = self.rng
        a, b = list(L[one[0]]), list(L[other[0]])
        base, top, allowed, _ = self.role(one[0])
        if allowed:
            mine = [i for i in range(13) if base < a[i] < top and b[i] == base]
        else:
            mine = [i for i in range(13) if a[i] == top and b[i] == base] if a.count(top) > 1 else []
        if not mine:
            return None
        i = mine[rng.randrange(len(mine))]
        a[i], b[i] = base, a[i]
        rows = self.derive(one, a, L)
        rows.update(self.derive(other, b, L))
        return rows

    def shift(self, one, other, L):
        """One premium row gives a 20 to another, which takes it at one of its
        base row's top sites where it held 17, and holds 17 where it gave it."""
        rng = self.rng
        p, q = one[-1], other[-1]
        a, b = list(L[p]), list(L[q])
        ha, hb = L[one[-2]], L[other[-2]]
        give = [i for i in range(14) if a[i] == 20 and ha[i] == max(ha)] if a.count(20) > 1 else []
        take = [j for j in range(14) if b[j] == 17 and hb[j] == max(hb)]
        if not give or not take:
            return None
        a[give[rng.randrange(len(give))]] = 17
        b[take[rng.randrange(len(take))]] = 20
        rows = {r: L[r] for r in one + other}
        rows[p], rows[q] = a, b
        return rows

    def top_trade(self, one, other, L, head):
        """For the count of rows with two or more top sites: ONE (a single top
        when HEAD, else two) and OTHER (three or more tops when HEAD, else
        two or more) swap their levels at a site where one holds the top and
        the other a secondary level, so one more (or one fewer) row has
        several tops and every other count stays."""
        rng = self.rng
        a, b = list(L[one[0]]), list(L[other[0]])
        base, top, allowed, _ = self.role(one[0])
        if self.role(other[0])[1] != top:
            return None
        if head:
            sites = [i for i in range(13) if base < a[i] < top and b[i] == top]
        else:
            sites = [i for i in range(13) if a[i] == top and base < b[i] < top]
        if not sites:
            return None
        i = sites[rng.randrange(len(sites))]
        a[i], b[i] = b[i], a[i]
        rows = self.derive(one, a, L)
        rows.update(self.derive(other, b, L))
        return rows

    def top_swap(self, one, other, L):
        """ONE raises a secondary site to its top, OTHER (of the same family
        and grade, with two or more tops) lowers one of its tops to the level
        ONE held there: the counts per level stay, the top moves to another
        site and perhaps another group."""
        rng = self.rng
        a, b = list(L[one[0]]), list(L[other[0]])
        base, top, allowed, _ = self.role(one[0])
        if not allowed or self.role(other[0])[1] != top or b.count(top) < 2:
            return None
        mine = [i for i in range(13) if base < a[i] < top]
        theirs = [j for j in range(13) if b[j] == top]
        if not mine:
            return None
        i, j = mine[rng.randrange(len(mine))], theirs[rng.randrange(len(theirs))]
        b[j] = a[i]
        a[i] = top
        rows = self.derive(one, a, L)
        rows.update(self.derive(other, b, L))
        return rows

    def propose(self, unit, L, key=None):
        rng = self.rng
        if key is not None and key[0] in ("wing", "wing_back", "single"):
            return self.fix(unit, L, key)
        p = unit[-1]
        if fam(p) == 4 and rng.random() < 0.3:
            head = L[unit[-2]]
            ht = max(head)
            cells = [i for i, v in enumerate(L[p]) if v > 3]
            i = rng.choice(cells)
            lv = list(L[p])
            lv[i] = rng.choice([v for v in ((20, 17, 10) if head[i] == ht else (17, 10)) if v != lv[i]])
            out = {r: L[r] for r in unit}
            out[p] = lv
            return out
        k = unit[0]
        base, top, allowed, _ = self.role(k)
        lv = list(L[k])
        t = self.types[k]
        sites = [i for i in range(13)]
        above = [i for i in sites if lv[i] > base]
        at_base = [i for i in sites if lv[i] == base]
        secs = [i for i in above if lv[i] < top]
        tops = [i for i in above if lv[i] == top]
        pinned = k in self.pinned_tops
        kinds = ["value", "add", "drop", "relocate", "relocate", "swap"] if allowed else ["add", "drop"]
        if not pinned:
            kinds += ["addtop", "droptop", "movetop", "movetop"]
        kind = rng.choice(kinds)
        sec_values = sorted(allowed)
        if kind == "value" and secs:
            i = rng.choice(secs)
            lv[i] = rng.choice([v for v in sec_values if v != lv[i]] or sec_values)
        elif kind == "relocate" and secs and at_base:
            i, j = self.pick(secs, "gsec", t, True), self.pick(at_base, "gsec", t, False)
            lv[i], lv[j] = base, lv[i]
        elif kind == "swap" and len(secs) > 1:
            i, j = rng.sample(secs, 2)
            lv[i], lv[j] = lv[j], lv[i]
        elif kind == "add" and at_base:
            lv[self.pick(at_base, "gsec" if allowed else "gtop", t, False)] = rng.choice(sec_values) if allowed else top
        elif kind == "drop" and (secs if allowed else len(tops) > 1):
            lv[self.pick(secs, "gsec", t, True) if allowed else self.pick(tops, "gtop", t, True)] = base
        elif kind == "addtop" and (at_base or secs):
            lv[self.pick(at_base + secs, "gtop", t, False)] = top
        elif kind == "droptop" and len(tops) > 1:
            lv[rng.choice(tops)] = rng.choice(sec_values) if allowed and rng.random() < 0.5 else base
        elif kind == "movetop" and tops and (at_base or secs):
            i, j = self.pick(tops, "gtop", t, True), self.pick(at_base + secs, "gtop", t, False)
            lv[i], lv[j] = lv[j], top
        else:
            return None
        return self.derive(unit, lv, L)

    def pick(self, sites, what, t, over):
        """One of SITES, mostly one whose count of WHAT for group T is above
        (OVER) or below its stated figure."""
        rng = self.rng
        if self.fig is not None and (what, t, 0) in self.targets and rng.random() < 0.7:
            count, targets = self.fig.count, self.targets
            if over:
                good = [i for i in sites if count.get((what, t, i), 0) > targets[(what, t, i)][1]]
            else:
                good = [i for i in sites if count.get((what, t, i), 0) < targets[(what, t, i)][0]]
            if good:
                return good[rng.randrange(len(good))]
        return sites[rng.randrange(len(sites))]

    def unit_valid(self, unit, rows):
        for r in unit:
            if r in rows and not self.valid(r, rows[r], rows[self.base_of[r]] if fam(r) == 4 else None):
                return False
        return True

    def unit_rows(self, unit, rows, L):
        """The levels of each row of UNIT and of the base rows its premium row needs, after ROWS."""
        view = {r: rows.get(r, L[r]) for r in unit}
        for r in unit:
            if fam(r) == 4:
                b = self.base_of[r]
                view.setdefault(b, rows.get(b, L[b]))
        return view

    # ---- the walk ------------------------------------------------------------------------------------
    def run(self, L, steps=600000, polish=200000, swaps=600000):
        """The walk over every figure, then one over the figures that always
        hold (the site figures may stay open) until those are all met."""
        self.walk(L, steps, self.t_start)
        every = self.targets
        self.targets = {key: (lo, hi, w if key[0] in SITE_FIGURES else 100 * w) for key, (lo, hi, w) in every.items()}
        self.walk(L, polish, 0.3, settled=lambda missed: all(key[0] in SITE_FIGURES for key in missed))
        self.swap_walk(L, swaps)
        self.chain_search(L)
        self.targets = every
        fig = Figures(self.targets)
        for k in self.keys:
            fig.add(self.features(k, L[k], L[self.base_of[k]] if fam(k) == 4 else None), 1)
        for k in L:
            if fam(k) == 3:
                fig.add([("cell", v) for v in L[k]], 1)
        return fig

    def chain_search(self, L, rounds=3, depth=4, nodes=60000):
        """After the walks, chains of up to DEPTH swaps (each in a row of its
        own, the levels of two sites traded) for the figures still missed: a
        chain starts with a swap that moves a missed figure towards its
        target and goes on with the swap that best takes back what the chain
        has broken so far, the counts first. The chain that lowers the
        distance most is taken; a new search follows, ROUNDS times at most.
        Units that hold a row of self.leave stay as they are."""
        def feats(k, rows):
            return self.features(k, rows[k], rows[self.base_of[k]] if fam(k) == 4 else None)

        units = [u for u in self.units(L) if not set(u) & (self.kept | self.leave)]
        for _ in range(rounds):
            fig = Figures(self.targets)
            cache = {k: feats(k, L) for k in self.keys}
            for k in self.keys:
                fig.add(cache[k], 1)
            for k in L:
                if fam(k) == 3:
                    fig.add([("cell", v) for v in L[k]], 1)

            def miss(key, c):
                return fig.miss(key, fig.count.get(key, 0) + c)

            def worse(acc):
                return sum(miss(key, c) - miss(key, 0) for key, c in acc.items())

            missed = sorted((key for key in self.targets if miss(key, 0)), key=str)
            if not missed:
                return
            moves, index = [], {}
            for u in units:
                lv = L[u[0]]
                for i in range(13):
                    for j in range(i + 1, 13):
                        if lv[i] == lv[j]:
                            continue
                        new = list(lv)
                        new[i], new[j] = new[j], new[i]
                        rows = self.derive(u, new, L)
                        if any(fam(r) == 4 and [v == 20 for v in rows[r]] != [v == 20 for v in L[r]] for r in u):
                            continue
                        view = self.unit_rows(u, rows, L)
                        if not self.unit_valid(u, view):
                            continue
                        change = Counter()
                        for r in u:
                            change.update(feats(r, view))
                            change.subtract(cache[r])
                        change = {key: c for key, c in change.items() if c and key in self.targets}
                        if change:
                            for key, c in change.items():
                                index.setdefault((key, c > 0), []).append(len(moves))
                            moves.append((u, rows, change))
            best = [0, None]
            seen = [0]

            def grow(acc, used, chain):
                seen[0] += 1
                d = worse(acc)
                if d < best[0]:
                    best[0], best[1] = d, list(chain)
                if len(chain) == depth or seen[0] > nodes:
                    return
                bad = sorted((key for key in set(acc) | set(missed) if miss(key, acc.get(key, 0))),
                             key=lambda key: (-self.targets[key][2], key not in acc, str(key)))
                tries = []
                for key in (bad if not chain else bad[:1]):
                    over = fig.count.get(key, 0) + acc.get(key, 0) > self.targets[key][1]
                    part = []
                    for n in index.get((key, not over), ()):
                        if moves[n][0][0] in used:
                            continue
                        both = Counter(acc)
                        both.update(moves[n][2])
                        part.append((worse(both), n, both))
                    part.sort(key=lambda x: (x[0], x[1]))
                    tries += part[:6 if not chain else 8]
                for _, n, both in tries:
                    grow(both, used | {moves[n][0][0]}, chain + [n])

            grow(Counter(), set(), [])
            if best[1] is None:
                return
            for n in best[1]:
                L.update(moves[n][1])

    def swap_sites(self, key):
        """The sites of which a swap within a row must move one to change the figure KEY."""
        if key[0] in ("gtop", "gsec", "single"):
            return [key[-1]]
        if key[0] == "pair":
            for pair in self.p["left_right"]:
                if pair["pair"] == key[1]:
                    return [s - 1 for s in pair["sites"]]
        if key[0] in ("wing", "wing_back"):
            return [key[1], key[1] + 2]
        return list(range(13))

    def swap_walk(self, L, steps, temperature=0.3):
        """The last stretch, for the figures of how sites go together. Two
        moves that keep every count per level, the secondary cells and the
        rows with several tops: a row swaps its levels at two sites, or one
        row hands a top site to another row of its family and grade, taking
        that row's level at the site it gives up. A move that changes
        nothing is always taken, so the walk can cross a chain of rows that
        pass a site on; a premium row keeps its 20s, and so its exchange
        card. It ends when every figure holds."""
        rng = self.rng
        fig = Figures(self.targets)
        cache, holders = {}, {}

        def feats(k, rows):
            return self.features(k, rows[k], rows[self.base_of[k]] if fam(k) == 4 else None)

        def hold(k, sign):
            for key in cache[k]:
                if sign > 0:
                    holders.setdefault(key, set()).add(k)
                else:
                    holders.get(key, set()).discard(k)

        for k in self.keys:
            cache[k] = feats(k, L)
            fig.add(cache[k], 1)
        for k in L:
            if fam(k) == 3:
                fig.add([("cell", v) for v in L[k]], 1)
        units = [u for u in self.units(L) if not set(u) & self.kept]
        start = {r: list(L[r]) for u in units for r in u}
        unit_of = {r: u for u in units for r in u}
        for r in unit_of:
            hold(r, 1)
        by_type, by_cls = {}, {}
        for u in units:
            by_type.setdefault(self.types[u[0]], []).append(u)
            by_cls.setdefault(self.cls[u[0]], []).append(u)

        def one_of(pool):
            return pool[rng.randrange(len(pool))] if pool else None

        def swap(unit, i):
            lv = L[unit[0]]
            j = rng.randrange(13)
            if i == j or lv[i] == lv[j]:
                return None
            new = list(lv)
            new[i], new[j] = new[j], new[i]
            return self.derive(unit, new, L)

        def hand_over(giver, taker, i, j):
            """GIVER's top at site I goes to TAKER's site J, whose level GIVER takes at I."""
            a, b = list(L[giver[0]]), list(L[taker[0]])
            top = max(a)
            if a[i] != top or b[j] == top or max(b) != top or a.count(top) < 2 and b.count(top) > 1:
                return None
            a[i], b[j] = b[j], top
            rows = self.derive(giver, a, L)
            rows.update(self.derive(taker, b, L))
            return rows

        missed = {key for key in self.targets if fig.miss(key, fig.count.get(key, 0))}
        miss = fig.total()
        best = (miss, dict(L))
        for _ in range(steps):
            if not missed:
                break
            key = sorted(missed, key=str)[rng.randrange(len(missed))] if rng.random() < 0.8 else None
            sites = self.swap_sites(key) if key else list(range(13))
            over = key is not None and fig.count.get(key, 0) > self.targets[key][1]
            if over and holders.get(key):
                unit = one_of(sorted(unit_of[r] for r in holders[key] if r in unit_of))
            elif key is not None and key[0] in ("gtop", "gsec"):
                unit = one_of(by_type.get(key[1]))
            else:
                unit = None
            unit = unit or units[rng.randrange(len(units))]
            i = sites[rng.randrange(len(sites))]
            if rng.random() < 0.3:
                mate = one_of(by_cls[self.cls[unit[0]]])
                if mate is None or set(mate) & set(unit):
                    continue
                j = rng.randrange(13)
                if over or key is None or key[0] != "gtop":
                    rows, moved = hand_over(unit, mate, i, j), unit + mate
                else:
                    rows, moved = hand_over(mate, unit, j, i), mate + unit
            else:
                rows, moved = swap(unit, i), unit
            if rows is None:
                continue
            if any(fam(r) == 4 and [v == 20 for v in rows[r]] != [v == 20 for v in L[r]] for r in moved):
                continue
            view = self.unit_rows(moved, rows, L)
            if not self.unit_valid(moved, view):
                continue
            old = [f for r in moved for f in cache[r]]
            fresh = {r: feats(r, view) for r in moved}
            d = fig.delta(old, [f for r in moved for f in fresh[r]])
            if d > 0 and rng.random() >= math.exp(-d / temperature):
                continue
            for r in moved:
                hold(r, -1)
                fig.add(cache[r], -1)
                cache[r] = fresh[r]
                fig.add(cache[r], 1)
                hold(r, 1)
            L.update(rows)
            miss += d
            for k in set(old) | {f for r in moved for f in fresh[r]}:
                if k in self.targets:
                    if fig.miss(k, fig.count.get(k, 0)):
                        missed.add(k)
                    else:
                        missed.discard(k)
            if miss < best[0]:
                best = (miss, dict(L))
        L.update(best[1])
        self.take_back(L, units, start, feats)

    def take_back(self, L, units, start, feats):
        """Rows the walk moved but the figures do not need go back to the levels
        they had before it, unit by unit, as long as no figure moves away."""
        fig = Figures(self.targets)
        cache = {}
        for k in self.keys:
            cache[k] = feats(k, L)
            fig.add(cache[k], 1)
        for k in L:
            if fam(k) == 3:
                fig.add([("cell", v) for v in L[k]], 1)
        again = True
        while again:
            again = False
            for unit in units:
                if all(L[r] == start[r] for r in unit):
                    continue
                rows = {r: start[r] for r in unit}
                view = self.unit_rows(unit, rows, L)
                if not self.unit_valid(unit, view):
                    continue
                fresh = {r: feats(r, view) for r in unit}
                if fig.delta([f for r in unit for f in cache[r]], [f for r in unit for f in fresh[r]]) <= 0:
                    for r in unit:
                        fig.add(cache[r], -1)
                        cache[r] = fresh[r]
                        fig.add(cache[r], 1)
                    L.update(rows)
                    again = True

    def walk(self, L, steps, temperature, settled=lambda missed: not missed):
        rng = self.rng
        self._missed_list = []

        def feats(k, rows):
            return self.features(k, rows[k], rows[self.base_of[k]] if fam(k) == 4 else None)

        fig = Figures(self.targets)
        self.fig = fig
        cache = {}
        holders = {key: set() for key in self.targets}
        for k in self.keys:
            cache[k] = feats(k, L)
            fig.add(cache[k], 1)
            for key in cache[k]:
                if key in holders:
                    holders[key].add(k)
        for k in L:
            if fam(k) == 3:
                fig.add([("cell", v) for v in L[k]], 1)
        unit_of = {}
        for unit in self.units(L):
            for r in unit:
                unit_of[r] = unit
        movable = sorted(unit_of)
        by_kind = {}
        for k in movable:
            for tag in (("t", self.types[k]), ("c", self.cls[k]), ("f", fam(k))):
                by_kind.setdefault(tag, []).append(k)
            if unit_of[k][0] == k:
                by_kind.setdefault(("tc", self.types[k], self.cls[k]), []).append(k)
                by_kind.setdefault(("cd", self.cls[k]), []).append(k)
        vets = [k for k in movable if k in self.low_of and unit_of[k][1] == k]
        missed = {key for key in self.targets if fig.miss(key, fig.count.get(key, 0))}
        miss = fig.total()
        best = (miss, dict(L))
        for step in range(steps):
            if settled(missed):
                break
            if step % 2000 == 1999:
                temperature = max(self.t_floor, temperature * self.t_decay)
            k = None
            key = None
            if missed and rng.random() < 0.8:
                if not self._missed_list:
                    self._missed_list = sorted(missed, key=str)
                key = self._missed_list[rng.randrange(len(self._missed_list))]
                if fig.count.get(key, 0) > self.targets[key][1]:
                    pool = [r for r in holders[key] if r in unit_of]
                else:
                    tag = ("t", key[1]) if key[0] in ("gtop", "gsec", "shared") else \
                        ("w", key[1]) if key[0] == "wing_back" else \
                        ("n", 2) if key[0] == "single" else \
                        ("c", key[1]) if key[0] in ("sec", "multi", "ab_lt", "ab_gt", "ab_eq") else \
                        ("f", 4) if key[0] in ("prem", "card_site") else None
                    if tag and tag[0] == "w":
                        pool = [r for r in holders[("wing", tag[1])] if r in unit_of]
                    elif tag and tag[0] == "n":
                        pool = movable
                    else:
                        pool = by_kind.get(tag, movable) if tag else movable
                if pool:
                    k = pool[rng.randrange(len(pool))]
            if k is None:
                k = movable[rng.randrange(len(movable))]
            unit = unit_of[k]
            pick_move = rng.random()
            if key is not None and key[0] == "wing_back" and fig.count.get(key, 0) < self.targets[key][0] \
                    and pick_move < 0.7:
                wing = key[1]
                back = wing + 2
                k = unit[0]
                lv = L[k]
                if not (lv[wing] > min(lv) and lv[back] == min(lv)):
                    continue
                mates = [r for r in holders[("gsec", self.types[k], back)]
                         if r in unit_of and unit_of[r][0] == r and self.cls[r] == self.cls[k]
                         and L[r][wing] == min(L[r]) and r != k]
                if not mates:
                    continue
                other = unit_of[mates[rng.randrange(len(mates))]]
                rows = self.trade(unit, other, L, back)
                if rows is not None:
                    unit = unit + other
            elif key is not None and key[0] == "multi" and key[1][0] == 4 and pick_move < 0.7:
                premiums = by_kind[("f", 4)]
                one = unit_of[premiums[rng.randrange(len(premiums))]]
                other = unit_of[premiums[rng.randrange(len(premiums))]]
                head = fig.count.get(key, 0) < self.targets[key][0]
                na, nb = L[one[-1]].count(20), L[other[-1]].count(20)
                if one is other or (head and (na < 3 or nb != 1)) or (not head and (na != 2 or nb < 2)):
                    continue
                rows = self.shift(one, other, L)
                unit = one + other
            elif key is not None and key[0] == "multi" and key[1] == (2, 6) and pick_move < 0.35 and vets:
                # Veterans take their tops from their lower versions: two lower
                # versions of one grade hand a site from one to the other.
                head = fig.count.get(key, 0) < self.targets[key][0]
                one, other = vets[rng.randrange(len(vets))], vets[rng.randrange(len(vets))]
                na, nb = L[one].count(17), L[other].count(17)
                low_one, low_other = self.low_of[one], self.low_of[other]
                if one == other or self.cls[low_one] != self.cls[low_other] or \
                        (head and (na != 1 or nb < 3)) or (not head and (na != 2 or nb < 2)):
                    continue
                if head:
                    rows = self.transfer(unit_of[other], unit_of[one], L)
                else:
                    rows = self.transfer(unit_of[one], unit_of[other], L)
                unit = unit_of[one] + unit_of[other]
            elif key is not None and key[0] == "multi" and pick_move < 0.7:
                c = key[1]
                head = fig.count.get(key, 0) < self.targets[key][0]
                drivers = by_kind.get(("cd", c), [])
                if len(drivers) < 2:
                    continue
                one = drivers[rng.randrange(len(drivers))]
                other = drivers[rng.randrange(len(drivers))]
                na = L[one].count(max(L[one]))
                nb = L[other].count(max(L[other]))
                if one == other or (head and (na != 1 or nb < 3)) or (not head and (na != 2 or nb < 2)):
                    continue
                unit, mate = unit_of[one], unit_of[other]
                if self.role(one)[2]:
                    rows = self.top_trade(unit, mate, L, head)
                else:
                    rows = self.transfer(mate, unit, L) if head else self.transfer(unit, mate, L)
                if rows is not None:
                    unit = unit + mate
            elif pick_move < self.trade_share or key is not None and key[0] == "single" and pick_move < 0.6:
                k = unit[0]
                site = None
                if key is not None and key[0] == "wing_back" and fig.count.get(key, 0) < self.targets[key][0]:
                    site = key[1] + 2
                mates = by_kind.get(("tc", self.types[k], self.cls[k]) if rng.random() < 0.8 else ("cd", self.cls[k]), [])
                other = unit_of[mates[rng.randrange(len(mates))]] if mates else unit
                if fam(unit[-1]) == 4 and pick_move < self.trade_share / 4:
                    premiums = by_kind[("f", 4)]
                    other = unit_of[premiums[rng.randrange(len(premiums))]]
                    if other is unit:
                        continue
                    rows = self.shift(unit, other, L)
                elif other is unit or (k in self.pinned_tops and not self.role(k)[2]):
                    continue
                elif pick_move < self.trade_share / 6:
                    rows = self.top_swap(unit, other, L)
                elif pick_move < self.trade_share / 2 or key is not None and key[0] == "single":
                    rows = self.transfer(unit, other, L)
                else:
                    rows = self.trade(unit, other, L, site)
                if rows is not None and other is not unit and other[0] not in unit:
                    unit = unit + other
            else:
                rows = self.propose(unit, L, key)
            if rows is None:
                continue
            view = self.unit_rows(unit, rows, L)
            if not self.unit_valid(unit, view):
                continue
            old = [f for r in unit for f in cache[r]]
            fresh = {r: feats(r, view) for r in unit}
            new = [f for r in unit for f in fresh[r]]
            d = fig.delta(old, new)
            if d <= 0 or rng.random() < math.exp(-d / temperature):
                fig.add(old, -1)
                fig.add(new, 1)
                miss += d
                L.update(rows)
                if miss < best[0]:
                    best = (miss, dict(L))
                for r in unit:
                    for key in cache[r]:
                        if key in holders:
                            holders[key].discard(r)
                    for key in fresh[r]:
                        if key in holders:
                            holders[key].add(r)
                    cache[r] = fresh[r]
                for key in set(old) | set(new):
                    if key in self.targets:
                        if fig.miss(key, fig.count.get(key, 0)):
                            missed.add(key)
                        else:
                            missed.discard(key)
                self._missed_list = sorted(missed, key=str)
        L.update(best[1])
