"""The player-table and premium-card validators: green on the committed rows,
red (naming the player and the rule) on hand-broken copies, and the values
the game's design names for particular players found in the rows."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
VALIDATORS = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(os.path.dirname(VALIDATORS), "generators"))
import tsvlib  # noqa: E402

TABLES = tsvlib.TABLES_DIR

TABLE_FILES = ("Playernature.tsv", "Convertplayer.tsv")


def run_validator(name, tables_dir):
    done = subprocess.run([sys.executable, os.path.join(VALIDATORS, name + ".py"), tables_dir],
                          capture_output=True, text=True, timeout=300)
    return done.returncode, done.stdout


def copy_tables(scratch):
    for name in TABLE_FILES:
        shutil.copy(os.path.join(TABLES, name), scratch)


def load(name):
    fields, rows = tsvlib.read_table(os.path.join(TABLES, name))
    return {row[1]: dict(zip(fields, row)) for row in rows}, rows


class CommittedRowsPass(unittest.TestCase):
    def test_both_validators_accept_the_committed_tables(self):
        for name in ("Playernature", "Convertplayer"):
            code, out = run_validator(name, TABLES)
            self.assertEqual((code, out), (0, ""), name)


class HandBrokenRowsFail(unittest.TestCase):
    def test_each_broken_cell_is_reported_by_player_and_rule(self):
        _, cases = tsvlib.read_table(os.path.join(HERE, "fixtures", "players_broken.tsv"))
        for table, key, field, value, expect in cases:
            with self.subTest(table=table, key=key, field=field), tempfile.TemporaryDirectory() as scratch:
                copy_tables(scratch)
                path = os.path.join(scratch, table + ".tsv")
                fields, rows = tsvlib.read_table(path)
                row = next(r for r in rows if r[1] == key)
                row[fields.index(field)] = value
                tsvlib.write_table(path, fields, rows)
                code, out = run_validator(table, scratch)
                self.assertEqual(code, 1, out)
                self.assertRegex(out, "(?m)^" + re.escape(expect) + ":", out)

    def test_a_missing_card_row_is_named(self):
        with tempfile.TemporaryDirectory() as scratch:
            copy_tables(scratch)
            path = os.path.join(scratch, "Convertplayer.tsv")
            fields, rows = tsvlib.read_table(path)
            rows = [r for r in rows if r[1] != "400050"]
            for n, r in enumerate(rows, start=1):
                r[0] = str(n)
            tsvlib.write_table(path, fields, rows)
            code, out = run_validator("Convertplayer", scratch)
            self.assertEqual(code, 1)
            self.assertIn("card 400050: one card per premium version: no exchange row", out)
            self.assertIn("table: row count: rows is 118, stated 119", out)


LEVEL_FIELDS = ["STlv", "AMRlv", "AMLlv", "AMClv", "MRlv", "MLlv", "MClv", "DMClv",
                "WBRlv", "WBLlv", "DRlv", "DLlv", "DClv", "GKlv"]


def free_grade1_row(rows, fields, single=None):
    """A family-2 grade-1 row in no version group with AMR at base, and either
    a secondary 9 or (SINGLE) its one site above base at that site index."""
    at = {f: fields.index(f) for f in ["playerid", "worth", "zuid", "createplayer"] + LEVEL_FIELDS}
    for r in rows:
        lv = [int(r[at[f]]) for f in LEVEL_FIELDS]
        if not (r[at["playerid"]].startswith("2") and r[at["worth"]] == "1" and r[at["zuid"]] == "-1"
                and r[at["createplayer"]] == "0" and max(lv) == 10 and lv[1] == 1):
            continue
        above = [i for i, v in enumerate(lv) if v > 1]
        if (above == [single]) if single is not None else 9 in lv:
            return r, lv
    raise AssertionError("no free grade-1 row")


class StatedFiguresFail(unittest.TestCase):
    """Rows that keep every rule of their own but move a count over the whole
    table: the validator names the figure with what it found and what is stated."""

    def run_changed(self, table, change):
        with tempfile.TemporaryDirectory() as scratch:
            copy_tables(scratch)
            path = os.path.join(scratch, table + ".tsv")
            fields, rows = tsvlib.read_table(path)
            change(fields, rows)
            tsvlib.write_table(path, fields, rows)
            return run_validator(table, scratch)

    def test_committed_rows_meet_every_figure(self):
        done = subprocess.run([sys.executable, os.path.join(VALIDATORS, "Playernature.py"), TABLES, "--figures"],
                              capture_output=True, text=True, timeout=300)
        last = done.stdout.strip().splitlines()[-1]
        self.assertRegex(last, r"^(\d+) figures, \1 equal, 0 open, 0 differ$")
        self.assertNotIn("DIFFERS", done.stdout)

    def test_a_moved_level_is_named_by_the_counts_it_breaks(self):
        def lower_a_nine(fields, rows):
            row, lv = free_grade1_row(rows, fields)
            site = lv.index(9)
            row[fields.index(LEVEL_FIELDS[site])] = "7"

        def widen_a_striker(fields, rows):
            row, _ = free_grade1_row(rows, fields, single=0)
            row[fields.index("AMRlv")] = "5"

        def mirror_a_winger(fields, rows):
            at = {f: fields.index(f) for f in ("playerid", "worth", "zuid", "AMRlv", "AMLlv")}
            row = next(r for r in rows if r[at["playerid"]].startswith("2") and r[at["worth"]] == "1"
                       and r[at["zuid"]] == "-1" and r[at["AMRlv"]] in ("5", "7", "9") and r[at["AMLlv"]] == "1")
            row[at["AMRlv"]], row[at["AMLlv"]] = row[at["AMLlv"]], row[at["AMRlv"]]

        cases = [
            (mirror_a_winger, ["table: left and right: AMR/AML right higher is 124, stated 125",
                               "table: left and right: AMR/AML left higher is 155, stated 154",
                               "rows with a secondary level at AML is "]),
            (lower_a_nine, ["table: level cells: cells of level 9 is ", "table: level cells: cells of level 7 is ",
                            "table: level roles: family 2 grade 1 secondary cells of 9 is "]),
            (widen_a_striker, ["table: single-site rows: rows above base at one site only is 318, stated 319",
                               "table: single-site rows: of them at ST is 154, stated 155"]),
        ]
        for change, lines in cases:
            with self.subTest(change.__name__):
                code, out = self.run_changed("Playernature", change)
                self.assertEqual(code, 1, out)
                for line in lines:
                    self.assertIn(line, out)
                self.assertNotRegex(out, "(?m)^player ", out)

    def test_the_exchange_range_ends_are_figures(self):
        def raise_lowest_strength(fields, rows):
            at = fields.index("body")
            low = min(rows, key=lambda r: int(r[at]))
            low[at] = str(int(low[at]) + 1)

        code, out = self.run_changed("Convertplayer", raise_lowest_strength)
        self.assertEqual(code, 1, out)
        self.assertIn("table: attribute ranges: lowest body is 66, stated 65", out)

    def test_the_range_ends_of_each_grade_are_figures(self):
        def raise_lowest_grade1_attack(fields, rows):
            at, grade = fields.index("hit"), fields.index("worth")
            for r in rows:
                if r[grade] == "1" and r[at] == "4":
                    r[at] = "5"

        code, out = self.run_changed("Playernature", raise_lowest_grade1_attack)
        self.assertEqual(code, 1, out)
        self.assertRegex(out, r"table: attribute ranges by grade: grade 1 lowest hit is \d+, stated 4")

    def test_premium_ends_means_and_thresholds_are_figures(self):
        def premium_goalkeepers_strength(fields, rows):
            # Strength handed to speed in the premium goalkeepers: the sums stay, the strength end goes.
            at, to, kind = fields.index("body"), fields.index("speed"), fields.index("type")
            for r in rows:
                if r[1].startswith("4") and r[kind] == "1":
                    r[at], r[to] = str(int(r[at]) - 1), str(int(r[to]) + 1)

        def forwards_attack(fields, rows):
            at, kind = fields.index("hit"), fields.index("type")
            for r in rows:
                if r[kind] == "4" and r[at] != "10":
                    r[at] = str(int(r[at]) + 1)

        def grade6_defence(fields, rows):
            at, grade = fields.index("defend"), fields.index("worth")
            for r in rows:
                if r[grade] == "6":
                    r[at] = str(int(r[at]) + 1)

        def grade2_sums_lowered(fields, rows):
            # Grade 2 slides into grade 1's band: more rows on the wrong side of the best threshold.
            at, grade = fields.index("body"), fields.index("worth")
            for r in rows:
                if r[grade] == "2":
                    r[at] = str(int(r[at]) - 20)

        cases = [
            (grade2_sums_lowered, [r"table: sum thresholds: rows on the wrong side of the best sum between grades 1 "
                                   r"and 2 is \d+, stated 8"]),
            (premium_goalkeepers_strength, [r"table: premium ranges: group 1 highest body is 159, stated 160",
                                            r"table: premium ranges: group 1 lowest body is 69, stated 70",
                                            r"table: attribute means by grade: grade 7 mean speed is \S+, stated 119.4"]),
            (forwards_attack, [r"table: attribute means by group: group 4 mean hit is \S+, stated 107.2"]),
            (grade6_defence, [r"table: attribute means by grade: grade 6 mean defend is \S+, stated 93.2",
                              r"table: attribute means by group: group \d mean defend is \S+, stated "]),
        ]
        for change, lines in cases:
            with self.subTest(change.__name__):
                code, out = self.run_changed("Playernature", change)
                self.assertEqual(code, 1, out)
                for line in lines:
                    self.assertRegex(out, line)


def attr_sum(row):
    return sum(int(row[a]) for a in ("hit", "defend", "speed", "skill", "body"))


class NamedValuesHold(unittest.TestCase):
    """Values stated for particular players, typed here as the design gives them."""

    @classmethod
    def setUpClass(cls):
        cls.players, cls.rows = load("Playernature.tsv")
        cls.cards, _ = load("Convertplayer.tsv")

    def test_prices(self):
        cases = [  # key, gameprice, RMBprice, stopprice (None: not stated)
            ("200001", 143000000, 2860, 23200000), ("100008", 545000, 11, None), ("100009", 4800000, None, 440000),
            ("201014", 116250000, 2325, 30000000), ("201020", 131500000, 2630, 30000000),
            ("200568", 8625000, 173, None), ("200644", 7425000, 149, None), ("200307", 11375000, 228, None),
            ("200808", 3420000, 68, None), ("200137", 63000000, 1060, None), ("200131", 25750000, 315, None),
            ("300008", 36113000, 1490, 24076000), ("300012", 85500000, 1710, 57000000),
            ("200931", 4390000, None, 4000000), ("200549", 5750000, None, 200000), ("202001", 500000000, 5000, 50000000),
            ("400001", 1000000000, 200000, 100000000), ("400120", 1000000000, 200000, 100000000),
            ("200304", None, None, 16875000), ("201087", None, None, 4750000), ("200245", None, None, 2300000),
        ]
        for key, gp, rmb, sp in cases:
            row = self.players[key]
            for field, want in (("gameprice", gp), ("RMBprice", rmb), ("stopprice", sp)):
                if want is not None:
                    self.assertEqual(int(row[field]), want, "%s %s" % (key, field))

    def test_attribute_sums_and_maxima(self):
        sums = {"201014": 465, "201020": 526, "400035": 668, "400057": 668, "200885": 175, "300008": 176,
                "200315": 275, "200933": 328, "200210": 453, "200157": 387, "200830": 342, "200814": 344}
        for key, want in sums.items():
            self.assertEqual(attr_sum(self.players[key]), want, key)
        maxima = {"hit": ("400064", 235), "defend": ("400005", 294), "speed": ("400074", 193),
                  "skill": ("400070", 215), "body": ("400069", 214)}
        for field, (key, top) in maxima.items():
            self.assertEqual(int(self.players[key][field]), top)
            self.assertEqual(max(int(r[field]) for r in self.players.values()), top)
        self.assertEqual([int(self.players["400096"][a]) for a in ("hit", "defend", "speed", "skill", "body")],
                         [114, 72, 120, 175, 146])
        self.assertEqual(int(self.players["400117"]["defend"]), 121)
        self.assertEqual((int(self.players["400108"]["defend"]), int(self.cards["400108"]["defend"])), (95, 94))
        self.assertEqual(int(self.players["200111"]["defend"]), 194)

    def test_position_levels(self):
        site_fields = ["STlv", "AMRlv", "AMLlv", "AMClv", "MRlv", "MLlv", "MClv", "DMClv",
                       "WBRlv", "WBLlv", "DRlv", "DLlv", "DClv", "GKlv"]
        lv = lambda key: [int(self.players[key][f]) for f in site_fields]  # noqa: E731
        self.assertEqual(lv("400104"), [3, 10, 10, 20, 10, 10, 20, 33, 3, 3, 3, 3, 3, 3])
        self.assertEqual((lv("200344")[6], lv("200344")[7], max(lv("200344"))), (12, 12, 12))
        for key in ("300001", "300013"):
            self.assertEqual(lv(key), [10] * 14)
        stars = {"200139": 1, "200176": 1, "200247": 2, "200147": 3, "200134": 4, "200141": 5, "200143": 6,
                 "200160": 7, "200142": 7, "200117": 8, "200287": 11, "200233": 12, "200154": 13, "200162": 13,
                 "200111": 14}
        for key, site in stars.items():
            self.assertEqual((lv(key)[site - 1], max(lv(key))), (12, 12), key)
        self.assertEqual(lv("400011")[7], 9)
        for key, site, level in (("400071", 5, 3), ("400074", 11, 3), ("400109", 5, 10)):
            self.assertEqual((int(self.cards[key]["position"]), lv(key)[site - 1]), (site, level), key)

    def test_keys_and_serial_numbers(self):
        by_id = {int(r[0]): r[1] for r in self.rows}
        for serial, key in ((1, "200001"), (871, "100009"), (895, "300001"), (908, "400001"), (1206, "400120"),
                            (1275, "400118"), (111, "200111"), (1124, "202080"), (1127, "202081"), (1140, "202082")):
            self.assertEqual(by_id[serial], key)
        for key in ("400119", "100012", "300014", "202083", "200871", "200974", "201088", "200000"):
            self.assertNotIn(key, self.players)
        self.assertNotIn("400119", self.cards)
        self.assertEqual(self.cards["400120"]["commonPlayerId"], "58")


if __name__ == "__main__":
    unittest.main()
