"""What the validators of the small reward and choice tables share: checking
a row against the cells a table lists for it, reading reward slots, and the
cross-check that every item id a row names is in the item table. Not a
validator itself."""

import _tablecheck as tc

BASIC_REWARDS = {1: "资金", 2: "经验", 3: "声望"}


def expect_cells(check, row, wanted, rule):
    """Fails the row for every field whose cell differs from WANTED[field]."""
    for field, want in wanted.items():
        check.expect(row, field, want, rule)


def slots(row, patterns, count):
    """The row's reward slots as tuples, PATTERNS being the field names with
    %d for the slot number: ("item%d", "item%dname", "item%dcount")."""
    return [tuple(row.get(pattern % n) for pattern in patterns) for n in range(1, count + 1)]


def check_item_ids(check, tables_dir, rows, id_fields):
    """Every id above 3 in ID_FIELDS is a key of the item table, once that
    table is in the folder (ids 1 to 3 are the basic rewards, -1 and 0 none)."""
    items = tc.other_table(check, tables_dir, "Items", "itemid")
    if items is None:
        return
    for row in rows:
        for field in id_fields:
            value = row.get(field)
            if isinstance(value, int) and value > 3 and str(value) not in items:
                check.fail(row.where(), "%s %d is not in the item table" % (field, value), kind="item:" + field)


TRIPLE = ("item%d", "item%dname", "item%dcount")
EMPTY_SLOT = (-1, "a", -1)


def triple_fields(count, patterns=TRIPLE):
    return [pattern % n for n in range(1, count + 1) for pattern in patterns]


def counted(found):
    """The rewards a daily-competition screen writes: slots whose count is not -1."""
    return [(name, count) for _, name, count in found if count != -1]


def check_slot_shapes(check, row, found):
    """Empty slots are exactly (-1, "a", -1); ids 1 to 3 carry their own names."""
    for number, (item, name, count) in enumerate(found, start=1):
        if name == "a" and (item, count) != (-1, -1):
            check.fail(row.where(), "slot %d is named \"a\" but is not the empty slot (-1, \"a\", -1)" % number)
        if item in BASIC_REWARDS and name != BASIC_REWARDS[item]:
            check.fail(row.where(), "slot %d holds id %d named %r, not %r" % (number, item, name, BASIC_REWARDS[item]))


# The six board bands, keyed by their first rank: (row id, last rank, label, player card).
BOARD_BANDS = {1: (1, 1, "冠军", "红色球员卡"), 2: (2, 2, "亚军", "橙色球员卡"), 3: (3, 3, "季军", "橙色球员卡"),
               4: (4, 5, "4-5", "橙色球员卡"), 6: (5, 10, "6-10", "橙色球员卡"), 11: (6, 20, "11-20", "橙色球员卡")}


def check_board_bands(check, rows):
    """Keys 1, 2, 3, 4, 6, 11: bands that tile ranks 1 to 20, each under its first rank."""
    check.keys(rows, sorted(BOARD_BANDS))
    expected_first = 1
    for row in rows:
        first = row["pvpmonthmin"]
        if first in BOARD_BANDS:
            row_id, last, label, _ = BOARD_BANDS[first]
            check.expect(row, "pvpmonthmax", last, "the band list")
            check.expect(row, "pvpmonthname", label, "the band list")
        if first != expected_first:
            check.fail(row.where(), "band starts at rank %s, the band before ends at %d" % (first, expected_first - 1))
        expected_first = (row["pvpmonthmax"] or 0) + 1
    if expected_first != 21:
        check.fail("table", "the bands end at rank %d, not 20" % (expected_first - 1))


PLACE_FIELDS = ["id", "pvprankid", "pvprankname"] + triple_fields(5)
PLACE_TEXT = {"pvprankname"} | {"item%dname" % n for n in range(1, 6)}


def check_place_rewards(check, tables_dir, listed, items, what):
    """The daily competitions' rewards by place or stage: keys 1 to len(LISTED),
    each LISTED[key] = (label, [(name, count)] the screen writes, skipping
    count -1); slots 1 to 3 the basic rewards; ITEMS maps the later slots to
    their item id, or None for a slot that is always empty."""
    rows = check.load(tables_dir, PLACE_FIELDS, PLACE_TEXT, "pvprankid")
    if not rows:
        return
    check.keys(rows, range(1, len(listed) + 1))
    for row in rows:
        if row["pvprankid"] not in listed:
            continue
        label, text = listed[row["pvprankid"]]
        check.expect(row, "pvprankname", label, "the %s labels" % what)
        found = slots(row, TRIPLE, 5)
        check_slot_shapes(check, row, found)
        for slot in (1, 2, 3):
            check.expect(row, "item%d" % slot, slot, "the basic reward of slot %d" % slot)
        for slot, item in items.items():
            if item is None and found[slot - 1] != EMPTY_SLOT:
                check.fail(row.where(), "slot %d is not empty" % slot)
            elif item is not None and found[slot - 1] != EMPTY_SLOT:
                check.expect(row, "item%d" % slot, item, "the item of slot %d" % slot)
        if counted(found) != text:
            check.fail(row.where(), "the %s text lists %s, not %s" % (what, counted(found), text))
    check_item_ids(check, tables_dir, rows, ["item%d" % n for n in range(1, 6)])


def board_slots(check, tables_dir, slot_count):
    """A board table's rows with their slots, once its bands are checked:
    [(row, the band's player card, [slot])] for the rows of known bands."""
    fields = ["id", "pvpmonthmin", "pvpmonthmax", "pvpmonthname"] + triple_fields(slot_count)
    text = {"pvpmonthname"} | {"item%dname" % n for n in range(1, slot_count + 1)}
    rows = check.load(tables_dir, fields, text, "pvpmonthmin")
    if not rows:
        return []
    check_board_bands(check, rows)
    out = []
    for row in rows:
        band = BOARD_BANDS.get(row["pvpmonthmin"])
        if band is not None:
            found = slots(row, TRIPLE, slot_count)
            check_slot_shapes(check, row, found)
            out.append((row, band[3], found))
    return out
