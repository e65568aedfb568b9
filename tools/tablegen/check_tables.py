"""The tables' own test: re-runs every committed generator into a temporary
folder and fails on any byte of difference from the committed table file,
runs every validator, and lints every table file (with row counts).

    python3 check_tables.py TABLES_DIR [--scripts DIR]

TABLES_DIR holds the table files; DIR (by default the folder of this file)
holds generators/ and validators/. A generator is generators/<Table>.py for
a table of schema.py; other Python files there are helpers the generators
share. Prints one line per fault; exit 1 on any."""

import filecmp
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import lint  # noqa: E402
import schema  # noqa: E402

TIMEOUT_SECONDS = 300


def scripts(folder):
    """{table: path} of the scripts in FOLDER named after a table."""
    if not os.path.isdir(folder):
        return {}
    found = {}
    for name in sorted(os.listdir(folder)):
        stem, ext = os.path.splitext(name)
        if ext == ".py" and stem in schema.TABLES:
            found[stem] = os.path.join(folder, name)
    return found


def first_difference(a, b):
    with open(a, "rb") as fa, open(b, "rb") as fb:
        left, right = fa.read().split(b"\n"), fb.read().split(b"\n")
    for number, (x, y) in enumerate(zip(left, right), start=1):
        if x != y:
            return "line %d differs" % number
    return "%d lines against %d" % (len(left), len(right))


def run(command, cwd):
    try:
        done = subprocess.run(command, cwd=cwd, capture_output=True, text=True, timeout=TIMEOUT_SECONDS)
    except subprocess.TimeoutExpired:
        return None, "timed out after %d s" % TIMEOUT_SECONDS
    return done.returncode, (done.stdout + done.stderr).strip()


def check(tables_dir, scripts_dir=HERE):
    tables_dir = os.path.abspath(tables_dir)
    faults = lint.lint(tables_dir, counts=True)
    generators = scripts(os.path.join(scripts_dir, "generators"))
    validators = scripts(os.path.join(scripts_dir, "validators"))
    with tempfile.TemporaryDirectory(prefix="tables-") as scratch:
        for table, generator in generators.items():
            committed = os.path.join(tables_dir, table + ".tsv")
            fresh = os.path.join(scratch, table + ".tsv")
            code, output = run([sys.executable, generator, fresh], cwd=scratch)
            if code != 0:
                faults.append("%s: generator failed (%s): %s" % (table, code, output))
            elif not os.path.exists(committed):
                faults.append("%s: generator writes a table that is not committed" % table)
            elif not os.path.exists(fresh):
                faults.append("%s: generator wrote nothing to %s" % (table, fresh))
            elif not filecmp.cmp(committed, fresh, shallow=False):
                faults.append("%s: the generator's rows differ from the committed file (%s); run python3 %s"
                              % (table, first_difference(committed, fresh), os.path.relpath(generator)))
            if table not in validators:
                faults.append("%s: generated table has no validator" % table)
    for table, validator in validators.items():
        code, output = run([sys.executable, validator, tables_dir], cwd=tables_dir)
        if code != 0:
            faults.append("%s: validator reports (%s):\n%s" % (table, code, output))
    return faults, len(generators), len(validators)


def main(argv):
    if len(argv) == 2:
        scripts_dir = HERE
    elif len(argv) == 4 and argv[2] == "--scripts":
        scripts_dir = argv[3]
    else:
        print("usage: check_tables.py TABLES_DIR [--scripts DIR]", file=sys.stderr)
        return 2
    faults, generators, validators = check(argv[1], scripts_dir)
    for fault in faults:
        print(fault)
    print("%d generators re-run, %d validators run, %d faults" % (generators, validators, len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
