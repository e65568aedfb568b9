"""Builds the player catalogue rows (and the premium-card exchange rows that
derive from them) from the stated facts in pins/Playernature_pins.json.

Everything random draws from one seeded generator in a fixed order, so a run
always writes the same rows. The build goes unit by unit: a unit is one
person (a version group: lower version, base row, premium version, ...) or a
single row, so the rows that derive from each other are made together."""

import json
import math
import os
import random
import sys

_HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, _HERE)
import tsvlib  # noqa: E402

sys.path.insert(0, tsvlib.CONTENT_DIR)
import content  # noqa: E402
import players_balance  # noqa: E402
import players_levels  # noqa: E402
from players_numbers import ATTRS, fam, rdown, rhu  # noqa: E402
import players_people  # noqa: E402

SEED = 20261231
PINS = os.path.join(_HERE, "..", "pins", "Playernature_pins.json")
# The rows the closing search (tools/tablegen/level_closing.py) rewrites after the
# repair pass: the site figures need a dozen or more rows changed together, which
# no walk reaches one move at a time.
CLOSING = os.path.join(_HERE, "..", "pins", "Playernature_closing.json")
# Rows in declaration order whose values the stand-in server and its tests use.
FIXTURE_ROWS = 25
# Moves the last pass over the attributes tries at most.
BALANCE_ROUNDS = 200000
SITES = ["STlv", "AMRlv", "AMLlv", "AMClv", "MRlv", "MLlv", "MClv", "DMClv",
         "WBRlv", "WBLlv", "DRlv", "DLlv", "DClv", "GKlv"]
LINE = {1: [14], 2: [9, 10, 11, 12, 13], 3: [2, 3, 4, 5, 6, 7, 8], 4: [1]}
MIDFIELD = LINE[3]
# Rows whose levels the stated exceptions fix, with the rows made with them;
# the repair pass over the levels leaves their persons as drawn.
LEVELS_FIXED = {400011, 400020, 400029, 400030, 400044, 400071, 400074, 400088, 400097, 400104,
                400108, 400109, 202068, 202010, 200887, 200405, 200570, 200579}
DEFENCE = LINE[2]
PROFILE = {1: [0.06, 0.40, 0.15, 0.18, 0.21], 2: [0.14, 0.25, 0.21, 0.16, 0.24],
           3: [0.19, 0.14, 0.21, 0.25, 0.21], 4: [0.28, 0.08, 0.23, 0.20, 0.21]}


def load_pins():
    with open(PINS, encoding="utf-8") as src:
        return json.load(src)


def load_closing():
    """Row key -> the position levels the closing search gave it."""
    if not os.path.exists(CLOSING):
        return {}
    with open(CLOSING, encoding="utf-8") as src:
        return {int(k): v for k, v in json.load(src)["rows"].items()}


# How often each site (ST ... GK) is a top and a secondary site of a player of each line.
_SITE_ROLES = load_pins()["site_roles_by_group"]
TOP_WEIGHT = {t: _SITE_ROLES[str(t)]["top"] for t in (2, 3, 4)}
SEC_WEIGHT = {t: _SITE_ROLES[str(t)]["secondary"] for t in (2, 3, 4)}


class Builder:
    def __init__(self):
        self.p = load_pins()
        self.rng = random.Random(SEED)
        self.rows = {}

    # ---- keys and declaration order ------------------------------------------------------------
    def order(self):
        d = self.p["declaration"]
        out = [None] * 1275
        for ia, ib, ka, _ in d["runs"]:
            for i in range(ib - ia + 1):
                out[ia - 1 + i] = ka + i
        for pos, key in d["interleaved_family1"].items():
            out[int(pos) - 1] = key
        for key in d["interleaved_family2"]:
            out[key - 200001] = key
        blk = d["grade6_block"]
        moved = {v: int(k) for k, v in blk["moved"].items()}
        rest = [k for k in range(blk["keys"][0], blk["keys"][1] + 1) if str(k) not in blk["moved"]]
        it = iter(rest)
        for pos in range(blk["ids"][0], blk["ids"][1] + 1):
            out[pos - 1] = moved[pos] if pos in moved else next(it)
        return out

    # ---- grades ---------------------------------------------------------------------------------
    def grades(self, keys):
        rng = self.rng
        g = {}
        g3_early = [200132, 200133, 200145, 200148, 200149, 200150, 200151, 200152, 200153, 200155, 200158, 200159]
        g4_mid = [200162, 200163, 200176, 200177, 200182, 200188, 200190, 200211, 200233, 200245, 200247, 200267,
                  200268, 200273, 200287]
        free = [k for k in range(200164, 200287) if k not in g4_mid and k not in (200210, 200226, 200279, 200299)]
        g4_mid += rng.sample(free, 25 - len(g4_mid))
        named = {}
        for spec in self.p["grade_ranges"]:
            for grade, ks in spec.get("named", {}).items():
                for k in ks:
                    named[k] = int(grade)
        late = [k for k in range(200895, 200974) if k not in (200908, 200945)]
        late_g3 = {200907, 200931, 200933, 200935, 200943}
        late_g2 = {200917, 200928, 200962, 200963, 200973}
        early = [k for k in late if k <= 200951]
        tail = [k for k in late if k >= 200952]
        pick3 = set()
        for part, n3 in ((early, 31), (tail, 15)):
            fixed3 = [k for k in part if k in late_g3]
            cand = [k for k in part if k not in late_g3 and k not in late_g2]
            pick3 |= set(fixed3) | set(rng.sample(cand, n3 - len(fixed3)))
        for k in keys:
            f = fam(k)
            if f == 1:
                g[k] = 1
            elif f in (3, 4):
                g[k] = 7
            elif k in named:
                g[k] = named[k]
            elif k <= 200161:
                g[k] = 3 if k in g3_early else 4
            elif k <= 200302:
                g[k] = 4 if k in g4_mid else 3
            elif k <= 200549:
                g[k] = 2
            elif k <= 200892:
                g[k] = 1
            elif k <= 200973:
                g[k] = 3 if k in pick3 else 2
            elif k <= 201074:
                g[k] = 5
            elif k <= 201087:
                g[k] = 4
            else:
                g[k] = 6
        return g

    # ---- version groups ---------------------------------------------------------------------------
    def groups(self, grade):
        """Returns (premium -> base key, group id per key, lower -> veteran, veteran factors)."""
        V = self.p["versions"]
        rng = self.rng
        gid = {}
        for a, b, first in V["premium_groups"]:
            for k in range(a, b + 1):
                gid[k] = first + k - a
        base = {int(k): v for k, v in V["named_bases"].items()}
        base[400039] = 200028
        base[400100] = 200005
        base[400113] = 200031
        vet_of_gid = {}
        low_of = {}
        factor = {}
        for g, low, vet, f in V["veterans"]:
            vet_of_gid[g] = vet
            low_of[vet] = low
            factor[vet] = f
            gid[low] = g
            gid[vet] = g
        prem_of_gid = {v: k for k, v in gid.items() if fam(k) == 4}
        for g, vet in vet_of_gid.items():
            if g in prem_of_gid:
                base[prem_of_gid[g]] = vet
        gid[202068] = 20
        gid[202069] = 10016
        gid[300001] = 1
        first4 = set(V["first_series_grade4_bases"])
        used = set(base.values()) | set(low_of) | set(low_of.values()) | {202068, 202069}
        avoid = set(self.forced_types) | {200157, 200111, 200116, 200273, 200279, 200137, 200764}
        pool4 = [k for k in range(200001, 200301) if grade.get(k) == 4 and k not in used and k not in avoid]
        pool5 = [k for k in range(201000, 201075) if k not in (201014, 201020, 201043, 201058, 201011)]
        pool6 = [k for k in range(202001, 202083) if k not in used and k not in avoid]
        rng.shuffle(pool4)
        rng.shuffle(pool5)
        rng.shuffle(pool6)
        for k in sorted(prem_of_gid.values()):
            if k in base:
                continue
            if self.is_first(k):
                want = 4 if k in first4 else 6
            else:
                want = next(gr for a, b, gr in V["second_series_base_grades"] if a <= k <= b)
            pool = {4: pool4, 5: pool5, 6: pool6}[want]
            base[k] = pool.pop()
        for k, b in base.items():
            gid[b] = gid[k]
        return base, gid, low_of, factor

    def is_first(self, key):
        return any(a <= key <= b for a, b in self.p["versions"]["first_series"])

    def factor2(self, key):
        for a, b, f in self.p["versions"]["second_series_factors"]:
            if a <= key <= b:
                return f
        return None

    # ---- position groups --------------------------------------------------------------------------
    def forced(self):
        P = self.p
        t = {}
        for tab in ("family1_types", "family3_types"):
            t.update({int(k): v for k, v in P[tab].items()})
        for ty, ks in P["top_outside_group"].items():
            for k in ks:
                t[k] = int(ty)
        for k in P["goalkeeper_rules"]["speed_lowest"]:
            t[k] = 1
        for k in P["forward_rules"]["defend_not_lowest"]:
            t[k] = 4
        t[200200] = 2
        for _, star, _, ty, _ in P["creation_stars"]:
            t[star] = ty
        for k in P["versions"]["createplayer"]:
            t[k] = 3
        for k in P["defend_above_255"]:
            t[int(k)] = 1
        for f3, pk in P["versions"]["family3_premium"].items():
            exc = P["versions"]["family3_type_exceptions"].get(f3)
            t[pk] = exc[1] if exc else P["family3_types"][f3]
        t.update({400035: 4, 400036: 4, 400044: 4, 400069: 2, 400070: 3, 400074: 3, 400088: 2, 400064: 4,
                  400096: 3, 400020: 2, 400113: 1, 400071: 2, 400109: 2, 400104: 3, 400097: 3, 400029: 3,
                  400108: 3, 400080: 1, 400011: 3, 400030: 3, 400039: 3, 400100: 3, 400062: 3, 400057: 4})
        t.update({100003: 2, 100005: 2, 100010: 4, 200771: 4, 202071: 4, 200697: 3, 200542: 2, 200782: 3,
                  200761: 2, 202034: 2, 202068: 3, 200887: 2, 202010: 2, 200463: 3, 202047: 3, 201043: 3,
                  200405: 2, 200579: 3, 200570: 2, 200057: 1, 200137: 3, 200344: 3})
        return t

    def assign_types(self, keys, grade, base, gid, low_of):
        P = self.p
        matrix = {int(g): list(v) for g, v in P["type_by_grade"].items()}
        # Family 1 and 3 rows take their fixed share of grades 1 and 7.
        for k in keys:
            if fam(k) in (1, 3):
                matrix[grade[k]][self.forced_types[k] - 1] -= 1
        prem_need = list(P["type_by_family"]["4"])
        exc = {int(k): v for k, v in P["versions"]["premium_type_exceptions"].items()}
        # Units: a premium with its base (and lower version), or a group without premium, or one row.
        units = []
        in_unit = set()
        members_of = {}
        for k, g in gid.items():
            members_of.setdefault(g, []).append(k)
        for g, ms in sorted(members_of.items()):
            ms = [m for m in ms if fam(m) != 3 and m != 202068]
            units.append(sorted(ms))
            in_unit |= set(ms)
        for k in keys:
            if k not in in_unit and fam(k) not in (1, 3) and k != 202068:
                units.append([k])
        for attempt in range(200):
            rng = random.Random(SEED + attempt)
            cap = {g: list(v) for g, v in matrix.items()}
            need = list(prem_need)
            types = {k: v for k, v in self.forced_types.items() if fam(k) in (1, 3)}
            types[202068] = 3
            cap[6][2] -= 1
            ok = True
            order = sorted(units, key=lambda u: (0 if any(fam(m) == 4 for m in u) else 1 if len(u) > 1 else 2,
                                                 0 if any(m in self.forced_types for m in u) else 1, rng.random()))
            for unit in order:
                forced = {self.forced_types[m] for m in unit if m in self.forced_types and m not in exc}
                prem = [m for m in unit if fam(m) == 4]
                if prem and prem[0] in exc:
                    forced = {3}
                if len(forced) > 1:
                    raise ValueError("unit %s has clashing groups %s" % (unit, forced))
                cands = sorted(forced) if forced else [1, 2, 3, 4]
                fits = []
                for ty in cands:
                    pt = exc.get(prem[0], ty) if prem else None
                    if prem and need[pt - 1] <= 0 and not forced:
                        continue
                    if all(cap[grade[m]][ty - 1] > 0 for m in unit if fam(m) == 2):
                        fits.append(ty)
                if not fits:
                    if forced:
                        fits = sorted(forced)
                    else:
                        ok = False
                        break
                if len(fits) > 1:
                    weights = [min(cap[grade[m]][ty - 1] for m in unit if fam(m) == 2) *
                               (need[ty - 1] if prem else 1) + 0.01 for ty in fits]
                    ty = rng.choices(fits, weights)[0]
                else:
                    ty = fits[0]
                for m in unit:
                    if fam(m) == 4:
                        types[m] = exc.get(m, ty)
                        need[types[m] - 1] -= 1
                    else:
                        types[m] = ty
                        if fam(m) == 2:
                            cap[grade[m]][ty - 1] -= 1
            if ok and all(v == 0 for g, c in cap.items() if g != 7 for v in c) and all(v == 0 for v in need):
                return types
        raise ValueError("no group assignment meets the grade and group counts")

    # ---- attributes -------------------------------------------------------------------------------
    def attr_ranges(self, key, t, g):
        f = fam(key)
        if f == 4:
            return self.p["attribute_ranges_family4_by_type"][str(t)]
        rg = self.p["attribute_ranges_by_grade"][str(g)]
        if f == 1:
            f1 = self.p["attribute_ranges_family1"]
            return [[max(a[0], b[0]), min(a[1], b[1])] for a, b in zip(rg, f1)]
        return rg

    def sum_band(self, key, t, g):
        f = fam(key)
        named = self.named_sums.get(key)
        if named:
            return named, named
        if f == 4:
            lo, hi = self.p["sum_ranges_family4_by_type"][str(t)]
            slo, shi = self.p["sum_ranges_family4_by_series"]["first" if self.is_first(key) else "second"]
            return max(lo, slo), min(hi, shi, 667)
        for band in self.p["sum_bands"]:
            if band["grade"] == g and band["family"] == f:
                return band["band"]
        raise ValueError(key)

    def sum_centre(self, key, g, lo, hi):
        """Sums gather round the grade's stated median."""
        for band in self.p["sum_bands"]:
            if band["grade"] == g and band["family"] == fam(key) and lo <= band["median"] <= hi:
                return band["median"]
        return (lo + hi) / 2

    def sample(self, key, t, g, fixed=None, target=None):
        rng = self.rng
        fixed = dict(fixed or {})
        rng_lo_hi = self.attr_ranges(key, t, g)
        if target is None:
            lo, hi = self.sum_band(key, t, g)
            centre = self.sum_centre(key, g, lo, hi)
            target = min(hi, max(lo, int(round(rng.gauss(centre, (hi - lo) / 6)))))
        free = [i for i in range(5) if ATTRS[i] not in fixed]
        vals = [fixed.get(a, 0) for a in ATTRS]
        remaining = target - sum(vals)
        prof = list(PROFILE[t])
        if key in self.p["goalkeeper_rules"]["speed_lowest"]:
            prof[0], prof[2] = prof[2], prof[0] * 0.8
        w = {i: prof[i] * rng.lognormvariate(0, 0.2) for i in free}
        tot = sum(w.values())
        for i in free:
            vals[i] = int(remaining * w[i] / tot)
        for _ in range(60):
            for i in free:
                vals[i] = min(max(vals[i], rng_lo_hi[i][0]), rng_lo_hi[i][1])
            diff = target - sum(vals)
            if diff == 0:
                break
            movable = [i for i in free if (diff > 0 and vals[i] < rng_lo_hi[i][1]) or (diff < 0 and vals[i] > rng_lo_hi[i][0])]
            if not movable:
                break
            step = max(1, abs(diff) // len(movable))
            for i in movable:
                if diff == 0:
                    break
                d = step if diff > 0 else -step
                vals[i] += d
                diff -= d
        return vals

    def attrs_ok(self, key, t, g, vals):
        P = self.p
        f = fam(key)
        s = sum(vals)
        if key in self.named_sums and s != self.named_sums[key]:
            return False
        if f == 3:
            return True
        for v, (lo, hi) in zip(vals, self.attr_ranges(key, t, g)):
            if not lo <= v <= hi:
                return False
        lo, hi = self.sum_band(key, t, g)
        if key not in self.named_sums and not lo <= s <= hi:
            return False
        if f == 4:
            lo, hi = P["sum_ranges_family4_by_type"][str(t)]
            if not lo <= s <= hi:
                return False
        hit, dfn, spd, skl, bdy = vals
        if dfn > 255 and str(key) not in P["defend_above_255"]:
            return False
        if t == 1:
            if any(dfn <= v for i, v in enumerate(vals) if i != 1):
                return False
            if dfn < 96 or hit > 91:
                return False
            low = 2 if key in P["goalkeeper_rules"]["speed_lowest"] else 0
            if any(vals[low] >= v for i, v in enumerate(vals) if i != low):
                return False
        if t == 4:
            if dfn > 98:
                return False
            lowest = all(dfn < v for i, v in enumerate(vals) if i != 1)
            beaten = any(v < dfn for i, v in enumerate(vals) if i != 1)
            if key in P["forward_rules"]["defend_not_lowest"]:
                if not beaten:
                    return False
            elif not lowest:
                return False
        if key in self.star_keys:
            if t == 1 and dfn != 194:
                return False
            if t != 1 and max(vals) > 152:
                return False
        if key == 200200 and not (hit == skl == 90 and max(vals) == 90 and vals.count(90) == 2):
            return False
        return True

    def solve_single(self, key, t, g, fixed=None, tries=4000):
        for _ in range(tries):
            vals = self.sample(key, t, g, fixed)
            if self.attrs_ok(key, t, g, vals) and all(vals[ATTRS.index(a)] == v for a, v in (fixed or {}).items()):
                return vals
        raise ValueError("no attributes for %d" % key)

    def first_series(self, key, t, bvals, fixed):
        rng = self.rng
        lo, hi = self.sum_band(key, t, 7)
        lo = max(lo, sum(bvals) + 1)
        target = self.named_sums.get(key) or rng.randint(lo, hi)
        not_all = key in self.p["versions"]["first_series_not_all_above"]
        d_total = target - sum(bvals)
        w = [rng.random() + 0.2 for _ in range(5)]
        d = [0] * 5
        drop = rng.randrange(5) if not_all else None
        if drop is not None:
            d[drop] = -rng.randint(0, 12)
        free = [i for i in range(5) if i != drop and ATTRS[i] not in fixed]
        for a, v in fixed.items():
            d[ATTRS.index(a)] = v - bvals[ATTRS.index(a)]
        rest = d_total - sum(d)
        tw = sum(w[i] for i in free)
        for i in free:
            d[i] = max(1, int(rest * w[i] / tw))
        diff = d_total - sum(d)
        if free:
            d[free[0]] += diff
        return [b + x for b, x in zip(bvals, d)]

    def solve_attributes(self, keys, grade, types, base, gid, low_of, factor):
        P = self.p
        V = P["versions"]
        A = {}
        fixed = {100010: {"hit": 83}, 200697: {"skill": 96}, 200542: {"body": 124}, 200111: {"defend": 194},
                 200200: {"hit": 90, "skill": 90}, 200139: {"hit": 152}, 200031: {"hit": 41, "speed": 40}}
        fixed[base[400074]] = {"speed": 157}
        fixed[base[400075]] = {"defend": 231}
        fixed[base[400108]] = {"defend": 75}
        fixed[base[400117]] = {"defend": 124}
        prem_fixed = {int(k): {"defend": v} for k, v in P["defend_above_255"].items()}
        exc = V["factor_exceptions"]
        done = set()
        # Persons with a premium version, then groups without one, then single rows.
        for pk in sorted(base):
            b = base[pk]
            low = low_of.get(b)
            for attempt in range(20000):
                vals = {}
                if low is not None:
                    drawn = self.draw_veteran(low, b, factor[b], types, grade, fixed)
                    if drawn is None:
                        continue
                    lv, bv = drawn
                    vals[low] = lv
                elif str(pk) in exc and "base" in exc[str(pk)]:
                    bv = list(exc[str(pk)]["base"])
                else:
                    bv = self.sample(b, types[b], grade[b], fixed.get(b))
                if not self.attrs_ok(b, types[b], grade[b], bv):
                    continue
                if any(bv[ATTRS.index(a)] != v for a, v in fixed.get(b, {}).items()):
                    continue
                vals[b] = bv
                f2 = self.factor2(pk)
                if str(pk) in exc and "premium" in exc[str(pk)]:
                    pv = list(exc[str(pk)]["premium"])
                elif f2 is not None:
                    pv = [rhu(x * f2) for x in bv]
                    if str(pk) in exc:
                        pv[1] = exc[str(pk)]["defend"]
                else:
                    pv = self.first_series(pk, types[pk], bv, prem_fixed.get(pk, {}))
                if not self.attrs_ok(pk, types[pk], 7, pv):
                    continue
                if self.is_first(pk):
                    all_above = all(p > q for p, q in zip(pv, bv))
                    if all_above == (pk in V["first_series_not_all_above"]) or sum(pv) <= sum(bv):
                        continue
                if any(pv[ATTRS.index(a)] != v for a, v in prem_fixed.get(pk, {}).items()):
                    continue
                vals[pk] = pv
                A.update(vals)
                done |= set(vals)
                break
            else:
                raise ValueError("no attributes for the person of %d" % pk)
        for g_, low, vet, f in V["veterans"]:
            if vet in done:
                continue
            for attempt in range(20000):
                drawn = self.draw_veteran(low, vet, f, types, grade, fixed)
                if drawn is None:
                    continue
                lv, bv = drawn
                if not self.attrs_ok(vet, types[vet], 6, bv):
                    continue
                if vet == 202047 and not self.attrs_ok(201043, types[201043], 5, bv):
                    continue
                A[low], A[vet] = lv, bv
                done |= {low, vet}
                if vet == 202047:
                    A[201043] = list(bv)
                    done.add(201043)
                break
            else:
                raise ValueError("no attributes for group %d" % g_)
        for k in keys:
            if k in done:
                continue
            if fam(k) == 3:
                if k == 300003:
                    continue
                A[k] = self.family3_attrs(k)
                continue
            A[k] = self.solve_single(k, types[k], grade[k], fixed.get(k))
        A[300003] = list(A[300002])
        return A

    def draw_veteran(self, low, vet, f, types, grade, fixed):
        """A lower version and the veteran row made from it (values times F, rounded), or None."""
        if f is None:
            lv = self.solve_single(low, types[low], grade[low], fixed.get(low))
            bv = self.spread_veteran(vet, lv)
            return None if bv is None else (lv, bv)
        lo, hi = self.p["versions"]["veteran_sums"]
        lv = self.sample(low, types[low], grade[low], fixed.get(low), target=int(self.rng.uniform(lo, hi) / f))
        if not self.attrs_ok(low, types[low], grade[low], lv):
            return None
        bv = [rhu(x * f) for x in lv]
        return (lv, bv) if lo <= sum(bv) <= hi else None

    def spread_veteran(self, vet, lv):
        """A veteran row that follows no single factor: each value its own ratio within the stated spread."""
        lo, hi = self.p["versions"]["veteran_ratio_spreads"][str(vet)]
        bv = [rhu(x * self.rng.uniform(lo, hi)) for x in lv]
        if all(lo <= round(b / x, 2) <= hi for b, x in zip(bv, lv)):
            return bv
        return None

    def family3_attrs(self, key):
        rng = self.rng
        spec = self.p["family3_attributes"]
        while True:
            v = [10, 10, rng.randint(*spec["speed"]), rng.randint(*spec["skill"]), rng.randint(*spec["body"])]
            s = sum(v)
            want = self.named_sums.get(key)
            if want:
                v[4] += want - s
                if spec["body"][0] <= v[4] <= spec["body"][1]:
                    return v
            elif 78 <= s <= 175:
                return v

    # ---- position levels --------------------------------------------------------------------------
    def role(self, key, g):
        f = fam(key)
        if f == 4:
            return 3, 20, [17, 10], 8
        if f == 1:
            return 1, 10, [9, 7, 5], 7
        if str(key) in self.p["top12_in_low_grades"]:
            return 1, 12, [9, 7, 5], {1: 10, 2: 10, 3: 12}[g]
        return {1: (1, 10, [9, 7, 5], 10), 2: (1, 10, [9, 7, 5], 10), 3: (1, 10, [9, 7, 5], 12),
                4: (1, 12, [10, 9, 7, 5], 9), 5: (1, 14, [], 4), 6: (1, 17, [], 8)}[g]

    def pick_line(self, t, n, among=None):
        sites = among or LINE[t]
        weights = [TOP_WEIGHT[t][s - 1] + 1 if t in TOP_WEIGHT else 1 for s in sites]
        out = []
        pool = list(zip(sites, weights))
        for _ in range(min(n, len(pool))):
            s = self.rng.choices([p[0] for p in pool], [p[1] for p in pool])[0]
            out.append(s)
            pool = [p for p in pool if p[0] != s]
        return set(out)

    def n_tops(self, g):
        if g == 6:
            return self.rng.choices([1, 2, 3, 4], [20, 30, 22, 10])[0]
        if g == 5:
            return self.rng.choices([1, 2, 3], [37, 28, 10])[0]
        return self.rng.choices([1, 2, 3], [70, 24, 6])[0]

    def make_levels(self, key, t, g, tops, in_line_only=False, max_above=None, forbid=(), sec_extra=None):
        """Fourteen levels: the top at TOPS, secondaries near them, the base elsewhere."""
        rng = self.rng
        base, top, sec_vals, most = self.role(key, g)
        if max_above is not None:
            most = min(most, max_above)
        lv = [base] * 14
        for s in tops:
            lv[s - 1] = top
        if sec_vals and t != 1:
            # Forwards are mostly strikers only, midfielders nearly always cover more sites.
            none = {2: 17, 3: 3, 4: 55}[t]
            want = rng.choices([0, 1, 2, 3, 4, 5, 6], [none, 26, 24, 15, 9, 6, 5])[0]
            want = max(0, min(want, most - len(tops)))
            near = LINE[t] if in_line_only else range(1, 14)
            cand = [s for s in near if s not in tops and s not in forbid and SEC_WEIGHT[t][s - 1] > 0]
            chosen = []
            for _ in range(min(want, len(cand))):
                s = rng.choices(cand, [SEC_WEIGHT[t][c - 1] for c in cand])[0]
                chosen.append(s)
                cand.remove(s)
            weights = {10: 3, 9: 4, 7: 4, 5: 2}
            for s in chosen:
                lv[s - 1] = rng.choices(sec_vals, [weights.get(v, 1) for v in sec_vals])[0]
            # A wing-back nearly always covers the back site of his side too.
            for wing, back in ((9, 11), (10, 12)):
                above = sum(1 for v in lv if v > base)
                if lv[wing - 1] > base and lv[back - 1] == base and back not in forbid and above < most:
                    lv[back - 1] = rng.choice(sec_vals)
        for s, v in (sec_extra or {}).items():
            lv[s - 1] = v
        return lv

    def solve_levels(self, keys, grade, types, base, gid, low_of):
        P = self.p
        rng = self.rng
        L = {}
        named_tops = {int(k): set(v) for k, v in P["family1_tops"].items()}
        for _, star, site, _, _ in P["creation_stars"]:
            named_tops[star] = {site}
        named_tops[200344] = {7, 8}
        for k in P["top_outside_group"]["2"]:
            if k < 400000:
                named_tops[k] = self.pick_line(3, rng.choice([1, 1, 2]), [8, 7])
        for k in P["top_outside_group"]["3"]:
            if k >= 400000:
                continue
            named_tops[k] = {1} if k in (200150, 200520, 200608, 200623, 200742) else self.pick_line(2, rng.choice([1, 2]))
        for k in P["top_outside_group"]["4"]:
            if k < 400000:
                named_tops[k] = self.pick_line(3, rng.choice([1, 1, 2]), [2, 3, 4, 7])
        forbid = {}
        # Base rows whose premium version has stated sites.
        special_base = {400071: {11, 13}, 400074: {9, 10, 7}, 400109: {9, 11}, 400104: {4, 7}, 400011: {7, 8},
                        400029: {1, 4}, 400035: {1, 7}, 400036: {1, 4}, 400088: {1, 7, 13}}
        for pk, tops in special_base.items():
            named_tops[low_of.get(base[pk], base[pk])] = tops
        forbid[base[400030]] = {2, 5}
        forbid[base[400108]] = {5}
        forbid[base[400044]] = {1}
        forbid[base[400097]] = {1}
        forbid[base[400104]] = {1, 9, 10, 11, 12, 13}
        cap_above = {base[400030]: 6, base[400044]: 7, base[400097]: 7, base[400108]: 7}
        named_tops[200761] = self.pick_line(2, 2, [11, 12, 13])
        forbid[200761] = {9, 10}
        special_rows = {base[400104]: {2: 9, 3: 7, 5: 9, 6: 7, 8: 10}, base[400109]: {5: 9}}
        # Rows sharing their top between their line and another (the shared quota).
        grouped = set(gid)
        taken = set(named_tops) | grouped | set(P["versions"]["createplayer"]) | {200405, 200570, 200579, 200148, 200279}
        quota = {4: 30, 3: (9, 13), 2: 9}
        def free_of(t):
            c = [k for k in keys if fam(k) == 2 and types[k] == t and k not in taken]
            rng.shuffle(c)
            return c
        for k in free_of(4)[:quota[4]]:
            named_tops[k] = {1} | self.pick_line(3, 1, [2, 3, 4, 7])
        mids = free_of(3)
        for k in mids[:quota[3][0]]:
            named_tops[k] = {1} | self.pick_line(3, 1, [4, 7, 2, 3])
        for k in mids[quota[3][0]:quota[3][0] + quota[3][1]]:
            named_tops[k] = self.pick_line(3, 1, [7, 8, 5, 6]) | self.pick_line(2, 1)
        for k in free_of(2)[:quota[2]]:
            named_tops[k] = self.pick_line(2, 1) | self.pick_line(3, 1, [8, 7, 5, 6])
        vet_of_low = {v: k for k, v in low_of.items()}
        card_people = set(base.values()) | {low_of[b] for b in base.values() if b in low_of}
        for k in keys:
            if fam(k) in (3, 4) or k in low_of:
                continue
            t, g = types[k], grade[k]
            if fam(k) == 3:
                continue
            if t == 1:
                tops = {14}
            elif k in named_tops:
                tops = named_tops[k]
            else:
                n = self.n_tops(g) if g >= 5 else self.rng.choices([1, 2, 3], [88, 10, 2] if g <= 3 else [70, 25, 5])[0]
                tops = self.pick_line(t, n)
            if g >= 5 and t != 1 and k not in named_tops:
                tops = self.pick_line(t, self.n_tops(g))
            # A card is shown at a site holding 20 other than the wing-backs'.
            if k in card_people and tops <= {9, 10} and k not in named_tops:
                tops = tops | {rng.choice([11, 12, 13])}
            is_base = k in base.values() or k in vet_of_low
            L[k] = self.make_levels(k, t, g, tops, in_line_only=k in vet_of_low,
                                    max_above=cap_above.get(k, 8) if is_base else None,
                                    forbid=forbid.get(k, ()), sec_extra=special_rows.get(k))
        for k, s in P["level3_cells"]:
            L[k][s - 1] = 3
        # One 10 under a top of 12 in grades 1 and 3.
        for k in (200753, 200148):
            lv = L[k]
            spots = [i for i, v in enumerate(lv) if 1 < v < 12]
            if not spots:
                spots = [s - 1 for s in LINE[types[k]] if lv[s - 1] == 1]
            lv[spots[0]] = 10
        L[200344][6] = L[200344][7] = 12
        # Veterans: 17 where the lower version is above base.
        for vet, low in low_of.items():
            lv = L[low]
            b = min(lv)
            L[vet] = [17 if v > b else 1 for v in lv]
        sev = {int(k): v for k, v in P["veteran_seventeens_exception"].items()}
        for vet, sites in sev.items():
            L[vet] = [17 if i + 1 in sites else 1 for i in range(14)]
        lv = L[200887]
        for s in (9, 10, 12, 8, 11, 13):
            if lv[s - 1] == 1:
                lv[s - 1] = 7
        lv[10] = lv[12] = 10
        for k in keys:
            if fam(k) == 3:
                L[k] = [10] * 14
            elif fam(k) == 4:
                L[k] = self.premium_levels(k, types[k], L[base[k]])
        self.repair_levels(keys, grade, types, base, low_of, L)
        return L

    def repair_levels(self, keys, grade, types, base, low_of, L):
        """Brings the drawn levels to the stated counts over the whole table."""
        P = self.p
        repair = players_levels.LevelRepair(P, keys, grade, types, base, low_of, LEVELS_FIXED, SEED + 11)
        pinned = {int(k): {s - 1 for s in v} for k, v in P["family1_tops"].items()}
        for _, star, site, _, _ in P["creation_stars"]:
            pinned[star] = {site - 1}
        pinned[200344] = {s - 1 for s in P["row_200344_tops"]}
        # The forwards whose base rows are midfielders keep their base rows' top at ST.
        for k in (400035, 400036):
            pinned[base[k]] = {i for i, v in enumerate(L[base[k]]) if v == max(L[base[k]])}
        outside = {}
        for t, ks in P["top_outside_group"].items():
            for k in ks:
                named = P["top_outside_sites"].get(str(k))
                # Defenders topped in midfield, midfielders at ST or in defence, forwards in midfield.
                away = {2: MIDFIELD + [1], 3: [1] + DEFENCE, 4: MIDFIELD}[int(t)]
                outside[k] = {s - 1 for s in (named or away)}
        repair.pinned_tops = pinned
        repair.outside = outside
        repair.kept = set(self.star_keys)
        repair.leave = set(self.order()[:FIXTURE_ROWS])
        # The one 10 under a top of 12 in grades 1 and 3.
        repair.held = {k: {i: 10 for i, v in enumerate(L[k]) if v == 10} for k in (200753, 200148)}
        self.fix_named_premiums(base, low_of, L)
        grouped = set(base) | set(base.values()) | set(low_of) | set(low_of.values()) | LEVELS_FIXED
        self.widest_rows(grade, types, grouped, pinned, L)
        self.level_figures = repair.run(L)
        self.close_levels(repair, L)

    def close_levels(self, repair, L):
        """Gives the closing rows their levels; each person they touch must
        still keep every rule a row's levels follow."""
        closing = load_closing()
        if not closing:
            return
        for k, lv in closing.items():
            if k not in L or len(lv) != 14:
                raise ValueError("closing row %d: no such row, or not fourteen levels" % k)
            L[k] = list(lv)
        for unit in {tuple(repair.unit_of(k)) for k in closing}:
            view = repair.unit_rows(unit, {}, L)
            if not repair.unit_valid(unit, view):
                raise ValueError("closing rows %s break a level rule: re-run level_closing.py" % list(unit))

    def fix_named_premiums(self, base, low_of, L):
        """The premium rows whose stated sites the drawing leaves out: 400030 is
        above base at AMR and MR where its base row (made from its lower
        version) is at base, and 400108 holds a 20 at a secondary site of its
        base row."""
        low = low_of[base[400030]]
        lv = L[low]
        lo = min(lv)
        for s in (2, 5):
            lv[s - 1] = lo
        if max(lv) < 10:
            lv[lv.index(max(lv))] = 10
        L[base[400030]] = [17 if v > lo else 1 for v in lv]
        prem = L[400030]
        for i, v in enumerate(L[base[400030]]):
            if v == 17 and prem[i] == 3:
                prem[i] = 17
            if v == 17 and prem[i] == 20 and i + 1 in (2, 5):
                prem[i] = 17
        prem[1] = prem[4] = 17
        if 20 not in prem:
            prem[7] = 20
        b = L[base[400108]]
        sec = [i for i, v in enumerate(b) if min(b) < v < max(b)]
        L[400108][sec[0]] = 20

    def widest_rows(self, grade, types, grouped, pinned, L):
        """Each family and grade has one row above base at as many sites as it
        states; the drawing rarely reaches the widest, so one free row of each
        takes that many secondary sites."""
        for role in self.p["level_roles"]:
            f, g = role["family"], role["grade"]
            hi = role["above_base"][1]
            part = [k for k in sorted(L) if fam(k) == f and grade[k] == g and fam(k) != 3]
            if not part or max(sum(1 for v in L[k] if v > min(L[k])) for k in part) >= hi or not role["secondary"]:
                continue
            k = next(k for k in part if k not in grouped and k not in pinned and types[k] != 1
                     and str(k) not in self.p["top12_in_low_grades"])
            lv = L[k]
            lo = min(lv)
            for i in range(13):
                if sum(1 for v in lv if v > lo) < hi and lv[i] == lo:
                    lv[i] = role["secondary"][i % len(role["secondary"])]

    def premium_levels(self, k, t, blv):
        P = self.p
        rng = self.rng
        if k == 400104:
            return list(P["row_400104"])
        bb, bt = min(blv), max(blv)
        ab = [i + 1 for i, v in enumerate(blv) if v > bb]
        tops = [i + 1 for i, v in enumerate(blv) if v == bt]
        exc = P["premium_above_base_exceptions"].get(str(k), {})
        ab = [s for s in ab if s not in exc.get("lost", [])]
        line = LINE[t]
        in_line = [s for s in tops if s in line]
        twenty = {400074: [9, 10], 400088: [1, 7], 400071: [11, 13], 400109: [9, 11], 400035: [1], 400036: [1],
                  400044: [1], 400011: [7]}.get(k)
        if twenty is None:
            cand = in_line or tops
            good = [s for s in cand if s not in (9, 10)] or cand
            n = rng.choices([1, 2, 3], [60, 32, 8])[0]
            pick = set(rng.sample(good, 1)) | set(rng.sample(cand, min(n, len(cand))))
            twenty = sorted(pick)
            if k == 400097:
                twenty = twenty + [1]
            if k == 400108:
                twenty = twenty + [5]
        lv = [3] * 14
        for s in ab:
            # The base row's tops mostly become 17, its secondary sites mostly 10.
            lv[s - 1] = rng.choices([17, 10], [6, 1] if s in tops else [1, 2])[0]
        for s in exc.get("extra", []):
            lv[s - 1] = 17
        for s in twenty:
            lv[s - 1] = 20
        if k == 400011:
            lv[7] = 9
        if k == 400109:
            lv[4] = 10
        return lv

    # ---- level and prestige -------------------------------------------------------------------------
    def solve_level_column(self, keys, grade, low_of, A):
        named = {int(k): v for k, v in self.p["levels"]["named"].items()}
        lowers = set(low_of.values())
        lv = {}
        g3_early = [k for k in keys if grade[k] == 3 and 200149 <= k <= 200182]
        run4 = [k for k in sorted(keys) if grade[k] == 4 and 200108 <= k <= 200287 and k != 200137]
        tail_levels = [49] * 6 + [48] * 6 + [47] * 6 + [46] * 7 + [45] * 7
        run_level = {k: (67 - i // 2 if i < 34 else tail_levels[i - 34]) for i, k in enumerate(run4)}
        g5 = sorted((sum(A[k]), k) for k in keys if fam(k) == 2 and grade[k] == 5)
        g5_level = {}
        spots = [lvl for lvl, n, _, _, _ in self.p["levels"]["grade5"] for _ in range(n)]
        for (_, k), lvl in zip(g5, spots):
            g5_level[k] = lvl
        for k in keys:
            f, g = fam(k), grade[k]
            if k in named:
                v = named[k]
            elif f in (1, 4) or g == 6 or k in lowers:
                v = 1000
            elif f == 3:
                v = 500
            elif g == 5:
                v = g5_level[k]
            elif g == 1:
                v = 1
            elif k >= 200952 and k <= 200973:
                v = 30
            elif 200895 <= k <= 200951:
                v = 35
            elif g == 2 or (g == 3 and 200303 <= k <= 200542):
                v = 28 - (k - 200303) // 10
            elif g == 3 and k in g3_early:
                v = 44 - g3_early.index(k) * 5 // len(g3_early)
            elif g == 3 and 200183 <= k <= 200302:
                v = 29 + (200302 - k) // 10
            elif g == 3:
                v = 5
            elif k <= 200100:
                v = 75 - (k - 200001) // 4
            elif k <= 200107:
                v = 50
            elif k in run_level:
                v = run_level[k]
            else:
                v = self.rng.randint(49, 65)
            lv[k] = v
        return lv

    def prestige(self, g, level):
        if g <= 4:
            return -1
        if g >= 6:
            return 300000
        return next(sw for lvl, _, _, _, sw in self.p["levels"]["grade5"] if lvl == level)

    # ---- prices ---------------------------------------------------------------------------------------
    def value_ladder(self, v):
        """The value ladder: multiples of 40,000 below 2,000,000, of 100,000 from there (rounded down)."""
        if v >= 2000000:
            return v // 100000 * 100000
        return max(200000, v // 40000 * 40000)

    def solve_prices(self, keys, grade, types, A, level):
        P = self.p["prices"]
        rng = self.rng
        off = {int(k): v for k, v in P["off_ladder_stopprice"].items()}
        exc = {int(k): v for k, v in P["rmb_exceptions"].items()}
        order_exempt = set(P["level_order"]["grade4"]["exceptions"])
        lo3 = {int(k): v for k, v in P["level_order"]["grade3"]["exceptions"].items()}
        named_sp = {}
        for k, (lvl, v) in P["level_order"]["named"].items():
            named_sp[int(k)] = v
        for spec in P["ranges"]:
            for at, v in zip(spec.get("stopprice_at", []), spec["stopprice"]):
                if at:
                    named_sp[at] = v
        named_sp[200931] = 4000000
        named_sp[200549] = 200000
        sp = {}
        for k in keys:
            f, g, L = fam(k), grade[k], level[k]
            if k in off:
                v = off[k]
            elif k in named_sp:
                v = named_sp[k]
            elif k in lo3:
                v = lo3[k][1]
            elif f == 4:
                v = 100000000
            elif g == 6:
                v = 50000000
            elif g == 5:
                v = 30000000
            elif f == 3:
                v = 35200000 if k == 300001 else rng.randrange(353, 570) * 100000
            elif f == 1:
                v = rng.randrange(5, 11) * 40000
            elif g == 1:
                v = self.value_ladder(int(rng.triangular(200000, 2600000, 500000)))
            elif g == 2 and k <= 200892 and L != 1000:
                v = self.value_ladder(self.grade2_value(L))
            elif g == 2:
                v = self.value_ladder(int(rng.triangular(800000, 5200000, 2000000)))
            elif g == 3 and k <= 200892 and L != 1000:
                v = self.value_ladder(self.grade3_value(L))
            elif g == 3:
                v = self.value_ladder(int(rng.triangular(800000, 5200000, 2500000)))
            elif k <= 200107:
                if k in order_exempt:
                    v = rng.randrange(110, 160) * 100000 if k >= 200104 else rng.randrange(25, 60) * 100000
                else:
                    c = 6600000 + (L - 50) * 640000
                    v = self.value_ladder(rng.randint(c, c + 639999))
            elif k == 200177:
                v = 8000000
            elif k == 201084:
                v = 12000000
            else:
                v = self.value_ladder(int(rng.triangular(2400000, 20000000, 6000000)))
            sp[k] = v
        gp = {}
        quarter = set(P["quarter_rows"])
        fixed_gp = {k: v[1] for k, v in exc.items()}
        for spec in P["ranges"]:
            for at, v in zip(spec.get("gameprice_at", []), spec["gameprice"]):
                if at:
                    fixed_gp[at] = v
        for k, (g_, _) in P["halves"]["named"].items():
            fixed_gp[int(k)] = g_
        for k, (g_, _) in P["rounding_examples"].items():
            fixed_gp[int(k)] = g_
        fixed_gp[200931] = 4390000
        fixed_gp[200549] = 5750000
        medians = {1: 5550000, 2: 9900000, 3: 14250000, 4: 35100000}
        ranges = {(s["family"], s["grade"]): s["gameprice"] for s in P["ranges"]}
        free_half = []
        for k in keys:
            f, g = fam(k), grade[k]
            if f == 4:
                gp[k] = 1000000000
            elif g == 6:
                gp[k] = 500000000
            elif g == 5:
                gp[k] = 250000 * sum(A[k])
            elif f == 3:
                gp[k] = 36113000 if k == 300008 else sp[k] * 3 // 2
            elif k in fixed_gp:
                gp[k] = fixed_gp[k]
            elif k in quarter:
                gp[k] = 4 * sp[k]
            else:
                lo, hi = ranges[(f, g)]
                mid = 3100000 if f == 1 else medians[g]
                if g <= 3 and f == 2:
                    # Midfielders and forwards cost more than keepers and defenders.
                    mid = mid * (0.78 if types[k] <= 2 else 1.12)
                lo2 = max(lo, -(-sp[k] * 11 // 10))
                hi2 = min(hi, sp[k] * 287 // 10)
                v = int(mid * rng.lognormvariate(0, 0.3))
                v = max(lo2, min(hi2, v)) // 10000 * 10000
                if v < lo2:
                    v += 10000
                if g in (3, 4) and v == 4 * sp[k]:
                    v += 10000
                gp[k] = v
                free_half.append(k)
        need = P["halves"]["rows"] - sum(1 for k in keys if fam(k) <= 2 and grade[k] <= 4 and gp[k] % 50000 == 25000)
        rng.shuffle(free_half)
        for k in free_half:
            if need <= 0:
                break
            f, g = fam(k), grade[k]
            lo, hi = ranges[(f, g)]
            v = gp[k] // 50000 * 50000 + 25000
            if lo < v < hi and v * 10 > sp[k] * 11 and v < sp[k] * 28:
                gp[k] = v
                need -= 1
        pinned_sp = set(off) | set(named_sp) | set(lo3)
        for k in keys:
            if fam(k) <= 2 and grade[k] <= 4 and k not in pinned_sp and k not in quarter:
                while sp[k] * 10975 > gp[k] * 10000 and sp[k] > 200000:
                    sp[k] = self.value_ladder(sp[k] - (100000 if sp[k] > 2000000 else 40000))
        rmb = {}
        for k in keys:
            if k in exc:
                rmb[k] = exc[k][2]
                continue
            d = 5000 if fam(k) == 4 else 100000 if grade[k] == 6 else 50000
            rmb[k] = (2 * gp[k] + d) // (2 * d)
        return gp, rmb, sp

    def grade2_value(self, L):
        rng = self.rng
        fixed = {5: (840000, 960000), 6: (1000000, 1200000), 7: (1200000, 1280000), 8: (1320000, 1360000),
                 9: (1400000, 1440000), 10: (1480000, 1520000), 28: (3300000, 3600000)}
        if L in fixed:
            a, b = fixed[L]
        else:
            a = 1600000 + (L - 11) * 100000
            b = a + 100000
        return rng.randint(a, b)

    def grade3_value(self, L):
        rng = self.rng
        if L == 44:
            return 4000000
        if L == 56:
            return 4600000
        if L == 29:
            return rng.randint(480000, 1280000)
        if L > 44:
            return 4000000 + (L - 44) * 50000
        step = (4000000 - 1280000) / 15
        a = int(1280000 + (L - 29) * step)
        return rng.randint(a, int(a + step))

    # ---- the person columns: names, pictures, profiles, clubs and nations ---------------------------
    def persons(self, keys, grade, base, gid):
        """Each key's person: the rows that show one man in different versions map to one key."""
        V = self.p["versions"]
        person = {k: k for k in keys}
        for pk, b in base.items():
            person[pk] = b
        members = {}
        for k, g in gid.items():
            members.setdefault(g, []).append(k)
        for g, ms in members.items():
            head = next((base[m] for m in ms if fam(m) == 4), None)
            if head is None:
                head = max(m for m in ms if grade.get(m) == 6 and m != V["group20_second"])
            for m in ms:
                if m != V["group20_second"] and fam(m) != 3:
                    person[m] = head
        for f3, pk in V["family3_premium"].items():
            person[int(f3)] = person[pk]
        a, b = V["lone_namesake"]
        person[a] = b
        return person

    def person_columns(self, keys, grade, types, base, gid):
        V = self.p["versions"]
        person = self.persons(keys, grade, base, gid)
        people = players_people.People(keys, grade, person, self.is_first)
        pics = people.pictures(V["shared_pictures_no_group"])
        premium_of = {person[k]: k for k in keys if fam(k) == 4}
        names, premium_names = people.names(premium_of)
        profile = people.profiles()
        city_rows = {k for k in keys if fam(k) == 3}
        second = V["group20_second"]
        first = next(low for g, low, _, _ in V["veterans"] if g == gid[second])
        nation, country = people.nations(city_rows, {second: first})
        club, club_text = people.clubs()
        nations = content.by_id("nation")
        city = content.entries("city")[0]
        cols = {}
        for k in keys:
            n = nation[k]
            if k in city_rows:
                where, flag = city["name"], city["short"] + ".jpg"
            elif n == 110:
                where, flag = country[k]["name"], country[k]["pinyin"] + ".jpg"
            else:
                where, flag = nations[n]["name"], nations[n]["pinyin"] + ".jpg"
            p = person[k]
            name = premium_names[k] if fam(k) == 4 else names[p]
            cols[k] = {"name": name, "pic": pics[p], "location": where, "nationalityicon": flag, "guojiaid": n,
                       "height": profile[k][0], "birth": profile[k][1], "nowteam": club_text[k], "julebuid": club[k]}
        for f3, pk in V["family3_premium"].items():
            cols[int(f3)]["name"] = cols[pk]["name"]
        return cols

    def exchange_ends(self, base, A):
        """Two cards reach the exchange table's lowest defence and strength;
        the sums stay, so nothing else that the attributes rule moves."""
        E = self.p["exchange_ends"]
        second = E["second_series"]
        k = second["premium"]
        b = A[base[k]]
        for a, v in second["base_values"].items():
            b[ATTRS.index(a)] = v
        f = self.factor2(k)
        A[k] = [rhu(v * f) for v in b]
        first = E["first_series"]
        for a, v in first["values"].items():
            A[first["premium"]][ATTRS.index(a)] = v

    def named_keys(self, keys):
        """Every player id the pins name anywhere: rows whose values other facts hold."""
        known = set(keys)
        found = set()

        def walk(node):
            if isinstance(node, dict):
                for k, v in node.items():
                    walk(k)
                    walk(v)
            elif isinstance(node, list):
                for v in node:
                    walk(v)
            elif isinstance(node, (int, str)) and not isinstance(node, bool):
                text = str(node)
                if text.isdigit() and int(text) in known:
                    found.add(int(text))

        walk(self.p)
        return found

    def stated_ends(self, keys, grade):
        """Every stated lowest and highest value outside the premium rows, as
        (rows, attribute index or None for the sum, end value, lowest?)."""
        P = self.p
        out = []
        for g, want in P["attribute_ranges_by_grade"].items():
            if int(g) == 7:
                continue
            part = [k for k in keys if grade[k] == int(g) and fam(k) != 3]
            for i, (lo, hi) in enumerate(want):
                out += [(part, i, lo, True), (part, i, hi, False)]
        f1 = [k for k in keys if fam(k) == 1]
        for i, (lo, hi) in enumerate(P["attribute_ranges_family1"]):
            out += [(f1, i, lo, True), (f1, i, hi, False)]
        f3 = [k for k in keys if fam(k) == 3]
        for a in ("speed", "skill", "body"):
            lo, hi = P["family3_attributes"][a]
            out += [(f3, ATTRS.index(a), lo, True), (f3, ATTRS.index(a), hi, False)]
        for band in P["sum_bands"]:
            if band["family"] == 4:
                continue
            part = [k for k in keys if grade[k] == band["grade"] and fam(k) == band["family"]
                    and str(k) not in band["outliers"]]
            lo, hi = band["band"]
            out += [(part, None, lo, True), (part, None, hi, False)]
        return out

    def reach_stated_ends(self, keys, grade, types, gid, A):
        """Each stated lowest and highest value (of an attribute or the sum, per
        grade and per family) stands in a row. A free row takes the end value:
        one in no version group whose values no fact names. For an attribute
        its other attributes take up the difference, so its sum, and with it
        every price and level, stays; a sum end is reached by a row of a
        grade whose prices and levels do not follow its sum. Both passes run
        before the levels and prices are drawn; they draw from their own
        seeded generators, so nothing else moves."""
        rng = random.Random(SEED + 23)
        free_rows, _, _ = self.freedom(keys, grade, gid, {}, {}, A)
        targets = self.stated_ends(keys, grade)

        def value(k, i):
            return sum(A[k]) if i is None else A[k][i]

        members = [set(part) for part, _, _, _ in targets]

        def held(k):
            """What of K's stands at a stated end: attribute indexes, None for the sum."""
            return {i for (_, i, end, _), m in zip(targets, members) if k in m and value(k, i) == end}

        for part, i, end, lowest in targets:
            values = [value(k, i) for k in part]
            if (min(values) if lowest else max(values)) == end:
                continue
            free = [k for k in part if k in free_rows and not (i is None and grade[k] == 5) and i not in held(k)]
            free.sort(key=lambda k: (len(held(k)), abs(value(k, i) - end), k))
            for k in free:
                vals = self.move_to_end(k, types[k], grade[k], A[k], i, end, rng, keep=held(k))
                if vals is not None:
                    A[k] = vals
                    break
            else:
                raise ValueError("no free row reaches the stated end %d of %s" % (end, "the sum" if i is None else ATTRS[i]))

    def freedom(self, keys, grade, gid, base, low_of, A):
        """Which rows the passes after the drawing may move, and how: (free,
        held, premium_of). A row is free when it stands in no version group and
        no fact names its values, or when it is the base row of a first-series
        premium row (premium_of maps it to that row, which must stay above it
        as it was); held(k) gives what of K's holds a stated end (attribute
        indexes, None for the sum), which stays."""
        named = self.named_keys(keys)
        held_values = self.star_keys | set(self.named_sums) | {k for pair in self.p["same_attributes"] for k in pair}
        held_values |= {100010, 200697, 200542, 200111, 200200, 200139, 200031}
        # The stand-in server's squads start from the first rows, and tests read their values.
        held_values |= set(self.order()[:FIXTURE_ROWS])
        pinned = set(gid) | held_values
        premium_of = {b: p for p, b in base.items() if self.is_first(p) and b not in low_of and b not in held_values}
        targets = self.stated_ends(keys, grade)
        members = [set(part) for part, _, _, _ in targets]

        def held(k):
            return {i for (_, i, end, _), m in zip(targets, members)
                    if k in m and (sum(A[k]) if i is None else A[k][i]) == end}

        free = {k for k in keys if k in premium_of or (k not in pinned and (fam(k) != 2 or k not in named))}
        return free, held, premium_of

    def premium_stays_above(self, premium_of, k, old, vals, A):
        p = premium_of.get(k)
        return p is None or (sum(vals) < sum(A[p]) and
                             all(x > y for x, y in zip(A[p], vals)) == all(x > y for x, y in zip(A[p], old)))

    def centre_sums(self, keys, grade, types, gid, base, low_of, A):
        """Each grade's stated median and mean sum (but the premium rows'):
        free rows that hold no stated end move their sums, first across the
        middle, then on either side of it, so the median and the mean both
        come to the stated figures; grade 5's prices and levels follow from
        the sums afterwards."""
        rng = random.Random(SEED + 29)
        free_rows, held, premium_of = self.freedom(keys, grade, gid, base, low_of, A)

        def move(k, want):
            for _ in range(5):
                vals = self.move_to_end(k, types[k], grade[k], A[k], None, want, rng, keep=held(k))
                if vals is None:
                    return False
                if self.premium_stays_above(premium_of, k, A[k], vals, A):
                    A[k] = vals
                    return True
            return False

        for band in self.p["sum_bands"]:
            g, f = band["grade"], band["family"]
            if f == 4:
                continue
            part = [k for k in keys if grade[k] == g and fam(k) == f]
            free = [k for k in part if k in free_rows and None not in held(k)]
            n = len(part)
            lo_mid, hi_mid = (n - 1) // 2, n // 2
            twice = int(round(2 * band["median"]))
            want_lo, want_hi = twice // 2, twice - twice // 2
            for _ in range(200):
                order = sorted(part, key=lambda k: (sum(A[k]), k))
                a, b = sum(A[order[lo_mid]]), sum(A[order[hi_mid]])
                if (a, b) == (want_lo, want_hi):
                    break
                # The middle moves one row at a time: the row nearest it on the wrong side.
                if a + b < 2 * band["median"] or a < want_lo:
                    goal = want_hi if b < want_hi else want_lo
                    cands = sorted((k for k in order[:hi_mid + 1] if k in free and sum(A[k]) < goal),
                                   key=lambda k: -sum(A[k]))
                else:
                    goal = want_lo if a > want_lo else want_hi
                    cands = sorted((k for k in order[lo_mid:] if k in free and sum(A[k]) > goal),
                                   key=lambda k: sum(A[k]))
                if not any(move(k, goal) for k in cands[:20]):
                    raise ValueError("no free row brings the median of grade %d family %d to %s" % (g, f, band["median"]))
            total = int(round(band["mean"] * n))
            for _ in range(2000):
                diff = total - sum(sum(A[k]) for k in part)
                if diff == 0:
                    break
                order = sorted(part, key=lambda k: (sum(A[k]), k))
                mid = {order[lo_mid], order[hi_mid]}
                low_end, high_end = sum(A[order[lo_mid]]), sum(A[order[hi_mid]])
                side = order[hi_mid + 1:] if diff > 0 else order[:lo_mid]
                cands = [k for k in side if k in free and k not in mid]
                if not cands:
                    raise ValueError("no free row brings the mean of grade %d family %d to %s" % (g, f, band["mean"]))
                k = cands[rng.randrange(len(cands))]
                step = max(-25, min(25, diff))
                new = sum(A[k]) + step
                if (diff > 0 and new >= high_end) or (diff < 0 and new <= low_end):
                    move(k, new)
            else:
                raise ValueError("no free rows bring the mean of grade %d family %d to %s" % (g, f, band["mean"]))

    def centre_means(self, keys, grade, types, gid, base, low_of, A):
        """Each grade's stated mean of every attribute (grades 1 to 6): free
        rows hand points from an attribute above its mean to one below it,
        each row keeping its sum, its rules and the values that hold a stated
        end. A grade whose rows cannot get there is left nearest."""
        rng = random.Random(SEED + 31)
        free_rows, held, premium_of = self.freedom(keys, grade, gid, base, low_of, A)
        for g, want in self.p["attribute_means_by_grade"].items():
            g = int(g)
            if g == 7:
                continue
            part = [k for k in keys if grade[k] == g and fam(k) != 3]
            free = [k for k in part if k in free_rows]
            n = len(part)
            # The totals that print as the stated means, to one decimal.
            bands = [(math.ceil((m - 0.05) * n - 1e-9), math.floor((m + 0.05) * n - 1e-9)) for m in want]
            for _ in range(20000):
                totals = [sum(A[k][i] for k in part) for i in range(5)]
                need = [lo - t if t < lo else hi - t if t > hi else 0 for t, (lo, hi) in zip(totals, bands)]
                if not any(need):
                    break
                up = [i for i in range(5) if need[i] > 0 or (need[i] == 0 and totals[i] < bands[i][1])]
                down = [i for i in range(5) if need[i] < 0 or (need[i] == 0 and totals[i] > bands[i][0])]
                ups = [i for i in up if need[i] > 0] or up
                downs = [i for i in down if need[i] < 0] or down
                if not ups or not downs:
                    break
                a, b = ups[rng.randrange(len(ups))], downs[rng.randrange(len(downs))]
                if a == b:
                    continue
                k = free[rng.randrange(len(free))]
                keep = held(k)
                if a in keep or b in keep:
                    continue
                step = rng.randint(1, max(1, min(8, abs(need[a]) or 1, abs(need[b]) or 8)))
                vals = list(A[k])
                vals[a] += step
                vals[b] -= step
                if self.end_ok(k, types[k], g, vals) and held(k) == keep and \
                        self.premium_stays_above(premium_of, k, A[k], vals, A):
                    old = A[k]
                    A[k] = vals
                    if held(k) != keep:
                        A[k] = old

    def move_to_end(self, key, t, g, old, i, end, rng, keep=(), tries=400):
        """KEY's attributes OLD with attribute I at END and the same sum, or
        (I None) with the sum END, the attributes in KEEP as they stand; None
        where no draw keeps the row's rules."""
        f3 = fam(key) == 3
        if f3:
            spec = self.p["family3_attributes"]
            bounds = [(10, 10), (10, 10)] + [tuple(spec[a]) for a in ("speed", "skill", "body")]
        else:
            bounds = [tuple(b) for b in self.attr_ranges(key, t, g)]
        if i is None:
            spread, others = end - sum(old), [j for j in range(5) if not (f3 and j < 2) and j not in keep]
        else:
            spread, others = old[i] - end, [j for j in range(5) if j != i and not (f3 and j < 2) and j not in keep]
        if not others:
            return None
        for _ in range(tries):
            vals = list(old)
            if i is not None:
                vals[i] = end
            w = [max(1, old[j]) * rng.lognormvariate(0, 0.5) for j in others]
            tw = sum(w)
            moved = 0
            for j, wj in zip(others, w):
                d = int(spread * wj / tw)
                vals[j] += d
                moved += d
            vals[others[rng.randrange(len(others))]] += spread - moved
            # What a range cuts off goes to the attributes with room left.
            for _ in range(20):
                left = 0
                for j in others:
                    lo, hi = bounds[j]
                    if vals[j] < lo or vals[j] > hi:
                        left += vals[j] - min(max(vals[j], lo), hi)
                        vals[j] = min(max(vals[j], lo), hi)
                room = [j for j in others if (vals[j] < bounds[j][1] if left > 0 else vals[j] > bounds[j][0])]
                if not left or not room:
                    break
                j = room[rng.randrange(len(room))]
                vals[j] += left
            if self.end_ok(key, t, g, vals):
                return vals
        return None

    def end_ok(self, key, t, g, vals):
        if fam(key) != 3:
            return self.attrs_ok(key, t, g, vals)
        spec = self.p["family3_attributes"]
        return (vals[0] == spec["hit"] and vals[1] == spec["defend"] and 78 <= sum(vals) <= 174
                and all(spec[a][0] <= vals[ATTRS.index(a)] <= spec[a][1] for a in ("speed", "skill", "body")))

    # ---- the whole table ------------------------------------------------------------------------------
    def build(self):
        P = self.p
        order = self.order()
        keys = sorted(order)
        self.named_sums = {int(k): v for k, v in P["named_sums"].items()}
        for band in P["sum_bands"]:
            self.named_sums.update({int(k): v for k, v in band["outliers"].items()})
        self.star_keys = {s for _, s, _, _, _ in P["creation_stars"]}
        self.forced_types = self.forced()
        grade = self.grades(keys)
        base, gid, low_of, factor = self.groups(grade)
        types = self.assign_types(keys, grade, base, gid, low_of)
        A = self.solve_attributes(keys, grade, types, base, gid, low_of, factor)
        self.exchange_ends(base, A)
        self.reach_stated_ends(keys, grade, types, gid, A)
        self.centre_sums(keys, grade, types, gid, base, low_of, A)
        self.centre_means(keys, grade, types, gid, base, low_of, A)

        balance = players_balance.Balance(self, keys, grade, types, base, gid, low_of, factor, A, SEED + 37,
                                          order[:FIXTURE_ROWS])
        balance.reach_premium_ends()
        balance.centre(BALANCE_ROUNDS)
        L = self.solve_levels(keys, grade, types, base, gid, low_of)
        level = self.solve_level_column(keys, grade, low_of, A)
        gp, rmb, sp = self.solve_prices(keys, grade, types, A, level)
        cols = self.person_columns(keys, grade, types, base, gid)
        flagged = set(P["versions"]["createplayer"])
        rows = []
        for pos, k in enumerate(order, start=1):
            c = cols[k]
            row = {"id": pos, "playerid": k, "name": c["name"], "pic": c["pic"], "pic1": "default.png", "pic2": c["pic"],
                   "type": types[k], "worth": grade[k]}
            row.update(dict(zip(ATTRS, A[k])))
            row.update({"statusID": 3, "health": 0, "gameprice": gp[k], "RMBprice": rmb[k], "stopprice": sp[k],
                        "nowteam": c["nowteam"], "height": c["height"], "birth": c["birth"], "location": c["location"],
                        "nationalityicon": c["nationalityicon"]})
            row.update(dict(zip(SITES, L[k])))
            row.update({"createplayer": 1 if k in flagged else 0, "level": level[k], "zuid": gid.get(k, -1),
                        "shengwang": self.prestige(grade[k], level[k]), "julebuid": c["julebuid"],
                        "guojiaid": c["guojiaid"]})
            rows.append(row)
        self.base = base
        return P["fields"], rows

    def read_rows(self, path):
        """The committed player rows, typed, with each premium row's base row
        (the family-2 row of grade 4 to 6 with its group and picture)."""
        text = {"name", "pic", "pic1", "pic2", "nowteam", "birth", "location", "nationalityicon"}
        fields, cells = tsvlib.read_table(path)
        rows = [{f: c if f in text else int(c) for f, c in zip(fields, line)} for line in cells]
        bases = {(r["zuid"], r["pic"]): r["playerid"] for r in rows
                 if fam(r["playerid"]) == 2 and 4 <= r["worth"] <= 6 and r["zuid"] != -1}
        self.base = {r["playerid"]: bases[(r["zuid"], r["pic"])] for r in rows if fam(r["playerid"]) == 4}
        return rows

    def exchange_rows(self, rows):
        """One exchange row per premium version, in player-id order."""
        P = self.p
        X = P["exchange"]
        by_key = {r["playerid"]: r for r in rows}
        exc_sites = {int(k): v["site"] for k, v in P["exchange_site_exceptions"].items()}
        out = []
        for n, k in enumerate(sorted(k for k in by_key if fam(k) == 4), start=1):
            r, b = by_key[k], by_key[self.base[k]]
            f = self.factor2(k)
            if f is None or k == 400096:
                vals = [r[a] for a in ATTRS]
            else:
                vals = [rdown(b[a] * f) for a in ATTRS]
                if k == 400117:
                    vals[1] = r["defend"]
            lv = [r[s] for s in SITES]
            twenties = [i + 1 for i, v in enumerate(lv) if v == 20 and i + 1 not in (9, 10)]
            site = exc_sites.get(k) or twenties[n % len(twenties)]
            out.append([n, k, X["refresh"], r["name"], r["pic"], r["type"]] + vals +
                       [X["srar"], site, X["sitelv"], X["itemId"], X["itemNum"], r["zuid"], X["preItemNum"]])
        return X["fields"], out
