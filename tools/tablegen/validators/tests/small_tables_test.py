"""The validators of the facility, sponsor, creation, privilege and reward
tables, each run on a copy of the committed tables with one row broken by
hand: each exits 1 and names the row and the rule.
Run: python3 -m unittest discover -s tools/tablegen/validators/tests -p '*_test.py'"""

import os
import unittest

from broken_tables_test import BrokenRowsCase, add_row, drop_row, set_cells, tsvlib

NAMES = ["Building", "Sponsor", "Create", "Vipview", "Glimra", "Activitytask", "Activityreward", "Loginreword",
         "Invitereward", "Leaguestart", "Pvprankreward", "Pvpcuprankreward", "Pvpmonthreward", "Pvpcupweekreward",
         "Formationsite", "Lineupsite", "Kezhidesc", "Openpanl"]
# Neighbouring tables the cross-table checks read.
NEIGHBOURS = ["Playernature"]

# (table, key, break, lines the validator must print)
CASES = [
    ("Building", "300004", set_cells({"consume": "300001"}),
     ["row 27 (key 300004): consume is 300001, the level table's group B gives 300000",
      "consume is 300001, 1.5 x the group-A price gives 300000"]),
    ("Building", "500006", set_cells({"output": "2250001"}),
     ["row 51 (key 500006): output is 2250001, the level table's group site 5 gives 2250000",
      "row 50 (key 500005): nextoutput is 2250000, the next level's output gives 2250001"]),
    ("Building", "100000", set_cells({"pic": "yh"}),
     ["row 1 (key 100000): pic is 'yh', the picture code of site 1 gives 'yhdz'"]),
    ("Building", "1000010", drop_row, ["holds 109 rows, not 110", "key 1000010: missing"]),
    ("Sponsor", "10", set_cells({"sponsorship": "61000"}),
     ["row 10 (key 10): sponsorship is 61000, 40000 + 2000 x sponsorid gives 60000"]),
    ("Sponsor", "6", set_cells({"name": "星光电影院"}),
     ["row 6 (key 6): name '星光电影院' is not a cinema chain's four-character name ending in 影城"]),
    ("Sponsor", "3", set_cells({"description": "英奇银行。"}),
     ["row 3 (key 3): description is not one or two sentences of 38 to 70 characters"]),
    ("Create", "10015", set_cells({"starDesc": "门将。"}),
     ["row 15 (key 10015): starDesc is not one line of 24 to 50 characters beginning 荣耀："]),
    ("Create", "10003", set_cells({"jerseyLogo": "jerseyLogo12.png"}),
     ["row 3 (key 10003): jerseyLogo is 'jerseyLogo12.png', the jersey file of row 3 gives 'jerseyLogo3.png'"]),
    ("Vipview", "1", set_cells({"description2": "a"}),
     ["row 1 (key 1): an empty line \"a\" stands before a privilege line",
      "row 1 (key 1): holds 3 privilege lines, the level list gives 4"]),
    ("Vipview", "9", set_cells({"itemnumber": "150"}),
     ["row 9 (key 9): itemnumber is 150, the level's gift gives 1500"]),
    ("Glimra", "7", set_cells({"rewardNum4": "-1"}),
     ["row 7 (key 7): rewardNum4 is -1, the membership rows gives 1",
      "row 7 (key 7): the daily-gift line lists"]),
    ("Glimra", "3", set_cells({"rewardImg5": "zssc1.png"}),
     ["row 3 (key 3): rewardImg5 is 'zssc1.png', an empty slot 5 gives 'a'"]),
    ("Activitytask", "6", set_cells({"rewardActivity": "25"}),
     ["row 6 (key 6): rewardActivity is 25, the liveness task list gives 20",
      "table: the tasks give 105 liveness points, not the top chest's 100"]),
    ("Activitytask", "2", set_cells({"word": "a"}),
     ["row 2 (key 2): taskPoint 'sponsorFacade' and word 'a': a go button has both or neither"]),
    ("Activityreward", "1", set_cells({"rewardExp": "100"}),
     ["row 1 (key 1): rewardExp is 100, the chest list gives 0", "row 1 (key 1): the chest tip lists"]),
    ("Loginreword", "0", add_row(["6", "0", "100036", "1", "2级能量包", "powpackge1.png",
                                  "100001", "1", "全员体力药剂(小)", "sthength11.png"]),
     ["holds 6 rows, not 5", "row 6 (key 0): key is not one of the table's keys"]),
    ("Invitereward", "3", set_cells({"item2": "a", "itemid2": "-1", "num2": "0"}),
     ["row 3 (key 3): an empty slot is not (\"a\", -1, 0) or stands before a filled one"]),
    ("Leaguestart", "9", set_cells({"itemsnumber4": "8"}),
     ["row 9 (key 9): slot 4 holds (100197, '训话卡', 8), the level list gives (100197, '训话卡', 7)"]),
    ("Pvprankreward", "4", set_cells({"item3count": "0"}),
     ["row 4 (key 4): the reward text lists"]),
    ("Pvpcuprankreward", "2", set_cells({"item2name": "声望"}),
     ["row 2 (key 2): slot 2 holds id 2 named '声望', not '经验'"]),
    ("Pvpmonthreward", "4", set_cells({"pvpmonthmax": "6"}),
     ["row 4 (key 4): pvpmonthmax is 6, the band list gives 5", "row 5 (key 6): band starts at rank 6, the band before ends at 6"]),
    ("Pvpcupweekreward", "11", set_cells({"item4count": "1"}),
     ["row 6 (key 11): slots hold", "row 6 (key 11): the weekly text lists"]),
    ("Formationsite", "7", set_cells({"heightadd": "0.005"}),
     ["row 7 (key 7): the five bonuses add up to 0.026, not 0.025"]),
    ("Formationsite", "22", set_cells({"icon": "4-4-2B.png"}),
     ["row 21 (key 22): icon is '4-4-2B.png', the name without dashes + .png gives '442B.png'"]),
    ("Formationsite", "5", set_cells({"x1": "204"}),
     ["row 5 (key 5): slot 1 is 14 at (204, 269), not the goalkeeper at (205, 269)",
      "row 5 (key 5): slot 1 (code 14) at x 204 is outside 205 to 205"]),
    ("Formationsite", "2", set_cells({"y2": "164"}),
     ["row 2 (key 2): slot 2 (code 12) at y 164 is not in its side's lanes"]),
    ("Formationsite", "29", set_cells({"mc": "6"}),
     ["row 28 (key 29): mc is 6, the stated line counts gives 5",
      "row 28 (key 29): stated line counts 1-3-6-1 against slots [1, 3, 6, 1]: only key 29 differs"]),
    ("Formationsite", "24", set_cells({"x9": "700"}),
     ["row 23 (key 24): x9 is 700, the telling row 24 gives 731"]),
    ("Formationsite", "12", set_cells({"description": "攻守平衡。"}),
     ["row 12 (key 12): description is not one Chinese sentence of 21 to 54 characters"]),
    ("Lineupsite", "8", set_cells({"description": "进攻"}),
     ["row 8 (key 8): description is '进攻', the formation table's describe gives ''"]),
    ("Lineupsite", "3", set_cells({"type8": "3", "y8": "100", "type9": "3", "y9": "100"}),
     ["row 3 (key 3): markers of types 1-2-3-4 number 1-4-5-1, the line-up list gives 1-4-3-3",
      "row 3 (key 3): y8 is 100, the telling row 3 gives 52"]),
    ("Lineupsite", "16", set_cells({"type11": "2", "y11": "250"}),
     ["row 16 (key 16): marker 11 is (2, 139, 250), not the goalkeeper at (139, 338)"]),
    ("Kezhidesc", "21", set_cells({"name": "克制4-4-1"}),
     ["row 20 (key 21): name is '克制4-4-1', the counter list gives '克制4-4-1-1'"]),
    ("Kezhidesc", "30", set_cells({"desc": "针对对方的阵型打反击。"}),
     ["row 29 (key 30): desc is not one Chinese sentence naming the formation 4-2-4B"]),
    ("Openpanl", "1019", set_cells({"tiggerValue": "2", "priority": "1", "tiggerDesc": "好友炫耀"}),
     ["row 123 (key 1019): tiggerValue is 2, manager levels 25 to 70 outside block 1 gives 4",
      "block 2: holds (3, 7, 4, 88) invites, brags, challenges and stories, not (3, 6, 4, 89)"]),
    ("Openpanl", "5066", set_cells({"causeValue": "15", "causeType": "5"}),
     ["row 117 (key 5066): causeType 5, causeValue 15 and a body ending in the invitation: -1 and -1 go with it"]),
    ("Openpanl", "6001", set_cells({"type": "brag"}),
     ["row 34 (key 6001): type is 'brag', the type of trigger 4 in block 1 gives 'a'"]),
    ("Openpanl", "5189", set_cells({"desc2": "我在托凡获得了10000场比赛的胜利。"}),
     ["row 302 (key 5189): desc2 differs from row 200 of block 2",
      "row 302 (key 5189): desc2 '我在托凡获得了10000场比赛的胜利。' does not state 10100 wins"]),
    ("Openpanl", "8001", add_row(["307", "8001", "8", "2", "4", "3", "1", "首发全紫色", "4", "a", "分享", "华丽的豪华阵容",
                                  "我的首发阵容已经是全紫色的豪华阵容了。"]),
     ["holds 307 rows, not 306", "row 307 (key 8001): key is not one of the table's keys"]),
]


class BrokenSmallTables(BrokenRowsCase, unittest.TestCase):
    NAMES = NAMES
    COPIED = NEIGHBOURS
    CASES = CASES

    def test_item_ids_resolve_once_the_item_table_is_present(self):
        # A stand-in item table that lacks 100001: the chest of 50 points names it.
        fields = ["id", "itemid", "name"]
        tsvlib.write_table(os.path.join(self.folder, "Items.tsv"), fields, [["1", "100164", "战术手册"]])
        code, out = self.validate("Activityreward")
        self.assertEqual(code, 1)
        self.assertIn("row 2 (key 2): rewardItem1 100001 is not in the item table", out)


if __name__ == "__main__":
    unittest.main()
