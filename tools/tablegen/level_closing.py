"""The closing search of the player catalogue's position levels:
python3 level_closing.py [SECONDS].

The generator's repair pass meets every count over the whole table, but a
few site figures (how often a site is a top or a secondary site in a
position group) can only be met by a dozen or more rows changing together,
and a walk of single moves never gets there. This tool runs the generator
without its closing rows, lists every change of one person's levels that
keeps the rules of a row (one level set to another, two levels swapped, two
levels set where one sits at a site whose figure is off), and asks an
integer program for the fewest changes that bring every figure into its
band. The rows it picks go to pins/Playernature_closing.json, which the
generator applies after its repair pass; the generator itself stays on the
standard library.

Needs the CBC solver (Debian package coinor-cbc). Run it again whenever the
generator's rows before the closing change: the generator refuses closing
rows that no longer keep the rules."""

import json
import os
import random
import subprocess
import sys
import tempfile
from collections import Counter

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "generators"))
import players_levels  # noqa: E402
import players_rules  # noqa: E402

ABOUT = ("Position levels of the rows the closing search changes after the generator's repair pass, "
         "so that the site figures by position group hold with every other figure. Written by "
         "tools/tablegen/level_closing.py; read by the player-table generator.")


def repaired_state():
    """The repair pass's object and levels, before any closing row."""
    got = {}
    players_rules.load_closing = lambda: {}

    def capture(self, repair, L):
        got["repair"], got["levels"] = repair, {k: list(v) for k, v in L.items()}
    players_rules.Builder.close_levels = capture
    players_rules.Builder().build()
    return got["repair"], got["levels"]


def figures(repair, L):
    fig = players_levels.Figures(repair.targets)
    for k in repair.keys:
        fig.add(features(repair, k, L), 1)
    for k in L:
        if players_levels.fam(k) == 3:
            fig.add([("cell", v) for v in L[k]], 1)
    return fig


def features(repair, k, rows):
    return repair.features(k, rows[k], rows[repair.base_of[k]] if players_levels.fam(k) == 4 else None)


def off_sites(repair, fig):
    """Position group -> the sites whose figures are outside their bands."""
    out = {}
    for key, (lo, hi, _) in repair.targets.items():
        if key[0] in ("gtop", "gsec") and not lo <= fig.count.get(key, 0) <= hi:
            out.setdefault(key[1], set()).add(key[2])
    return out


def candidates(repair, k, L, hot):
    base, top, allowed, _ = repair.role(k)
    lv = L[k]
    values = sorted({base, top} | set(allowed))
    out = set()
    for i in range(13):
        for v in values:
            if v != lv[i]:
                n = list(lv)
                n[i] = v
                out.add(tuple(n))
        for j in range(i + 1, 13):
            if lv[i] != lv[j]:
                n = list(lv)
                n[i], n[j] = n[j], n[i]
                out.add(tuple(n))
    for i in hot:
        for v in values:
            if v == lv[i]:
                continue
            for j in range(13):
                for w in values:
                    if j != i and w != lv[j]:
                        n = list(lv)
                        n[i], n[j] = v, w
                        out.add(tuple(n))
    return sorted(out)


def changes(repair, L, fig):
    """Every rule-keeping change of one person: (unit, new rows, figure deltas)."""
    hot = off_sites(repair, fig)
    out = []
    for unit in repair.units(L):
        if set(unit) & (repair.kept | repair.leave):
            continue
        k = unit[0]
        old = Counter()
        for r in unit:
            old.update(features(repair, r, L))
        seen = set()
        for n in candidates(repair, k, L, hot.get(repair.types[k], ())):
            new = repair.derive(unit, list(n), L)
            view = repair.unit_rows(unit, new, L)
            if not repair.unit_valid(unit, view):
                continue
            sig = tuple(tuple(new[r]) for r in sorted(new))
            if sig in seen:
                continue
            seen.add(sig)
            delta = Counter()
            for r in unit:
                delta.update(features(repair, r, view))
            delta.subtract(old)
            d = {key: c for key, c in delta.items() if c and key in repair.targets}
            if d:
                out.append((k, new, d))
    return out


def write_program(path, repair, fig, moves):
    terms = {}
    for j, (_, _, d) in enumerate(moves):
        for key, c in d.items():
            terms.setdefault(key, []).append((j, c))
    lines = ["Minimize", " changes: " + " + ".join("x%d" % j for j in range(len(moves))), "Subject To"]
    for n, (key, ts) in enumerate(sorted(terms.items(), key=repr)):
        lo, hi, _ = repair.targets[key]
        now = fig.count.get(key, 0)
        expr = " ".join("%s %d x%d" % ("+" if c > 0 else "-", abs(c), j) for j, c in ts)
        if lo == hi:
            lines.append(" f%d: %s = %d" % (n, expr, lo - now))
        else:
            lines.append(" lo%d: %s >= %d" % (n, expr, lo - now))
            lines.append(" hi%d: %s <= %d" % (n, expr, hi - now))
    per_row = {}
    for j, (k, _, _) in enumerate(moves):
        per_row.setdefault(k, []).append(j)
    for n, (_, js) in enumerate(sorted(per_row.items())):
        if len(js) > 1:
            lines.append(" one%d: %s <= 1" % (n, " + ".join("x%d" % j for j in js)))
    lines.append("Binary")
    lines.extend(" x%d" % j for j in range(len(moves)))
    lines.append("End")
    with open(path, "w") as out:
        out.write("\n".join(lines) + "\n")


def solve(moves, repair, fig, seconds):
    with tempfile.TemporaryDirectory() as tmp:
        lp, sol = os.path.join(tmp, "closing.lp"), os.path.join(tmp, "closing.sol")
        write_program(lp, repair, fig, moves)
        subprocess.run(["cbc", lp, "sec", str(seconds), "solve", "solu", sol], check=True,
                       stdout=sys.stderr)
        with open(sol) as src:
            head = src.readline()
            # Stopped on time with no integer solution, infeasible: the values are not a choice.
            if not head.startswith(("Optimal", "Stopped on time - objective value")):
                raise SystemExit("level_closing: no set of changes found (%s); try more seconds" % head.strip())
            picked = []
            for line in src:
                parts = line.split()
                if len(parts) >= 3 and parts[1].startswith("x") and round(float(parts[2])) == 1:
                    picked.append(int(parts[1][1:]))
    return picked


def main(argv):
    seconds = int(argv[1]) if len(argv) > 1 else 2400
    repair, L = repaired_state()
    repair.rng = random.Random(players_rules.SEED + 12)
    fig = figures(repair, L)
    rows = {}
    if fig.total():
        moves = changes(repair, L, fig)
        print("level_closing: %d figures off, %d changes to choose from" % (
            sum(1 for key, (lo, hi, _) in repair.targets.items() if not lo <= fig.count.get(key, 0) <= hi),
            len(moves)), file=sys.stderr)
        for j in solve(moves, repair, fig, seconds):
            rows.update(moves[j][1])
        closed = dict(L)
        closed.update(rows)
        left = figures(repair, closed).total()
        if left:
            raise SystemExit("level_closing: the chosen changes leave a distance of %d; nothing written" % left)
    with open(players_rules.CLOSING, "w", encoding="utf-8") as out:
        json.dump({"about": ABOUT, "rows": {str(k): rows[k] for k in sorted(rows)}}, out, indent=1)
        out.write("\n")
    print("level_closing: %d rows written to %s" % (len(rows), players_rules.CLOSING), file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
