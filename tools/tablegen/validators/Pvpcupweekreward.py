"""Checks the daily cup's weekly-board rewards: six bands keyed by their
first rank, money in slot 1, premium-card fragments in slot 3, the band's
player card named with count -1 in slot 4, the other slots empty, and the
weekly text that leaves the card out.
Usage: Pvpcupweekreward.py TABLES_DIR"""

import sys

import _smalltables as st
import _tablecheck as tc

# first rank -> (money, fragments)
PRIZES = {1: (30000000, 750), 2: (20000000, 500), 3: (15000000, 300), 4: (10000000, 200), 6: (5000000, 150),
          11: (3000000, 100)}


def validate(check, tables_dir):
    found_rows = st.board_slots(check, tables_dir, 6)
    for row, card, found in found_rows:
        money, fragments = PRIZES[row["pvpmonthmin"]]
        wanted = [(1, "资金", money), st.EMPTY_SLOT, (100173, "Rallow球员碎片", fragments), (-1, card, -1),
                  st.EMPTY_SLOT, st.EMPTY_SLOT]
        if found != wanted:
            check.fail(row.where(), "slots hold %s, the band list gives %s" % (found, wanted))
        # The weekly pop-up reads slots 1 to 5 and skips count -1.
        text = st.counted(found[:5])
        if text != [("资金", money), ("Rallow球员碎片", fragments)]:
            check.fail(row.where(), "the weekly text lists %s" % text)
    st.check_item_ids(check, tables_dir, [row for row, _, _ in found_rows], ["item%d" % n for n in range(1, 7)])


if __name__ == "__main__":
    sys.exit(tc.run("Pvpcupweekreward", validate))
