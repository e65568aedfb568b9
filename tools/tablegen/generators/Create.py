"""Writes the team-creation choices: fifteen rows, each a badge, a jersey and
a star player side by side (the wizard's three pickers are independent).
Usage: Create.py [OUT.tsv]"""

import tsvlib

FIELDS = ["id", "teamId", "teamLogo", "jerseyId", "jerseyLogo", "starId", "starLogo", "site", "starDesc"]

# row -> (star's player id, position id, honours)
STARS = {
    1: (200139, 1, "荣耀：两届联赛金靴奖得主，国家队历史射手榜前三，禁区内的终极杀手。"),
    2: (200176, 1, "荣耀：欧洲冠军杯冠军，单赛季联赛进球三十粒，头球与抢点俱佳。"),
    3: (200247, 2, "荣耀：联赛冠军，年度最佳右边锋，速度奇快，传中精准。"),
    4: (200147, 3, "荣耀：洲际杯冠军，三届联赛助攻王，左路突破无人能挡。"),
    5: (200134, 4, "荣耀：世界杯最佳球员，联赛冠军，中场核心，传球视野开阔。"),
    6: (200141, 5, "荣耀：两届联赛冠军，国家队主力右前卫，体能充沛，往返奔跑不知疲倦。"),
    7: (200143, 6, "荣耀：联赛冠军，杯赛冠军，左脚任意球堪称一绝，传中精准。"),
    8: (200160, 7, "荣耀：三届联赛冠军，欧洲冠军杯冠军，中场节拍器，控球稳健。"),
    9: (200142, 7, "荣耀：世界杯冠军，年度最佳中场，攻守兼备，远射威力惊人。"),
    10: (200117, 8, "荣耀：联赛冠军，国家队队长，扫荡中场的铁闸，拦截与抢断出色。"),
    11: (200287, 11, "荣耀：联赛最佳阵容右后卫，杯赛冠军，助攻凶猛，防守积极。"),
    12: (200233, 12, "荣耀：欧洲冠军杯冠军，联赛冠军，左路攻守兼备的全能后卫。"),
    13: (200154, 13, "荣耀：世界杯冠军，年度最佳后卫，防线领袖，制空能力出众。"),
    14: (200162, 13, "荣耀：两届联赛冠军，国家队主力中卫，卡位精准，铲断干净利落。"),
    15: (200111, 14, "荣耀：世界杯最佳门将，三届联赛冠军，反应神速，扑救点球如有神助。"),
}


def rows():
    for row, (star, site, honours) in STARS.items():
        yield [row, 10000 + row, "teamLogo%d.png" % row, 20000 + row, "jerseyLogo%d.png" % row,
               star, "starLogo%d.png" % row, site, honours]


if __name__ == "__main__":
    tsvlib.write_table(tsvlib.output_path("Create.tsv"), FIELDS, list(rows()))
