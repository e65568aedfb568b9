"""Writes the liveness tasks: the eight daily tasks, their goals, the
liveness points each gives and where its go button leads.
Usage: Activitytask.py [OUT.tsv]"""

import tsvlib

FIELDS = ["id", "taskId", "taskName", "tasklogo", "taskOverType", "maxNeedNum", "rewardActivity", "taskPoint", "word",
          "zell"]

# taskId -> (line text, picture, counted event, goal, points, go-button target, its label)
TASKS = {
    1: ("挑战好友", "tasklogo1.png", 23, 5, 10, "a", "a"),
    2: ("领取赞助费", "tasklogo2.png", 4, 5, 10, "sponsorFacade", "财政"),
    3: ("每日登陆", "tasklogo3.png", 27, 1, 10, "a", "a"),
    4: ("领取设施资金", "tasklogo4.png", 6, 10, 10, "stadiumFacade", "设施"),
    5: ("友谊赛", "tasklogo5.png", 18, 5, 10, "matchFacade", "比赛"),
    6: ("完成20次日常任务", "tasklogo6.png", 26, 20, 20, "a", "a"),
    7: ("获得10次胜利", "tasklogo8.png", 15, 10, 15, "matchFacade", "比赛"),
    8: ("获得5次胜利", "tasklogo8.png", 15, 5, 15, "matchFacade", "比赛"),
}


def rows():
    for task, cells in TASKS.items():
        yield [task, task] + list(cells) + ["a"]


if __name__ == "__main__":
    tsvlib.write_table(tsvlib.output_path("Activitytask.tsv"), FIELDS, list(rows()))
