import unittest

from items_fixture import BrokenFixtureCase


class BuffsValidatorTest(BrokenFixtureCase):
    TABLE = "Buffs"
    TABLES = ("Buffs", "Items")

    def test_committed_rows_hold(self):
        self.assertEqual(self.fixture.validate("Buffs"), (0, []))

    def test_each_broken_rule_names_its_row(self):
        self.assertCasesBreak([
            ("Buffs", 10001, {"type": 2}, "key 10001", "kind must be 1"),
            ("Buffs", 10005, {"result5": 10009}, "key 10005", "positive points codes only"),
            ("Buffs", 10002, {"result2": -1}, "key 10002", "code and amount are -1 together"),
            ("Buffs", 10024, {"result4Value": 8}, "key 10024", "whatever its text says"),
            ("Buffs", 10140, {"result4Value": 96}, "key 10140", "twice the advanced amounts"),
            ("Buffs", 10061, {"buffsinfo": "球队门将球员速度、力量属性各提升12点，防守提升20点，持续1小时，门将状态只能同时存在一个"},
             "key 10061", "the text states the row's amounts"),
            ("Buffs", 10206, {"buffsinfo": "球队中场球员进攻属性增加40点，速度提升48点，持续1小时，中场状态只能同时存在一个"},
             "key 10206", "the 24-hour card mirrors 10135"),
            ("Buffs", 10093, {"result1Value": 2}, "key 10093", "experience card x2"),
            ("Buffs", 10111, {"icon": "superStrength1.png"}, "key 10111", "shows superStrength3.png"),
            ("Buffs", 30035, {"buffsinfo": "场上球员中拥有9名泽莫的球员即可激活特殊状态：高级泽莫之荣耀,提升球队综合指数20%(无效)"},
             "key 30035", "the mark (无效) closes every text but 30035-30038"),
            ("Buffs", 30020, {"icon": "zfener.png"}, "key 30020", "z and g before one stem"),
            ("Items", 100069, {"itemUseValue": "10004"}, "key 10005", "granted by 1 item(s)"),
        ])


class TeshubuffValidatorTest(BrokenFixtureCase):
    TABLE = "Teshubuff"
    TABLES = ("Teshubuff", "Buffs")

    def test_committed_rows_hold(self):
        self.assertEqual(self.fixture.validate("Teshubuff"), (0, []))

    def test_each_broken_rule_names_its_row(self):
        self.assertCasesBreak([
            ("Teshubuff", 30005, {"buffdesc": "场上球员中拥有6名青山的球员即可激活特殊状态：青山之荣耀,提升球队综合指数15%"},
             "key 30005", "must equal buff 30005's"),
            ("Teshubuff", 30025, {"buffdesc": "场上球员中拥有9名维多的球员即可激活特殊状态：高级维多之荣耀,提升球队综合指数20%"},
             "key 30025", "says 25 %"),
            ("Teshubuff", 30001, {"pic2": "gfener.png"}, "key 30001", "pic2 must equal buff 30001's picture"),
            ("Teshubuff", 20005, {"countryid": 106}, "key 20005", "tab 1, nation 105"),
            ("Teshubuff", 30039, {"comprehensivePower": "0.1"}, "key 30039", "comprehensivePower must be 0.15"),
            ("Teshubuff", 30021, {"team": "a"}, "key 30021", "a club name in rows 30001-30038"),
            ("Buffs", 30002, {"name": "迈纳蓝风之荣耀"}, "key 30002", "buffname must equal buff 30002's name"),
        ])

    def test_the_texts_need_the_buff_table(self):
        self.fixture.drop("Buffs", 20003)
        self.assertBroken("key 20003", "keeps nation 103")


if __name__ == "__main__":
    unittest.main()
