"""Checks the login award: days 1 to 5 (there is no day 0: the pop-up asks
for min(days, 5) and must guard a count of 0), each day's two rewards.
Usage: Loginreword.py TABLES_DIR"""

import sys

import _smalltables as st
import _tablecheck as tc

FIELDS = ["id", "signinnumber", "goodsid1", "goodsnumber1", "name1", "icon1",
          "goodsid2", "goodsnumber2", "name2", "icon2"]
TEXT = {"name1", "icon1", "name2", "icon2"}

LISTED = {
    1: (100036, 1, "2级能量包", "powpackge1.png", 100001, 1, "全员体力药剂(小)", "sthength11.png"),
    2: (100055, 1, "1级经验包", "exppackge1.png", 100002, 1, "全员体力药剂(中)", "sthength12.png"),
    3: (100036, 2, "2级能量包", "powpackge1.png", 100056, 1, "2级经验包", "exppackge1.png"),
    4: (100056, 2, "2级经验包", "exppackge1.png", 100025, 1, "1级资金包", "fundpackage1.png"),
    5: (100041, 1, "7级能量包", "powpackge1.png", 100243, 1, "50金币包", "goldpackage1.png"),
}


def validate(check, tables_dir):
    rows = check.load(tables_dir, FIELDS, TEXT, "signinnumber")
    if not rows:
        return
    check.keys(rows, range(1, 6))
    for row in rows:
        if row["signinnumber"] in LISTED:
            st.expect_cells(check, row, dict(zip(FIELDS[2:], LISTED[row["signinnumber"]])), "the login-award list")
        for count in ("goodsnumber1", "goodsnumber2"):
            if not (row[count] or 0) > 0:
                check.fail(row.where(), "%s is not a count above 0" % count)
    st.check_item_ids(check, tables_dir, rows, ["goodsid1", "goodsid2"])


if __name__ == "__main__":
    sys.exit(tc.run("Loginreword", validate))
