"""The closing pass: green on the committed tables and picture list, and a
fault naming the table, the row and the rule for each broken reference."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ART_LIST = os.path.join(HERE, "table_pictures.txt")
sys.path.insert(0, os.path.join(HERE, "generators"))
import tsvlib  # noqa: E402

TABLES = tsvlib.TABLES_DIR


def run(tables_dir, art_list, *extra):
    done = subprocess.run([sys.executable, os.path.join(HERE, "closing_pass.py"), tables_dir, "--art-list", art_list]
                          + list(extra), capture_output=True, text=True, timeout=120)
    return done.returncode, done.stdout


def scratch_tables(scratch):
    folder = os.path.join(scratch, "tables")
    os.makedirs(folder)
    for name in os.listdir(TABLES):
        if name.endswith(".tsv"):
            shutil.copy(os.path.join(TABLES, name), folder)
    return folder


def set_cell(folder, table, key, field, value):
    path = os.path.join(folder, table + ".tsv")
    fields, rows = tsvlib.read_table(path)
    row = next(r for r in rows if r[1] == key)
    row[fields.index(field)] = value
    tsvlib.write_table(path, fields, rows)


class ClosingPass(unittest.TestCase):
    def test_the_committed_tables_and_picture_list_pass(self):
        self.assertEqual(run(TABLES, ART_LIST), (0, ""))

    def test_each_broken_reference_is_named(self):
        cases = [
            ("Taskinfo", "100001", "rewardItem1", "100999", "Taskinfo 100001: rewardItem1 names a Items row"),
            ("Items", "100427", "itemUseValue", "209999", "Items 100427: a star card names players"),
            ("Items", "100159", "itemUseValue", "100160:1,100999:1", "Items 100159: a pack names items"),
            ("Create", "10001", "starId", "209999", "Create 10001: a creation choice's star is a player"),
            ("Formationstrengkezhi", "1000", "useCoin1", "100999", "Formationstrengkezhi 1000: a counter-study book"),
            ("Openpanl", "11001", "causeValue", "209999", "Openpanl 11001: a star prompt names a player"),
            ("Teshubuff", "30001", "teamid", "299", "Teshubuff 30001: a club buff's club has players"),
            ("Playernature", "200001", "guojiaid", "103", "Playernature: nation 103: players carry it"),
        ]
        for table, key, field, value, expect in cases:
            with self.subTest(table=table, field=field), tempfile.TemporaryDirectory() as scratch:
                folder = scratch_tables(scratch)
                set_cell(folder, table, key, field, value)
                code, out = run(folder, ART_LIST)
                self.assertEqual(code, 1, out)
                self.assertIn(expect, out)

    def test_a_new_picture_makes_the_list_stale_until_rewritten(self):
        with tempfile.TemporaryDirectory() as scratch:
            folder = scratch_tables(scratch)
            art = os.path.join(scratch, "pictures.txt")
            shutil.copy(ART_LIST, art)
            set_cell(folder, "Playernature", "200001", "pic", "123.png")
            set_cell(folder, "Playernature", "200001", "pic2", "123.png")
            code, out = run(folder, art)
            self.assertEqual(code, 1)
            self.assertIn("picture list: stale", out)
            self.assertEqual(run(folder, art, "--write"), (0, ""))
            with open(art, encoding="utf-8") as src:
                self.assertIn("picture assets/playerImg/123.png 100 100\n", src.read())

    def test_every_listed_picture_must_be_in_the_placeholder_art_names(self):
        with tempfile.TemporaryDirectory() as scratch:
            names = os.path.join(scratch, "names.txt")
            with open(ART_LIST, encoding="utf-8") as src:
                lines = [l for l in src.read().splitlines() if l.startswith("picture ")]
            kept = [l for l in lines if "guoqi/walunda.jpg" not in l]
            kept = [l.replace("assets/task/icon/1.png", "assets/task/icon/{1..4}.png") for l in kept]
            with open(names, "w", encoding="utf-8") as out:
                out.write("\n".join(kept) + "\n")
            code, out = run(TABLES, ART_LIST, "--names", names)
            self.assertEqual(code, 1)
            self.assertEqual(out.splitlines(), ["%s: placeholder art: no picture assets/guoqi/walunda.jpg" % names])


if __name__ == "__main__":
    unittest.main()
