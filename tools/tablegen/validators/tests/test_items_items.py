import unittest

from items_fixture import BrokenFixtureCase, Fixture


class ItemsValidatorTest(BrokenFixtureCase):
    TABLE = "Items"
    TABLES = ("Items", "Buffs")

    def test_committed_rows_hold(self):
        self.assertEqual(self.fixture.validate("Items"), (0, []))

    def test_each_broken_rule_names_its_row(self):
        self.assertCasesBreak([
            ("Items", 100080, {"itemUseValue": "10009"}, "key 100080", "the card must name buff 10010"),
            ("Items", 100004, {"maxLastTime": 24}, "key 100004", "the card lasts 72 hours"),
            ("Items", 100443, {"timeOut": -1}, "key 100443", "timeOut is -1 but in 100443"),
            ("Items", 100257, {"itemDesc": "使用后球队队徽变为旺拉队徽"}, "key 100257", "the text names the club as the name does"),
            ("Items", 100161, {"itemUseValue": "100162:1,100145:2,100145:1"}, "key 100161", "no pack names an item twice"),
            ("Items", 100192, {"itemUseValue": "100173:1000,100999:3"}, "key 100192", "every pack content is an item"),
            ("Items", 100439, {"itemUseValue": "200001;200004"}, "key 100439", "the list holds 20 different players"),
            ("Items", 100164, {"name": "战术书"}, "key 100164", "other tables name this row '战术手册'"),
            ("Items", 100200, {"itemDesc": "学习4-5-1阵型克制时消耗，战胜高于40级的玩家有概率获得(学习前置等级:50级)"},
             "key 100200", "counter book text of formation 4-5-1"),
            ("Items", 100172, {"ingoPrice": 9000}, "key 100172", "a grade-7 player card shows redcard.png, costs 10000"),
            ("Items", 100318, {"page": 3}, "key 100318", "page must be 1"),
            ("Items", 100236, {"bangding": 0}, "table", "bangding 1 in 46 rows"),
            ("Items", 100001, {"name": "大型体力药剂"}, "table", "420 names"),
            ("Items", 100182, {"itemDesc": "使用后随机获得一名绿色球星"}, "key 100182", "player card text"),
            ("Items", 100431, {"itemDesc": "使用后获得12个球员特训卡"}, "key 100431", "states '11个球员特训卡'"),
            ("Items", 100352, {"itemUseValue": "100327:1,100333:1,100337:1,100342:1,100350:1"}, "key 100352",
             "lists its five cards"),
        ])

    def test_cards_are_checked_against_the_buff_rows_they_name(self):
        self.fixture.edit("Buffs", 10010, keepTime=2)
        self.assertBroken("key 100074", "buff 10010 must be of kind 1, last 1 hours")
        self.fixture.edit("Buffs", 10010, keepTime=1, icon="qianfeng4.png")
        self.assertBroken("key 100074", "the card and buff 10010 share a picture")
        self.fixture.drop("Buffs", 10111)
        self.assertBroken("key 100004", "buff 10111 must be a row of Buffs")

    def test_item_ids_of_the_study_tables_must_mean_their_rows(self):
        self.fixture.close()
        self.fixture = Fixture("Items", "Buffs", "Formationstrengkezhi", "Tactics")
        self.assertEqual(self.fixture.validate("Items"), (0, []))
        self.fixture.edit("Formationstrengkezhi", 24000, useCoin1=100319)
        self.assertBroken("Formationstrengkezhi key 24000", "useCoin1 must be 100355")
        self.fixture.edit("Tactics", 100, consumeID=100180)
        self.assertBroken("Tactics key 100", "costs the tactics manual 100164")

    def test_star_cards_are_checked_against_the_player_catalogue(self):
        self.fixture.close()
        self.fixture = Fixture("Items", "Buffs", "Playernature")
        self.assertEqual(self.fixture.validate("Items"), (0, []))
        self.fixture.edit("Playernature", 200003, name="另一名球员")
        self.assertBroken("key 100439", "names two of its players by their catalogue names")
        self.assertBroken("key 100428", "the card's name holds its player's name")
        self.fixture.edit("Playernature", 200001, worth=3)
        self.assertBroken("key 100427", "player 200001 must be of grade 4")
        self.assertBroken("key 100439", "player 200001 must be of grade 4")
        self.fixture.drop("Playernature", 400045)
        self.assertBroken("key 100454", "player 400045 must be a row of Playernature")


if __name__ == "__main__":
    unittest.main()
