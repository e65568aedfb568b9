import unittest

from items_fixture import BrokenFixtureCase


class TaskinfoValidatorTest(BrokenFixtureCase):
    TABLE = "Taskinfo"
    TABLES = ("Taskinfo", "Items")

    def test_committed_rows_hold(self):
        self.assertEqual(self.fixture.validate("Taskinfo"), (0, []))

    def test_each_broken_rule_names_its_row(self):
        self.assertCasesBreak([
            ("Taskinfo", 100030, {"frontTaskid": 100029}, "key 100030", "frontTaskid must be 100028"),
            ("Taskinfo", 100002, {"frontTaskid": 100003}, "key 100002", "does not end at 100001"),
            ("Taskinfo", 100015, {"taskPoint": "storageFacade_id"}, "key 100015", "leads nowhere"),
            ("Taskinfo", 100005, {"taskPoint": "matchFacade_id"}, "key 100005", "destination must be '-1'"),
            ("Taskinfo", 200040, {"taskName": "6次胜利"}, "key 200040", "daily name must be '1次胜利'"),
            ("Taskinfo", 200012, {"rewardItem2Num": 135001}, "key 200012", "daily amounts"),
            ("Taskinfo", 200030, {"taskTarget": 11}, "key 200030", "target 10"),
            ("Taskinfo", 100009, {"rewardItem1Num": 639}, "key 100009", "240 x 1.15^k"),
            ("Taskinfo", 100001, {"taskTarget": "1.0"}, "row 1", "not a 32-bit int"),
            ("Taskinfo", 100044, {"rewardItem6": 100001, "rewardItem6Num": 1}, "key 100044", "slots 6 to 8"),
            ("Items", 100155, {"name": "急救箱"}, "key 100014", "must resolve in Items as '医疗箱'"),
        ])

    def test_reward_items_must_resolve_in_the_item_table(self):
        self.fixture.drop("Items", 100159)
        self.assertBroken("key 100003", "reward item 100159 must resolve")


if __name__ == "__main__":
    unittest.main()
