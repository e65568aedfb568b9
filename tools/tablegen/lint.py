"""Checks the table files against their records: the header is the record's
field list, every row has as many cells, every cell has its field's type
(integers in the 32-bit range, written without a sign or leading zeros the
game would not print; finite reals), the row number runs 1, 2, 3 ... (0, 1, 2
... in the indexed star table) and keys are unique.

    python3 lint.py TABLES_DIR [--counts]

prints one line per fault and exits 1 when there is any. --counts also checks
each present table's row count against the game's."""

import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "generators"))
import schema  # noqa: E402
import tsvlib  # noqa: E402

_INT = re.compile(r"^(0|-?[1-9][0-9]*)$")
_REAL = re.compile(r"^-?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][-+]?[0-9]+)?$")
INT_MIN, INT_MAX = -(2 ** 31), 2 ** 31 - 1


def cell_fault(kind, text):
    """Why TEXT is no value of KIND, or None."""
    if kind == "int":
        if not _INT.match(text):
            return "not an integer: %r" % text
        if not INT_MIN <= int(text) <= INT_MAX:
            return "outside the 32-bit range: %s" % text
    elif kind == "real":
        if not _REAL.match(text):
            return "not a number: %r" % text
        value = float(text)
        if value != value or value in (float("inf"), float("-inf")):
            return "not a finite number: %r" % text
    return None


def check_table(table, path, counts=False):
    """[fault text] for the file PATH of TABLE; the rows are returned too when readable."""
    faults = []
    try:
        header, rows = tsvlib.read_table(path)
    except (ValueError, UnicodeDecodeError) as error:
        return ["%s: %s" % (path, error)], None
    expected = schema.fields(table)
    names = [name for name, _ in expected]
    if header != names:
        return ["%s: header is %s, the record %s has %s" % (path, header, table, names)], None
    first = 0 if table in schema.INDEXED else 1
    seen = {}
    for index, row in enumerate(rows):
        line = index + 2
        for (name, kind), text in zip(expected, row):
            fault = cell_fault(kind, text)
            if fault:
                faults.append("%s:%d: field %s %s" % (path, line, name, fault))
        if faults and faults[-1].startswith("%s:%d:" % (path, line)):
            continue
        if int(row[0]) != index + first:
            faults.append("%s:%d: row number %s, expected %d" % (path, line, row[0], index + first))
        key = row[1]
        if key in seen:
            faults.append("%s:%d: key %s repeats the key of line %d" % (path, line, key, seen[key]))
        seen[key] = line
        if table in schema.INDEXED and int(key) != index:
            faults.append("%s:%d: index key %s, expected %d" % (path, line, key, index))
    if counts and len(rows) != schema.ROW_COUNTS[table]:
        faults.append("%s: %d rows, the table has %d" % (path, len(rows), schema.ROW_COUNTS[table]))
    return faults, (rows if not faults else None)


def table_files(tables_dir):
    """{table: path} of the table files present, and [fault] for files that name no table."""
    present, faults = {}, []
    for name in sorted(os.listdir(tables_dir)):
        if not name.endswith(".tsv"):
            continue
        table = name[:-4]
        if table not in schema.TABLES:
            faults.append("%s: no record is named %s" % (os.path.join(tables_dir, name), table))
            continue
        present[table] = os.path.join(tables_dir, name)
    return present, faults


def lint(tables_dir, counts=False):
    present, faults = table_files(tables_dir)
    for table, path in present.items():
        faults += check_table(table, path, counts)[0]
    return faults


def main(argv):
    args = [a for a in argv[1:] if not a.startswith("--")]
    if len(args) != 1:
        print("usage: lint.py TABLES_DIR [--counts]", file=sys.stderr)
        return 2
    faults = lint(args[0], "--counts" in argv)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
