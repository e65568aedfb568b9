"""Checks the sponsor table: sponsors 1 to 10 stored in that order (the
sponsor screen applies reply entry n to row n), the listed rows, the fee and
energy rules, and the introductions' length and form.
Usage: Sponsor.py TABLES_DIR"""

import sys

import _tablecheck as tc

FIELDS = ["id", "sponsorid", "name", "description", "get", "cool", "prelv", "power", "sponsorship", "icon"]
TEXT = {"name", "description", "icon"}

# sponsorid -> (name, prelv, power, sponsorship, icon); row 6's name is ours to choose
ROWS = {
    1: ("Dastro世纪", 1, 0, 42000, "dastroshiji.png"), 2: ("天豪国际", 5, 2000, 44000, "zanzhu1.png"),
    3: ("英奇银行", 20, 4000, 46000, "zanzhu2.png"), 4: ("钻石银行", 30, 6000, 48000, "zanzhu3.png"),
    5: ("天蓝之水", 35, 8000, 50000, "zanzhu4.png"), 6: (None, 40, 10000, 52000, "zanzhu5.png"),
    7: ("DFC", 45, 10000, 54000, "zanzhu6.png"), 8: ("天天银行", 50, 10000, 56000, "zanzhu7.png"),
    9: ("主题足球", 55, 10000, 58000, "zanzhu8.png"), 10: ("PISCES", 60, 10000, 60000, "zanzhu9.png"),
}
# What each introduction must speak of: one of these words appears in it.
KINDS = {1: ("游戏",), 2: ("体育用品",), 3: ("银行",), 4: ("银行",), 5: ("矿泉水",), 6: ("影院", "影城"),
         7: ("俱乐部",), 8: ("银行",), 9: ("科技",), 10: ("腕表", "手表")}


def validate(check, tables_dir):
    rows = check.load(tables_dir, FIELDS, TEXT, "sponsorid")
    if not rows:
        return
    check.keys(rows, range(1, 11))
    for row in rows:
        sponsor = row["sponsorid"]
        if sponsor not in ROWS:
            continue
        name, prelv, power, fee, icon = ROWS[sponsor]
        if name is not None:
            check.expect(row, "name", name, "the sponsor list")
        elif not (len(row["name"]) == 4 and row["name"].endswith("影城")):
            check.fail(row.where(), "name %r is not a cinema chain's four-character name ending in 影城" % row["name"])
        check.expect(row, "id", sponsor, "id = sponsorid")
        check.expect(row, "get", 10, "every row")
        check.expect(row, "cool", 300, "every row")
        check.expect(row, "prelv", prelv, "the sponsor list")
        check.expect(row, "power", power, "the sponsor list")
        check.expect(row, "power", min(10000, 2000 * (sponsor - 1)), "2000 x (sponsorid - 1) up to 10000")
        check.expect(row, "sponsorship", fee, "the sponsor list")
        check.expect(row, "sponsorship", 40000 + 2000 * sponsor, "40000 + 2000 x sponsorid")
        check.expect(row, "icon", icon, "the sponsor list")
        text = row["description"]
        sentences = text.count("。")
        if not (38 <= len(text) <= 70 and text.endswith("。") and 1 <= sentences <= 2):
            check.fail(row.where(), "description is not one or two sentences of 38 to 70 characters")
        if not any(word in text for word in KINDS[sponsor]) or (row["name"] not in text):
            check.fail(row.where(), "description does not introduce %s as %s" % (row["name"], "/".join(KINDS[sponsor])))


if __name__ == "__main__":
    sys.exit(tc.run("Sponsor", validate))
