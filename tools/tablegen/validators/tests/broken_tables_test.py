"""Each validator, run on a copy of the committed tables with one row broken by
hand, exits 1 and names the row and the rule.
Run: python3 -m unittest discover -s tools/tablegen/validators/tests -p '*_test.py'"""

import os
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

NAMES = ["Formationstreng", "Formationstrengkezhi", "Tactics", "Leaguereword"]


def set_cells(changes):
    """A break that sets {field: text} in the row under KEY (the second column)."""
    def apply(fields, rows, key):
        for row in rows:
            if row[1] == key:
                for field, text in changes.items():
                    row[fields.index(field)] = text
                return rows
        raise KeyError(key)
    return apply


def drop_row(fields, rows, key):
    return [row for row in rows if row[1] != key]


def add_row(cells):
    return lambda fields, rows, key: rows + [cells]


# (table, key, break, lines the validator must print)
CASES = [
    ("Formationstreng", "170", set_cells({"useCoin2": "2250001"}),
     ["row 70 (key 170): useCoin2 is 2250001, the money curve gives 2250000",
      "formation 1: money of levels 1-100 sums to 700350001, not 700350000"]),
    ("Formationstreng", "3900", set_cells({"desc": "另一段描述的文字，和本阵型其他等级的描述并不相同。"}),
     ["formation 38: has 2 different descriptions"]),
    ("Formationstreng", "2150", drop_row,
     ["table: holds 3699 rows, not 3700", "key 2150: missing"]),
    ("Formationstreng", "128", set_cells({"useCoin3": "1050"}),
     ["useCoin3 is 1050, the energy curve gives 1000", "useCoin3 is 1050, the step-change row of level 28 gives 1000",
      "formation 1: energy of levels 1-100 sums to 381900, not 381850"]),
    ("Formationstrengkezhi", "24000", set_cells({"useCoin1": "100319"}),
     ["row 2223 (key 24000): useCoin1 is 100319, the book of formation 24 gives 100355"]),
    ("Formationstrengkezhi", "1027", set_cells({"useCoin3": "7250"}),
     ["row 28 (key 1027): useCoin3 is 7250, the energy-point schedule gives 7500"]),
    ("Formationstrengkezhi", "20000", add_row(["3738", "20000", "20", "0", "100220", "0", "0"]),
     ["holds 3738 rows, not 3737", "row 3738 (key 20000): key is not one of the table's keys"]),
    ("Formationstrengkezhi", "1100", set_cells({"useCoin2": "2500000000"}),
     ["row 101: useCoin2 '2500000000' is not a 32-bit int"]),
    ("Tactics", "505", set_cells({"defendadd": "52"}),
     ["row 250 (key 505): defendadd is 52, factor 60 x weight 35 / 40 gives 53"]),
    ("Tactics", "307", set_cells({"showwinodds": "5000"}),
     ["showwinodds is 5000, the chance table gives 4000",
      "showwinodds is equal to 100 x showprobability"]),
    ("Tactics", "960", set_cells({"needGold": "250000"}),
     ["row 549 (key 960): needGold is 250000, the study price gives 0"]),
    ("Leaguereword", "3024", set_cells({"item2count": "620000"}),
     ["row 72 (key 3024): item2count is 620000, the experience exception gives 622500"]),
    ("Leaguereword", "1004", set_cells({"item5": "-1", "item5name": "a", "item5count": "-1",
                                        "item6": "100314", "item6name": "万能球员卡", "item6count": "2"}),
     ["row 4 (key 1004): an empty extra slot stands before a filled one"]),
    ("Leaguereword", "1011", set_cells({"item7": "100044", "item7name": "10级能量包", "item7count": "1"}),
     ["row 11 (key 1011): slot 7 holds (100044, '10级能量包', 1), the extras of the top ranks give (-1, 'a', -1)"]),
    ("Leaguereword", "8020", set_cells({"item3count": "1500"}),
     ["row 188 (key 8020): item3count is 1500, the prestige band of the rank gives 1600"]),
]


class BrokenRowsCase:
    """The shared test of broken rows: a subclass (also a TestCase) names its
    tables (NAMES), the tables their validators read besides (COPIED) and its
    CASES of (table, key, break, expected lines)."""

    NAMES = []
    COPIED = []
    CASES = []

    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.folder)
        for name in self.NAMES + self.COPIED:
            shutil.copy(os.path.join(TABLES, name + ".tsv"), self.folder)

    def validate(self, name):
        script = os.path.join(VALIDATORS, name + ".py")
        done = subprocess.run([sys.executable, script, self.folder], capture_output=True, text=True, encoding="utf-8")
        return done.returncode, done.stdout

    def test_committed_tables_pass(self):
        for name in self.NAMES:
            with self.subTest(name):
                self.assertEqual(self.validate(name), (0, ""))

    def test_broken_row_is_named_with_its_rule(self):
        for name, key, breaking, lines in self.CASES:
            with self.subTest(table=name, key=key):
                path = os.path.join(self.folder, name + ".tsv")
                fields, rows = tsvlib.read_table(path)
                tsvlib.write_table(path, fields, breaking(fields, rows, key))
                code, out = self.validate(name)
                shutil.copy(os.path.join(TABLES, name + ".tsv"), self.folder)
                self.assertEqual(code, 1, out)
                for line in lines:
                    self.assertIn(line, out)


class BrokenTables(BrokenRowsCase, unittest.TestCase):
    NAMES = NAMES
    CASES = CASES

    def test_header_out_of_constructor_order_is_refused(self):
        path = os.path.join(self.folder, "Tactics.tsv")
        fields, rows = tsvlib.read_table(path)
        fields[9], fields[10] = fields[10], fields[9]
        tsvlib.write_table(path, fields, rows)
        code, out = self.validate("Tactics")
        self.assertEqual(code, 1)
        self.assertIn("Tactics: header: fields are", out)


if __name__ == "__main__":
    unittest.main()
