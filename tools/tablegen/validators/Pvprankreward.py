"""Checks the daily league's rewards by place: places 1 to 4, the three
basic rewards and the two items, the others' reputation named with count -1,
and the text of each place as the sign-up screen writes it.
Usage: Pvprankreward.py TABLES_DIR"""

import sys

import _smalltables as st
import _tablecheck as tc

# place -> (label, the rewards the screen writes: (name, count))
LISTED = {
    1: ("冠军", [("资金", 1000000), ("经验", 100000), ("声望", 1000), ("元老碎片", 9), ("战术手册", 3)]),
    2: ("亚军", [("资金", 500000), ("经验", 60000), ("声望", 500), ("元老碎片", 6), ("战术手册", 2)]),
    3: ("季军", [("资金", 300000), ("经验", 40000), ("声望", 200), ("元老碎片", 3), ("战术手册", 1)]),
    4: ("其他", [("资金", 100000), ("经验", 20000)]),
}
ITEMS = {4: 100309, 5: 100164}


def validate(check, tables_dir):
    st.check_place_rewards(check, tables_dir, LISTED, ITEMS, "reward")


if __name__ == "__main__":
    sys.exit(tc.run("Pvprankreward", validate))
