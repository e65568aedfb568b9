"""Checks the daily cup's rewards by stage: stages 1 to 6, the three basic
rewards and the legend fragments, the last stage's reputation named with
count -1, the empty slot 5, and the stage-reward text.
Usage: Pvpcuprankreward.py TABLES_DIR"""

import sys

import _smalltables as st
import _tablecheck as tc

# stage -> (label, the rewards the screen writes: (name, count))
LISTED = {
    1: ("冠军", [("资金", 3000000), ("经验", 100000), ("声望", 1200), ("传奇碎片", 5)]),
    2: ("亚军", [("资金", 2000000), ("经验", 60000), ("声望", 800), ("传奇碎片", 4)]),
    3: ("四强", [("资金", 1000000), ("经验", 40000), ("声望", 500), ("传奇碎片", 3)]),
    4: ("八强", [("资金", 500000), ("经验", 30000), ("声望", 300), ("传奇碎片", 2)]),
    5: ("十六强", [("资金", 250000), ("经验", 20000), ("声望", 100), ("传奇碎片", 1)]),
    6: ("其他", [("资金", 125000), ("经验", 10000)]),
}
ITEMS = {4: 100310, 5: None}


def validate(check, tables_dir):
    st.check_place_rewards(check, tables_dir, LISTED, ITEMS, "stage-reward")


if __name__ == "__main__":
    sys.exit(tc.run("Pvpcuprankreward", validate))
