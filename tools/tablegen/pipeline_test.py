"""Tests of the table pipeline's tools: the linter, the code generator and
the runner that re-runs the generators."""

import os
import shutil
import subprocess
import sys
import tempfile
import textwrap
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import check_tables  # noqa: E402
import lint  # noqa: E402
import tablegen  # noqa: E402

TSVLIB = os.path.join(HERE, "generators", "tsvlib.py")

LIGHT_GENERATOR = textwrap.dedent("""\
    import os, sys
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import tsvlib
    tsvlib.write_table(tsvlib.output_path("Light.tsv"), ["id", "id2", "light"], [[1, 1, 25], [2, 2, 50]])
    """)

LIGHT_VALIDATOR = textwrap.dedent("""\
    import os, sys
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "generators"))
    import tsvlib
    fields, rows = tsvlib.read_table(os.path.join(sys.argv[1], "Light.tsv"))
    bad = [r for r in rows if int(r[2]) % 25]
    for r in bad:
        print("row %s: light is not a multiple of 25" % r[0])
    sys.exit(1 if bad else 0)
    """)


class TablesDir:
    """A scratch folder that holds both the light table and its generator and
    validator (as generators/ and validators/)."""

    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="tables-test-")
        os.makedirs(os.path.join(self.root, "generators"))
        os.makedirs(os.path.join(self.root, "validators"))
        shutil.copy(TSVLIB, os.path.join(self.root, "generators"))
        self.write("generators/Light.py", LIGHT_GENERATOR)
        self.write("validators/Light.py", LIGHT_VALIDATOR)
        self.generate()

    def generate(self):
        subprocess.run([sys.executable, os.path.join(self.root, "generators", "Light.py"),
                        os.path.join(self.root, "Light.tsv")], check=True)

    def check(self):
        return check_tables.check(self.root, self.root)

    def write(self, name, text):
        with open(os.path.join(self.root, name), "w", encoding="utf-8", newline="\n") as out:
            out.write(text)

    def read(self, name):
        with open(os.path.join(self.root, name), encoding="utf-8") as src:
            return src.read()

    def close(self):
        shutil.rmtree(self.root)


class RunnerTest(unittest.TestCase):
    def setUp(self):
        self.tables = TablesDir()
        self.addCleanup(self.tables.close)

    def test_passes_when_the_committed_rows_are_the_generators(self):
        faults, generators, validators = self.tables.check()
        self.assertEqual(faults, [])
        self.assertEqual((generators, validators), (1, 1))

    def test_fails_on_a_changed_row(self):
        self.tables.write("Light.tsv", self.tables.read("Light.tsv").replace("2\t2\t50", "2\t2\t75"))
        faults, _, _ = self.tables.check()
        self.assertTrue(any("Light: the generator's rows differ" in f and "line 3" in f for f in faults), faults)

    def test_fails_when_a_validator_reports(self):
        self.tables.write("generators/Light.py", LIGHT_GENERATOR.replace("25]", "26]"))
        self.tables.generate()
        faults, _, _ = self.tables.check()
        self.assertTrue(any("Light: validator reports" in f and "row 1" in f for f in faults), faults)

    def test_fails_when_a_generator_breaks_or_has_no_validator(self):
        os.remove(os.path.join(self.tables.root, "validators", "Light.py"))
        self.tables.write("generators/Light.py", "raise SystemExit(3)\n")
        faults, _, _ = self.tables.check()
        self.assertTrue(any("generator failed (3)" in f for f in faults), faults)
        self.assertTrue(any("has no validator" in f for f in faults), faults)

    def test_helper_modules_beside_the_generators_are_not_run(self):
        self.tables.write("generators/names.py", "raise SystemExit(1)\n")
        faults, generators, _ = self.tables.check()
        self.assertEqual((faults, generators), ([], 1))


class LintTest(unittest.TestCase):
    def setUp(self):
        self.tables = TablesDir()
        self.addCleanup(self.tables.close)

    def lint_light(self, body, counts=False):
        self.tables.write("Light.tsv", "id\tid2\tlight\n" + body)
        return lint.lint(self.tables.root, counts)

    def test_accepts_the_rows_as_the_game_writes_them(self):
        self.assertEqual(self.lint_light("1\t1\t25\n2\t2\t-1\n", counts=True), [])

    def test_names_each_fault_with_its_line(self):
        cases = [
            ("1\t1\n", "2 cells, header has 3"),
            ("1\t1\tx\n", "field light not an integer"),
            ("1\t1\t07\n", "field light not an integer"),
            ("1\t1\t2147483648\n", "outside the 32-bit range"),
            ("1\t1\t25\n2\t1\t50\n", ":3: key 1 repeats the key of line 2"),
            ("2\t1\t25\n", "row number 2, expected 1"),
        ]
        for body, fault in cases:
            with self.subTest(body=body):
                faults = self.lint_light(body)
                self.assertTrue(any(fault in f for f in faults), faults)

    def test_checks_the_header_and_the_row_count(self):
        self.tables.write("Light.tsv", "id\tlight\tid2\n1\t25\t1\n")
        self.assertIn("header is", lint.lint(self.tables.root)[0])
        self.assertIn("1 rows, the table has 2", self.lint_light("1\t1\t25\n", counts=True)[0])

    def test_rejects_a_file_that_names_no_record(self):
        self.tables.write("Lights.tsv", "id\n")
        self.assertIn("no record is named Lights", lint.lint(self.tables.root)[0])

    def test_reals_must_be_finite_numbers(self):
        self.assertIsNone(lint.cell_fault("real", "0.005"))
        for text in ("nan", "inf", "1e999", "", "0.5.1"):
            with self.subTest(text=text):
                self.assertIsNotNone(lint.cell_fault("real", text))


class GeneratorTest(unittest.TestCase):
    def test_text_becomes_an_escaped_literal(self):
        self.assertEqual(tablegen.cpp_value("text", 'a"b\\c\td\n前'), '"a\\"b\\\\c\\011d\\012前"sv')
        self.assertEqual(tablegen.cpp_value("int", "-2147483648"), "(-2147483647 - 1)")
        self.assertEqual(tablegen.cpp_value("real", "0.1"), "0.1")

    def test_a_faulty_table_stops_generation(self):
        tables = TablesDir()
        self.addCleanup(tables.close)
        tables.write("Light.tsv", "id\tid2\tlight\n1\t1\tlots\n")
        out = tempfile.mkdtemp(prefix="tablegen-out-")
        self.addCleanup(shutil.rmtree, out)
        faults = tablegen.generate(tables.root, out)
        self.assertTrue(faults and "not an integer" in faults[0], faults)
        self.assertFalse(os.path.exists(os.path.join(out, "data")))


if __name__ == "__main__":
    unittest.main()
