"""The player-table validator's person rules (names, pictures, profiles,
clubs, nations, level and prestige): each hand-broken cell is reported
naming the player and the rule, and the stated matrices hold on the
committed rows."""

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

FIELDS, ROWS = tsvlib.read_table(os.path.join(TABLES, "Playernature.tsv"))
BY_KEY = {int(r[1]): dict(zip(FIELDS, r)) for r in ROWS}


def first(pred):
    return next(k for k, r in sorted(BY_KEY.items()) if pred(k, r))


def fam(key):
    return key // 100000


CLUB_ROW = first(lambda k, r: r["julebuid"] == "201")
NATION_ROW = first(lambda k, r: r["guojiaid"] == "101")
FREE_ROW = first(lambda k, r: fam(k) == 2 and r["julebuid"] == "-1" and r["worth"] == "1")
PREMIUM = first(lambda k, r: fam(k) == 4 and k not in (400011, 400013, 400036, 400037, 400044, 400052, 400114))
GRADE5 = first(lambda k, r: r["worth"] == "5")

# (player, field, broken value, the rule the validator must name)
CASES = [
    (200133, "julebuid", "-1", "club id and text"),
    (CLUB_ROW, "julebuid", "202", "club id and text"),
    (FREE_ROW, "nowteam", BY_KEY[CLUB_ROW]["nowteam"], "club id and text"),
    (201000, "julebuid", "20000", "club id and text"),
    (400058, "julebuid", "20000", "club id and text"),
    (NATION_ROW, "location", "索拉尼亚", "flag follows the nation text"),
    (NATION_ROW, "guojiaid", "110", "nation id follows the nation text"),
    (300001, "nationalityicon", "jingang.jpg", "family-3 nation"),
    (PREMIUM, "name", BY_KEY[PREMIUM]["name"][len("Rallow"):] + "伦", "name characters"),
    (FREE_ROW, "name", "Rallow卡伦", "name characters"),
    (FREE_ROW, "name", "卡伦2", "name characters"),
    (FREE_ROW, "name", "卡·伦·多", "name characters"),
    (PREMIUM, "name", "Rallow卡伦多", "premium name"),
    (FREE_ROW, "birth", "1985-02-29", "birth date"),
    (FREE_ROW, "birth", "1990-01-01", "placeholder profile"),
    (GRADE5, "height", "181", "placeholder profile"),
    (200005, "level", "75", "level along the declaration order"),
    (200960, "level", "35", "level along the declaration order"),
]


def run_validator(tables_dir, *extra):
    done = subprocess.run([sys.executable, os.path.join(VALIDATORS, "Playernature.py"), tables_dir] + list(extra),
                          capture_output=True, text=True, timeout=300)
    return done.returncode, done.stdout


class BrokenPersonCellsFail(unittest.TestCase):
    def test_each_broken_cell_is_reported_by_player_and_rule(self):
        for key, field, value, rule in CASES:
            with self.subTest(key=key, field=field, value=value), tempfile.TemporaryDirectory() as scratch:
                for name in ("Playernature.tsv", "Teshubuff.tsv"):
                    shutil.copy(os.path.join(TABLES, name), scratch)
                rows = [list(r) for r in ROWS]
                row = next(r for r in rows if r[1] == str(key))
                row[FIELDS.index(field)] = value
                tsvlib.write_table(os.path.join(scratch, "Playernature.tsv"), FIELDS, rows)
                code, out = run_validator(scratch)
                self.assertEqual(code, 1, out)
                self.assertRegex(out, "(?m)^player %d: %s:" % (key, re.escape(rule)), out)

    def test_a_club_id_without_special_buffs_is_named(self):
        with tempfile.TemporaryDirectory() as scratch:
            shutil.copy(os.path.join(TABLES, "Playernature.tsv"), scratch)
            fields, rows = tsvlib.read_table(os.path.join(TABLES, "Teshubuff.tsv"))
            rows = [r for r in rows if r[1] not in ("30005", "20004")]
            tsvlib.write_table(os.path.join(scratch, "Teshubuff.tsv"), fields, rows)
            code, out = run_validator(scratch)
            self.assertEqual(code, 1)
            self.assertIn("club 205: special buffs: special-buff rows of show ids ['3'], needs ['2', '3']", out)
            self.assertIn("nation 104: special buffs: player rows carry it, no special-buff row answers to it", out)


class StatedMatricesHold(unittest.TestCase):
    def test_the_report_prints_the_club_and_nation_matrices_as_stated(self):
        code, out = run_validator(TABLES, "--report")
        self.assertEqual(code, 0, out)
        self.assertIn("stat:   212:  6  4 11  9  30", out)
        self.assertIn("stat:   110:   3 163 116  67  54  15  14  13  14  459", out)
        self.assertIn("stat:   other club ids: {-1: 578, 220: 218, 20000: 58}", out)
        self.assertIn("stat: name lengths: family 1 and 2 rows by name length: "
                      "{1: 1, 2: 160, 3: 373, 4: 289, 5: 147, 6: 115, 7: 49, 8: 7, 9: 2}\n", out)
        self.assertIn("stat: picture sharing: pictures by rows sharing them: {1: 963, 2: 105, 3: 26, 4: 6}\n", out)

    def test_versions_of_one_person_share_nation_and_picture(self):
        groups = {}
        for k, r in BY_KEY.items():
            if r["zuid"] != "-1" and fam(k) != 3 and k != 202068:
                groups.setdefault(r["zuid"], []).append(r)
        for z, rs in groups.items():
            self.assertEqual(len({r["guojiaid"] for r in rs}), 1, z)
        self.assertNotEqual(BY_KEY[202068]["guojiaid"], BY_KEY[202034]["guojiaid"])
        self.assertEqual(BY_KEY[200764]["pic"], BY_KEY[202069]["pic"])
        self.assertEqual(BY_KEY[200764]["name"], BY_KEY[202069]["name"])


if __name__ == "__main__":
    unittest.main()
