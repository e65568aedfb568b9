"""What the table validators share: loading a table with its cells typed,
collecting one line per broken rule, and the checks every keyed table needs
(header, row count, key set and order, running ids). Not a validator itself:
run as a script it does nothing."""

import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "generators"))
import tsvlib  # noqa: E402

INT32_MIN = -2 ** 31
INT32_MAX = 2 ** 31 - 1
_DECIMAL = re.compile(r"-?(0|[1-9][0-9]*)\Z")
_MAX_LISTED = 20  # lines per kind of broken rule; a systematic fault says enough by then


def parse_int32(text):
    """The value of a cell written as the game prints an int, else None."""
    if not _DECIMAL.match(text):
        return None
    value = int(text)
    return value if INT32_MIN <= value <= INT32_MAX else None


class Row(dict):
    """One row's typed cells, with its 1-based place in the file."""

    def __init__(self, number, cells, key_field):
        super().__init__(cells)
        self.number = number
        self.key = cells.get(key_field)

    def where(self):
        return "row %d (key %s)" % (self.number, self.key)


class Check:
    def __init__(self, table):
        self.table = table
        self.problems = []
        self._counts = {}

    def fail(self, where, rule, kind=None):
        kind = kind or rule.split(" ")[0]
        self._counts[kind] = self._counts.get(kind, 0) + 1
        if self._counts[kind] <= _MAX_LISTED:
            self.problems.append("%s: %s: %s" % (self.table, where, rule))
        elif self._counts[kind] == _MAX_LISTED + 1:
            self.problems.append("%s: %s: more rows break this rule (%s); listing stops here" % (self.table, where, kind))

    def expect(self, row, field, expected, rule):
        """Fails the row unless FIELD holds EXPECTED; RULE names what says so."""
        if row.get(field) != expected:
            self.fail(row.where(), "%s is %s, %s gives %s" % (field, _shown(row.get(field)), rule, _shown(expected)),
                      kind=field + ":" + rule)

    def load(self, tables_dir, fields, text_fields, key_field):
        """Reads TABLE.tsv; returns its rows, or [] when the file is unusable."""
        path = os.path.join(tables_dir, self.table + ".tsv")
        try:
            header, cells = tsvlib.read_table(path)
        except (OSError, ValueError) as error:
            self.fail("file", "cannot be read as a table (%s)" % error)
            return []
        if header != fields:
            self.fail("header", "fields are %s, the record's constructor takes %s" % (",".join(header), ",".join(fields)))
            return []
        rows = []
        for number, line in enumerate(cells, start=1):
            typed = {}
            for field, cell in zip(fields, line):
                if field in text_fields:
                    typed[field] = cell
                else:
                    typed[field] = parse_int32(cell)
                    if typed[field] is None:
                        self.fail("row %d" % number, "%s %r is not a 32-bit int written as the game prints it" % (field, cell),
                                  kind="int:" + field)
            row = Row(number, typed, key_field)
            row.key = line[fields.index(key_field)]
            rows.append(row)
        return rows

    def keys(self, rows, expected_keys):
        """Row count, key set, storage order and the running id 1, 2, ..."""
        expected = [str(k) for k in expected_keys]
        if len(rows) != len(expected):
            self.fail("table", "holds %d rows, not %d" % (len(rows), len(expected)), kind="count")
        wanted = set(expected)
        seen = set()
        for row in rows:
            if row.key in seen:
                self.fail(row.where(), "key appears twice", kind="duplicate")
            seen.add(row.key)
            if row.key not in wanted:
                self.fail(row.where(), "key is not one of the table's keys", kind="stray")
            self.expect(row, "id", row.number, "the running row number")
        for key in expected:
            if key not in seen:
                self.fail("key %s" % key, "missing: the table has no row under it", kind="missing")
        present = [row.key for row in rows if row.key in wanted]
        order = [key for key in expected if key in seen]
        for row_key, want in zip(present, order):
            if row_key != want:
                self.fail("key %s" % row_key, "out of storage order: %s belongs here" % want, kind="order")
                break

    def grouped(self, rows, group_field, groups, level_field, levels, what):
        """Yields (row, group, level) for each row whose group (formation,
        tactic) and level are in range; fails the others."""
        for row in rows:
            group, level = row[group_field], row[level_field]
            if group in groups and level in levels:
                yield row, group, level
            else:
                self.fail(row.where(), "%s %s at %s %s is not one of %s" % (group_field, group, level_field, level, what),
                          kind="range")

    def finish(self):
        for line in self.problems:
            print(line)
        return 1 if self.problems else 0


def _shown(value):
    return repr(value) if isinstance(value, str) else str(value)


def run(table, validate):
    """The validator's command line: VALIDATOR TABLES_DIR."""
    if len(sys.argv) != 2:
        print("usage: %s TABLES_DIR" % os.path.basename(sys.argv[0]))
        return 2
    sys.stdout.reconfigure(errors="backslashreplace")  # a report must not die on a C locale
    check = Check(table)
    validate(check, sys.argv[1])
    return check.finish()


def by_key(rows):
    return {row.key: row for row in rows}


def is_chinese_sentence(text):
    """One sentence of Chinese text: CJK characters, a single closing "。"."""
    return (text.endswith("。") and text.count("。") == 1
            and any("\u4e00" <= ch <= "\u9fff" for ch in text)
            and "\t" not in text and "\n" not in text)


def other_table(check, tables_dir, table, key_field):
    """Rows of a neighbouring table as {key: {field: text}}, or None while that
    table is not in the folder yet (cross-table checks wait for it)."""
    path = os.path.join(tables_dir, table + ".tsv")
    if not os.path.exists(path):
        return None
    try:
        header, cells = tsvlib.read_table(path)
    except (OSError, ValueError) as error:
        check.fail(table + ".tsv", "cannot be read for the cross-table checks (%s)" % error)
        return None
    if key_field not in header:
        check.fail(table + ".tsv", "has no field %s for the cross-table checks" % key_field)
        return None
    return {line[header.index(key_field)]: dict(zip(header, line)) for line in cells}


def check_formation_names(check, tables_dir, table, key_field, names, shown=lambda name: name):
    """The formations of a neighbouring table (the formation table, the
    counter texts) are exactly these, named alike: NAMES maps formation id
    to name, SHOWN gives the name as that table writes it."""
    rows = other_table(check, tables_dir, table, key_field)
    if rows is None:
        return
    for formation, name in sorted(names.items()):
        row = rows.get(str(formation))
        if row is None:
            check.fail("formation %d" % formation, "is not in %s" % table, kind="neighbour-" + table)
        elif row.get("name") != shown(name):
            check.fail("formation %d" % formation, "%s names it %r, not %r" % (table, row.get("name"), shown(name)),
                       kind="neighbour-" + table)
    for key in sorted(set(rows) - {str(f) for f in names}):
        check.fail("%s %s" % (table, key), "is a formation that this table has no rows for", kind="neighbour-" + table)


def segment_value(segments, level):
    """The value at LEVEL of a piecewise-linear cost given as segments of
    (first level, last level, value at the first, step per level, value at the last)."""
    for first, last, start, step, _ in segments:
        if first <= level <= last:
            return start + step * (level - first)
    return None


def check_segments(check, segments, cost, continuing=False):
    """The segments tile levels 1 to 100 in order and each reaches its stated
    last value; with CONTINUING each also starts one step on from the last
    value of the segment before it."""
    level, previous_end = 1, None
    for first, last, start, step, end in segments:
        if first != level:
            check.fail("%s curve" % cost, "segment %d-%d does not follow on at level %d" % (first, last, level))
        if continuing and previous_end is not None and start != previous_end + step:
            check.fail("%s curve" % cost, "segment %d-%d does not continue from %d by its step" % (first, last, previous_end))
        if start + step * (last - first) != end:
            check.fail("%s curve" % cost, "segment %d-%d does not reach %d" % (first, last, end))
        level, previous_end = last + 1, end
    if level != 101:
        check.fail("%s curve" % cost, "segments end at level %d, not 100" % (level - 1))


def check_texts(check, texts, group, lengths):
    """TEXTS maps each group (a formation, a tactic) to the set of texts its
    rows hold: one text per group, a Chinese sentence whose length is in
    LENGTHS(group), no two groups sharing one."""
    owners = {}
    for key, found in sorted(texts.items()):
        if len(found) != 1:
            check.fail("%s %d" % (group, key), "has %d different descriptions, one text in all rows" % len(found))
        for text in found:
            low, high = lengths(key)
            if not is_chinese_sentence(text) or not low <= len(text) <= high:
                wanted = "%d" % low if low == high else "%d to %d" % (low, high)
                check.fail("%s %d" % (group, key), "desc %r is not one Chinese sentence of %s characters" % (text, wanted))
            if text in owners and owners[text] != key:
                check.fail("%s %d" % (group, key), "shares its description with %s %d" % (group, owners[text]))
            owners[text] = key
