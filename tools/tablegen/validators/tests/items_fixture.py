"""Hand-broken copies of the committed tables for the validator tests: copy
the tables into a temporary folder, change the cells a test names, run a
validator on the folder and hand back its exit code and lines."""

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


class Fixture:
    def __init__(self, *tables):
        self.dir = tempfile.mkdtemp(prefix="items-fixture-")
        for table in tables:
            shutil.copy(os.path.join(TABLES, table + ".tsv"), self.dir)

    def close(self):
        shutil.rmtree(self.dir, ignore_errors=True)

    def edit(self, table, key, **cells):
        """Sets CELLS in the row of TABLE whose second field (the key) is KEY."""
        path = os.path.join(self.dir, table + ".tsv")
        fields, rows = tsvlib.read_table(path)
        hits = [row for row in rows if row[1] == str(key)]
        assert len(hits) == 1, "no single row %s in %s" % (key, table)
        for field, value in cells.items():
            hits[0][fields.index(field)] = str(value)
        tsvlib.write_table(path, fields, rows)

    def drop(self, table, key):
        path = os.path.join(self.dir, table + ".tsv")
        fields, rows = tsvlib.read_table(path)
        tsvlib.write_table(path, fields, [row for row in rows if row[1] != str(key)])

    def cell(self, table, key, field):
        fields, rows = tsvlib.read_table(os.path.join(self.dir, table + ".tsv"))
        return next(row for row in rows if row[1] == str(key))[fields.index(field)]

    def validate(self, table):
        done = subprocess.run([sys.executable, os.path.join(VALIDATORS, table + ".py"), self.dir],
                              capture_output=True, text=True, check=False)
        return done.returncode, done.stdout.splitlines()


class BrokenFixtureCase(unittest.TestCase):
    TABLE = None
    TABLES = ()

    def setUp(self):
        self.fixture = Fixture(*self.TABLES)

    def tearDown(self):
        self.fixture.close()

    def fresh(self):
        self.fixture.close()
        self.fixture = Fixture(*self.TABLES)

    def assertBroken(self, where, rule):
        code, lines = self.fixture.validate(self.TABLE)
        self.assertEqual(code, 1, lines)
        self.assertTrue(any(where in line and rule in line for line in lines),
                        "no line names %r with %r: %s" % (where, rule, lines))

    def assertCasesBreak(self, cases):
        for table, key, cells, where, rule in cases:
            with self.subTest(table=table, key=key, cells=cells):
                self.fresh()
                self.fixture.edit(table, key, **cells)
                self.assertBroken(where, rule)
