"""Reading and writing the table files: UTF-8 TSV, LF line ends, a header row
of field names in the record's constructor order, then one row per record in
row order. Cells are literal text; a backslash escapes a tab (\\t), a line
break (\\n) or itself (\\\\), so every row stays on one line."""

import os
import sys

# The table tooling lives in tools/tablegen; the rows it makes and reads live
# in src/data/tables, and the content list the generators share in src/data/content.
_ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))
TABLES_DIR = os.path.join(_ROOT, "src", "data", "tables")
CONTENT_DIR = os.path.join(_ROOT, "src", "data", "content")

_ESCAPES = {"\\": "\\\\", "\t": "\\t", "\n": "\\n"}
_UNESCAPES = {"\\": "\\", "t": "\t", "n": "\n"}


def escape(cell):
    text = cell if isinstance(cell, str) else format_number(cell)
    return "".join(_ESCAPES.get(ch, ch) for ch in text)


def unescape(cell):
    out, i = [], 0
    while i < len(cell):
        ch = cell[i]
        if ch == "\\" and i + 1 < len(cell) and cell[i + 1] in _UNESCAPES:
            out.append(_UNESCAPES[cell[i + 1]])
            i += 2
        else:
            out.append(ch)
            i += 1
    return "".join(out)


def format_number(value):
    """Numbers as the game prints them: 7 not 7.0, 0.025 not 2.5e-02."""
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, int):
        return str(value)
    if isinstance(value, float):
        if value.is_integer() and abs(value) < 1e21:
            return str(int(value))
        return repr(value)
    raise TypeError("not a number: %r" % (value,))


def write_table(path, fields, rows):
    """Writes FIELDS as the header and ROWS (sequences of cells) below it."""
    lines = ["\t".join(fields)]
    for index, row in enumerate(rows):
        if len(row) != len(fields):
            raise ValueError("%s: row %d has %d cells, header has %d" % (path, index + 1, len(row), len(fields)))
        lines.append("\t".join(escape(cell) for cell in row))
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write("\n".join(lines) + "\n")


def read_table(path):
    """Returns (fields, rows) with every cell unescaped, as text."""
    with open(path, encoding="utf-8", newline="\n") as src:
        lines = src.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    if not lines:
        raise ValueError("%s: empty table file" % path)
    fields = lines[0].split("\t")
    rows = []
    for number, line in enumerate(lines[1:], start=2):
        cells = [unescape(c) for c in line.split("\t")]
        if len(cells) != len(fields):
            raise ValueError("%s:%d: %d cells, header has %d" % (path, number, len(cells), len(fields)))
        rows.append(cells)
    return fields, rows


def output_path(default_name):
    """The generator's output: argv[1] if given, else the committed file."""
    if len(sys.argv) > 1:
        return sys.argv[1]
    return os.path.join(TABLES_DIR, default_name)
