"""Checks the liveness tasks: tasks 1 to 8 as listed, the go button's
target and label that stand or fall together, and the points that add up
to the top chest's 100.
Usage: Activitytask.py TABLES_DIR"""

import sys

import _smalltables as st
import _tablecheck as tc

FIELDS = ["id", "taskId", "taskName", "tasklogo", "taskOverType", "maxNeedNum", "rewardActivity", "taskPoint", "word",
          "zell"]
TEXT = {"taskName", "tasklogo", "taskPoint", "word", "zell"}

LISTED = {
    1: ("挑战好友", "tasklogo1.png", 23, 5, 10, "a", "a"),
    2: ("领取赞助费", "tasklogo2.png", 4, 5, 10, "sponsorFacade", "财政"),
    3: ("每日登陆", "tasklogo3.png", 27, 1, 10, "a", "a"),
    4: ("领取设施资金", "tasklogo4.png", 6, 10, 10, "stadiumFacade", "设施"),
    5: ("友谊赛", "tasklogo5.png", 18, 5, 10, "matchFacade", "比赛"),
    6: ("完成20次日常任务", "tasklogo6.png", 26, 20, 20, "a", "a"),
    7: ("获得10次胜利", "tasklogo8.png", 15, 10, 15, "matchFacade", "比赛"),
    8: ("获得5次胜利", "tasklogo8.png", 15, 5, 15, "matchFacade", "比赛"),
}
TOP_CHEST = 100
# The module registry's field names a go button may start.
MODULE_FIELDS = {"sponsorFacade", "stadiumFacade", "matchFacade"}


def validate(check, tables_dir):
    rows = check.load(tables_dir, FIELDS, TEXT, "taskId")
    if not rows:
        return
    check.keys(rows, range(1, 9))
    for row in rows:
        task = row["taskId"]
        if task in LISTED:
            st.expect_cells(check, row, dict(zip(FIELDS[2:9], LISTED[task])), "the liveness task list")
        check.expect(row, "zell", "a", "every row")
        if (row["taskPoint"] == "a") != (row["word"] == "a"):
            check.fail(row.where(), "taskPoint %r and word %r: a go button has both or neither"
                       % (row["taskPoint"], row["word"]))
        if row["taskPoint"] not in MODULE_FIELDS | {"a"}:
            check.fail(row.where(), "taskPoint %r names no module field of the registry" % row["taskPoint"])
    total = sum(row["rewardActivity"] or 0 for row in rows)
    if total != TOP_CHEST:
        check.fail("table", "the tasks give %d liveness points, not the top chest's %d" % (total, TOP_CHEST))
    chests = tc.other_table(check, tables_dir, "Activityreward", "actid")
    if chests is not None:
        top = max((int(chest["activity"]) for chest in chests.values()), default=None)
        if top != total:
            check.fail("table", "the tasks give %d points, the top chest needs %s" % (total, top))


if __name__ == "__main__":
    sys.exit(tc.run("Activitytask", validate))
