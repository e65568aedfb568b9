"""Checks the daily league's monthly-board rewards: six bands keyed by their
first rank, every slot empty but slot 4, which names the band's player card
with id -1 and count -1 (so the screen's text, which skips count -1, is
empty). Usage: Pvpmonthreward.py TABLES_DIR"""

import sys

import _smalltables as st
import _tablecheck as tc

FIELDS = ["id", "pvpmonthmin", "pvpmonthmax", "pvpmonthname"] + st.triple_fields(5)
TEXT = {"pvpmonthname"} | {"item%dname" % n for n in range(1, 6)}


def validate(check, tables_dir):
    rows = check.load(tables_dir, FIELDS, TEXT, "pvpmonthmin")
    if not rows:
        return
    st.check_board_bands(check, rows)
    for row in rows:
        band = st.BOARD_BANDS.get(row["pvpmonthmin"])
        if band is None:
            continue
        found = st.slots(row, st.TRIPLE, 5)
        st.check_slot_shapes(check, row, found)
        wanted = [st.EMPTY_SLOT] * 3 + [(-1, band[3], -1), st.EMPTY_SLOT]
        if found != wanted:
            check.fail(row.where(), "slots hold %s, the band list gives %s" % (found, wanted))


if __name__ == "__main__":
    sys.exit(tc.run("Pvpmonthreward", validate))
