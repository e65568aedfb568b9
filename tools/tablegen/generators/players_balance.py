"""The last pass over the player catalogue's attributes: it brings the premium
rows to their stated range ends, and every grade's and every position
group's attribute means to the stated figures, moving whole persons at a
time so that every rule that ties one version to another still holds.

A person is moved through its drivers, the rows whose values are its own
content: a free row, a first-series premium row (set row by row), the
base row of a second-series premium row, or the lower version a veteran
row follows. The rows that follow from a driver (a veteran row from its
lower version, a second-series premium row from its base row, each by its
factor) are worked out again after each move. A move is kept only when every
row it touches keeps its rules, every value that holds a stated end stays,
and the distance of the whole table from its stated figures does not grow."""

import bisect
import math
import random
import statistics

from players_numbers import ATTRS, fam, rdown, rhu


# Rows on the wrong side of the best sum threshold between grades 1 and 2, ..., 5 and 6.
THRESHOLD_ROWS = (8, 41, 7, 22, 42)
# A row on the wrong side of a threshold weighs as much as this many points of a mean's total.
THRESHOLD_WEIGHT = 25


def wrong_side(low, high):
    """Rows left on the wrong side of the best single threshold between the sums LOW and HIGH."""
    low, high = sorted(low), sorted(high)
    cuts = {v + 1 for v in low} | {v + 1 for v in high} | {min(low[0], high[0])}
    return min(len(low) - bisect.bisect_left(low, c) + bisect.bisect_left(high, c) for c in cuts)


def mean_band(mean, n):
    """The totals over N rows whose mean prints as MEAN to one decimal."""
    return math.ceil((mean - 0.05) * n - 1e-9), math.floor((mean + 0.05) * n - 1e-9)


class Balance:
    def __init__(self, builder, keys, grade, types, base, gid, low_of, factor, A, seed, fixture):
        self.b = builder
        self.fixture = set(fixture)
        self.p = builder.p
        self.keys, self.grade, self.types, self.A = keys, grade, types, A
        self.base, self.low_of, self.factor = base, low_of, factor
        self.rng = random.Random(seed)
        self.first = {pk for pk in base if builder.is_first(pk)}
        self.original = {k: list(v) for k, v in A.items()}
        self.exchange = self.p["exchange"]["ranges"]
        self._drivers(gid)
        self._targets()

    # ---- who may move -------------------------------------------------------------------------------
    def _drivers(self, gid):
        b, P = self.b, self.p
        free_rows, _, premium_of = b.freedom(self.keys, self.grade, gid, self.base, self.low_of, self.A)
        held_values = b.star_keys | set(b.named_sums) | {k for pair in P["same_attributes"] for k in pair}
        held_values |= self.fixture | {200111, 200200, 200139}
        # Attributes that named facts fix: the table's largest values and the exchange table's ends
        # (through the rows they follow from), and the fixed values the drawing started from.
        pinned = {100010: {0}, 200697: {3}, 200542: {4}, 200031: {0, 2}}
        for k in P["defend_above_255"]:
            pinned[int(k)] = {1}
        for k, i in ((400064, 0), (400005, 1), (400074, 2), (400070, 3), (400069, 4)):
            pinned.setdefault(k, set()).add(i)
        for pk, a in ((400074, "speed"), (400075, "defend"), (400108, "defend"), (400117, "defend")):
            pinned.setdefault(self.base[pk], set()).add(ATTRS.index(a))
            pinned.setdefault(pk, set()).add(ATTRS.index(a))
        for a in P["exchange_ends"]["first_series"]["values"]:
            pinned.setdefault(P["exchange_ends"]["first_series"]["premium"], set()).add(ATTRS.index(a))
        self.pinned = pinned
        # Rows that follow another: (source, factor).
        follows = {}
        for vet, low in self.low_of.items():
            if self.factor.get(vet) is not None:
                follows[vet] = (low, self.factor[vet])
        for pk, bk in self.base.items():
            f = b.factor2(pk)
            if f is not None and pk not in (400096, 400117):
                follows[pk] = (bk, f)
        self.follows = follows
        self.children = {}
        for k, (src, _) in follows.items():
            self.children.setdefault(src, []).append(k)
        fixed_persons = {P["exchange_ends"]["second_series"]["premium"], 400096, 400117}
        frozen = set(held_values) | {202068, 202069, 200764, 202034, 202010, 200761, 200887, 200463, 202047, 201043}
        for pk in fixed_persons:
            frozen |= {pk, self.base[pk]}
        drivers = set(k for k in free_rows if k not in frozen)
        drivers |= {pk for pk in self.first if pk not in frozen}
        for pk, bk in self.base.items():
            if pk in self.follows and bk not in self.low_of and bk not in frozen:
                drivers.add(bk)
        for vet, (low, _) in list(follows.items()):
            if fam(vet) == 2 and low not in frozen and vet not in frozen:
                drivers.add(low)
        # A row that follows another never moves on its own.
        drivers -= set(follows)
        self.drivers = sorted(k for k in drivers if fam(k) != 3)
        self.first_base = {self.base[pk]: pk for pk in self.first}
        self.all_above = {pk: all(x > y for x, y in zip(self.A[pk], self.A[self.base[pk]])) for pk in self.first}

    # ---- what the figures ask -------------------------------------------------------------------------
    def _targets(self):
        P, keys, grade, types = self.p, self.keys, self.grade, self.types
        rows = [k for k in keys if fam(k) != 3]
        self.mean_groups = []  # (members, attribute index or None for the sum, band)
        for g, want in P["attribute_means_by_grade"].items():
            part = [k for k in rows if grade[k] == int(g)]
            for i, m in enumerate(want):
                self.mean_groups.append((set(part), i, mean_band(m, len(part))))
        for t, stat in P["profile_stats"].items():
            part = [k for k in rows if types[k] == int(t)]
            for i, m in enumerate(stat["means"]):
                self.mean_groups.append((set(part), i, mean_band(m, len(part))))
        # Figures over the rows' sums: each grade's median, the rows on the wrong side of each threshold.
        self.sum_figures = []
        for band in P["sum_bands"]:
            part = [k for k in keys if grade[k] == band["grade"] and fam(k) == band["family"]]
            self.mean_groups.append((set(part), None, mean_band(band["mean"], len(part))))
            self.sum_figures.append((part, self.median_figure(part, band["median"])))
        for g, stated in zip(range(1, 6), THRESHOLD_ROWS):
            low = [k for k in rows if grade[k] == g]
            high = [k for k in rows if grade[k] == g + 1]
            self.sum_figures.append((low + high, self.threshold_figure(low, high, stated)))
        self.of_row = {}
        for n, (members, _, _) in enumerate(self.mean_groups):
            for k in members:
                self.of_row.setdefault(k, []).append(n)
        self.totals = [self.total(n) for n in range(len(self.mean_groups))]
        self.sum_cost = [off() for _, off in self.sum_figures]
        # Every stated end: those of grades 1 to 6 and the families beside them, and the premium rows'.
        self.ends = self.b.stated_ends(keys, grade) + self.premium_ends()
        self.end_members = [set(part) for part, _, _, _ in self.ends]
        self.sum_figures_of = {}
        for n, (part, _) in enumerate(self.sum_figures):
            for k in part:
                self.sum_figures_of.setdefault(k, []).append(n)

    def premium_ends(self):
        P = self.p
        premium = [k for k in self.keys if fam(k) == 4]
        out = []
        for t, want in P["attribute_ranges_family4_by_type"].items():
            part = [k for k in premium if self.types[k] == int(t)]
            for i, (lo, hi) in enumerate(want):
                out += [(part, i, lo, True), (part, i, hi, False)]
            lo, hi = P["sum_ranges_family4_by_type"][t]
            out += [(part, None, lo, True), (part, None, hi, False)]
        for name, (lo, hi) in P["sum_ranges_family4_by_series"].items():
            part = [k for k in premium if (k in self.first) == (name == "first")]
            out += [(part, None, lo, True), (part, None, hi, False)]
        return out

    def total(self, n):
        members, i, _ = self.mean_groups[n]
        return sum(sum(self.A[k]) if i is None else self.A[k][i] for k in members)

    def cost_of(self, totals, sum_cost=None):
        c = sum(self.sum_cost if sum_cost is None else sum_cost)
        for t, (_, _, (lo, hi)) in zip(totals, self.mean_groups):
            c += lo - t if t < lo else t - hi if t > hi else 0
        return c

    def median_figure(self, part, want):
        """How far the median sum of PART stands from WANT, weighed like a mean's whole rows."""
        return lambda: abs(statistics.median(sum(self.A[k]) for k in part) - want) * len(part)

    def threshold_figure(self, low, high, want):
        def off():
            got = wrong_side([sum(self.A[k]) for k in low], [sum(self.A[k]) for k in high])
            return abs(got - want) * THRESHOLD_WEIGHT
        return off

    def ends_held(self, k):
        """The stated ends (indexes into self.ends) that row K's values stand at."""
        vals = self.A[k]
        return {n for n, ((_, i, end, _), m) in enumerate(zip(self.ends, self.end_members))
                if k in m and (sum(vals) if i is None else vals[i]) == end}

    def end_stands(self, n):
        part, i, end, _ = self.ends[n]
        return any((sum(self.A[k]) if i is None else self.A[k][i]) == end for k in part)

    def held(self, k, vals=None):
        vals = vals or self.A[k]
        return {i for (_, i, end, _), m in zip(self.ends, self.end_members)
                if k in m and (sum(vals) if i is None else vals[i]) == end}

    # ---- one move -------------------------------------------------------------------------------------
    def derive(self, changed):
        """CHANGED (key -> values) with every row that follows one of them worked out again."""
        todo = list(changed)
        while todo:
            k = todo.pop()
            for c in self.children.get(k, ()):
                f = self.follows[c][1]
                changed[c] = [rhu(x * f) for x in changed[k]]
                todo.append(c)
        return changed

    def row_ok(self, k, vals, changed):
        b, g, t = self.b, self.grade[k], self.types[k]
        old = self.A[k]
        for i in self.pinned.get(k, ()):
            if vals[i] != old[i]:
                return False
        if not b.end_ok(k, t, g, vals):
            return False
        if k in self.low_of:
            lo, hi = self.p["versions"]["veteran_sums"]
            if not lo <= sum(vals) <= hi:
                return False
        if fam(k) == 4:
            if k in self.first:
                ex = vals
            else:
                bv = changed.get(self.base[k], self.A[self.base[k]])
                ex = [rdown(x * self.follows[k][1]) for x in bv] if k in self.follows else vals
            # A card reaches an end of the exchange table's ranges only where it stood there already.
            for a, v, was in zip(ATTRS, ex, self.exchange_values(k)):
                lo, hi = self.exchange[a]
                if not lo <= v <= hi or (v in (lo, hi) and v != was):
                    return False
        pk = k if k in self.first else self.first_base.get(k)
        if pk is not None:
            pv = changed.get(pk, self.A[pk])
            bv = changed.get(self.base[pk], self.A[self.base[pk]])
            if sum(pv) <= sum(bv) or all(x > y for x, y in zip(pv, bv)) != self.all_above[pk]:
                return False
        return True

    def exchange_values(self, k):
        """The five values of premium row K's exchange card as the drawing left them."""
        if k in self.first or k not in self.follows:
            return self.original[k]
        return [rdown(x * self.follows[k][1]) for x in self.original[self.base[k]]]

    def try_move(self, changed, cost, strict=True):
        """Applies CHANGED when every touched row keeps its rules and the cost does not grow;
        returns the new cost or None."""
        changed = self.derive(changed)
        for k, vals in changed.items():
            if not self.row_ok(k, vals, changed):
                return None
        totals = list(self.totals)
        for k, vals in changed.items():
            old = self.A[k]
            for n in self.of_row.get(k, ()):
                i = self.mean_groups[n][1]
                totals[n] += (sum(vals) - sum(old)) if i is None else vals[i] - old[i]
        saved = {k: self.A[k] for k in changed}
        before = set().union(*(self.ends_held(k) for k in changed))
        self.A.update(changed)
        # A value may leave a stated end only while another row still stands at it.
        if not all(self.end_stands(n) for n in before - set().union(*(self.ends_held(k) for k in changed))):
            self.A.update(saved)
            return None
        sum_cost = list(self.sum_cost)
        for n in {n for k in changed if sum(changed[k]) != sum(saved[k]) for n in self.sum_figures_of.get(k, ())}:
            sum_cost[n] = self.sum_figures[n][1]()
        new = self.cost_of(totals, sum_cost)
        if new > cost or (strict and new == cost):
            self.A.update(saved)
            return None
        self.totals = totals
        self.sum_cost = sum_cost
        return new

    # ---- the premium ends ----------------------------------------------------------------------------
    def reach_premium_ends(self):
        ends = self.premium_ends()
        for part, i, end, lowest in ends:
            def value(k):
                return sum(self.A[k]) if i is None else self.A[k][i]
            if (min if lowest else max)(value(k) for k in part) == end:
                continue
            cands = sorted(part, key=lambda k: (abs(value(k) - end), k))
            for k in cands:
                if self.reach(k, i, end):
                    break
            else:
                raise ValueError("no premium row reaches the stated end %d of %s" % (end, "the sum" if i is None else ATTRS[i]))

    def reach(self, k, i, end):
        """Brings premium row K's attribute I (None: its sum) to END through its driver."""
        b = self.b
        keep = self.held(k)
        if k in self.first and k in self.drivers:
            old = self.A[k]
            keep |= self.pinned.get(k, set())
            if i in keep:
                return False
            for _ in range(30):
                if i is None:
                    vals = b.move_to_end(k, self.types[k], 7, old, None, end, self.rng, keep=keep)
                else:
                    # The other attributes take up what they can; the sum takes the rest.
                    at_end = list(old)
                    at_end[i] = end
                    s = self.rng.randint(min(sum(old), sum(at_end)), max(sum(old), sum(at_end)))
                    vals = b.move_to_end(k, self.types[k], 7, at_end, None, s, self.rng, keep=keep | {i})
                if vals is not None and self.try_move({k: vals}, math.inf) is not None:
                    return True
            return False
        src = self.follows.get(k, (None,))[0]
        if src is None or src not in self.drivers:
            return False
        f = self.follows[k][1]
        bk = src
        if i is None:
            wants = sorted(range(int(end / f) - 3, int(end / f) + 4), key=lambda s: abs(s * f - end))
        else:
            wants = [v for v in range(int(end / f) - 2, int(end / f) + 3) if rhu(v * f) == end]
        keep_b = self.held(bk) | self.pinned.get(bk, set())
        for want in wants:
            for _ in range(6):
                vals = b.move_to_end(bk, self.types[bk], self.grade[bk], self.A[bk], i, want, self.rng, keep=keep_b)
                if vals is None:
                    break
                pv = [rhu(x * f) for x in vals]
                if (sum(pv) if i is None else pv[i]) != end:
                    continue
                if self.try_move({bk: vals}, math.inf) is not None:
                    return True
        return False

    # ---- the means ------------------------------------------------------------------------------------
    def centre(self, rounds):
        rng = self.rng
        cost = self.cost_of(self.totals)
        by_grade = {}
        for k in self.drivers:
            by_grade.setdefault((self.grade[k], fam(k) == 1), []).append(k)
        pools = sorted(by_grade)
        for _ in range(rounds):
            if cost == 0:
                break
            g = pools[rng.randrange(len(pools))]
            pool = by_grade[g]
            x = pool[rng.randrange(len(pool))]
            a, c = rng.sample(range(5), 2)
            d = rng.randint(1, 6)
            vx = list(self.A[x])
            kind = rng.random()
            if kind < 0.1:
                # One attribute of one row: its sum moves.
                vx[a] += d if rng.random() < 0.5 else -d
                changed = {x: vx}
            elif kind < 0.4:
                # Points handed between two attributes of one row.
                vx[a] += d
                vx[c] -= d
                changed = {x: vx}
            else:
                y = pool[rng.randrange(len(pool))]
                if y == x or self.types[y] == self.types[x]:
                    continue
                vy = list(self.A[y])
                vx[a] += d
                vy[a] -= d
                if kind < 0.75:
                    # Two rows of a grade hand one attribute across and another back: their sums stay.
                    vx[c] -= d
                    vy[c] += d
                changed = {x: vx, y: vy}
            new = self.try_move(changed, cost, strict=False)
            if new is not None:
                cost = new
        return cost
