"""Shared plumbing of the player-table validators: loading the pins and the
tables, and collecting broken rules in three tiers (hard rules and stated
counts fail; statistics are only reported)."""

import json
import os
import sys

_HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(_HERE, "..", "generators"))
import tsvlib  # noqa: E402

PINS_PATH = os.path.join(_HERE, "..", "pins", "Playernature_pins.json")

TEXT_FIELDS = {"name", "pic", "pic1", "pic2", "nowteam", "birth", "location", "nationalityicon",
               "playerName", "playerImg"}
SITE_FIELDS = ["STlv", "AMRlv", "AMLlv", "AMClv", "MRlv", "MLlv", "MClv", "DMClv",
               "WBRlv", "WBLlv", "DRlv", "DLlv", "DClv", "GKlv"]
ATTRS = ["hit", "defend", "speed", "skill", "body"]
# Position group -> its line of site ids.
GROUP_SITES = {1: {14}, 2: {9, 10, 11, 12, 13}, 3: {2, 3, 4, 5, 6, 7, 8}, 4: {1}}
MIDFIELD = GROUP_SITES[3]


def load_pins():
    with open(PINS_PATH, encoding="utf-8") as src:
        return json.load(src)


def round_half_up(value):
    """Nearest whole number, exact halves upward; VALUE is a float product of
    two short decimals, so a hair of tolerance keeps 94.5 a half."""
    floor = int(value // 1)
    frac = value - floor
    return floor + 1 if frac >= 0.5 - 1e-9 else floor


def floor_product(value):
    return int((value + 1e-9) // 1)


class Report:
    """Broken rules in the order found; statistics on the side."""

    def __init__(self, open_figures=()):
        self.broken = []
        self.stats = []
        self.figures = []
        self.open_figures = set(open_figures)

    def fail(self, who, rule, detail):
        self.broken.append("%s: %s: %s" % (who, rule, detail))

    def count(self, rule, what, got, want):
        """A figure the rows must meet; every one is listed by --figures."""
        is_open = rule in self.open_figures
        self.figures.append((rule, what, want, got, is_open))
        if got != want and not is_open:
            self.broken.append("table: %s: %s is %s, stated %s" % (rule, what, got, want))

    def stat(self, text):
        self.stats.append(text)


def load_rows(path, fields):
    """The table's rows as dicts, integers converted where the cell is one."""
    got_fields, cells = tsvlib.read_table(path)
    rows = []
    for line in cells:
        row = {}
        for name, cell in zip(got_fields, line):
            if name in TEXT_FIELDS:
                row[name] = cell
            else:
                try:
                    row[name] = int(cell)
                except ValueError:
                    row[name] = cell
        rows.append(row)
    return got_fields, rows


def levels(row):
    return [row[f] for f in SITE_FIELDS]


def main(check, table_name):
    """Command line of a validator: TABLES_DIR [--report] [--figures]."""
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    if len(args) != 1:
        sys.stderr.write("usage: %s TABLES_DIR [--report] [--figures]\n" % sys.argv[0])
        return 2
    report = Report(load_pins().get("open_figures", ()))
    try:
        check(args[0], report)
    except (OSError, ValueError) as err:
        report.fail(table_name, "table file", str(err))
    except (KeyError, TypeError, StopIteration, IndexError) as err:
        # Rows too far off the rules for the checks to go on.
        report.fail(table_name, "rows unreadable by the rules", "%s: %s" % (type(err).__name__, err))
    for line in report.broken:
        print(line)
    if "--report" in sys.argv[1:]:
        for line in report.stats:
            print("stat: " + line)
    if "--figures" in sys.argv[1:]:
        print_figures(report.figures)
    return 1 if report.broken else 0


def print_figures(figures):
    """The table of every stated figure against what the rows hold."""
    rows = [("figure", "stated", "found", "")]
    for rule, what, want, got, is_open in figures:
        mark = "equal" if got == want else "open" if is_open else "DIFFERS"
        rows.append(("%s: %s" % (rule, what), str(want), str(got), mark))
    width = min(max(len(r[0]) for r in rows), 72)
    for name, want, got, mark in rows:
        if len(want) > 12 or len(got) > 12:
            print("%s | %s\n%s | %s | %s" % (name.ljust(width), want, " " * width, got, mark))
        else:
            print("%s | %12s | %12s | %s" % (name.ljust(width), want, got, mark))
    met = sum(1 for f in figures if f[3] == f[2])
    print("%d figures, %d equal, %d open, %d differ" % (
        len(figures), met, sum(1 for f in figures if f[3] != f[2] and f[4]),
        sum(1 for f in figures if f[3] != f[2] and not f[4])))
