"""Checks the daily league's monthly-board rewards: six bands keyed by their
first rank, every slot empty but slot 4, which names the band's player card
with id -1 and count -1 (so the screen's text, which skips count -1, is
empty). Usage: Pvpmonthreward.py TABLES_DIR"""

import sys

import _smalltables as st
import _tablecheck as tc


def validate(check, tables_dir):
    for row, card, found in st.board_slots(check, tables_dir, 5):
        wanted = [st.EMPTY_SLOT] * 3 + [(-1, card, -1), st.EMPTY_SLOT]
        if found != wanted:
            check.fail(row.where(), "slots hold %s, the band list gives %s" % (found, wanted))


if __name__ == "__main__":
    sys.exit(tc.run("Pvpmonthreward", validate))
