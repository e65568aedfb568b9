"""Writes the sponsor table: ten sponsors, each signed from a club level of
its own, with its fee and signing cost by the sponsor's number.
Usage: Sponsor.py [OUT.tsv]"""

import tsvlib

FIELDS = ["id", "sponsorid", "name", "description", "get", "cool", "prelv", "power", "sponsorship", "icon"]

# sponsorid -> (name, club level to sign, logo, description)
SPONSORS = {
    1: ("Dastro世纪", 1, "dastroshiji.png",
        "Dastro世纪是一家专注于足球游戏研发的游戏开发公司，一直积极支持各级足球俱乐部的成长。"),
    2: ("天豪国际", 5, "zanzhu1.png",
        "天豪国际是享誉全球的体育用品品牌，旗下球鞋与球衣深受职业球员喜爱，愿与有潜力的球队携手前行。"),
    3: ("英奇银行", 20, "zanzhu2.png",
        "英奇银行是一家历史悠久的商业银行，以稳健经营著称，长期赞助本地足球赛事与青训计划。"),
    4: ("钻石银行", 30, "zanzhu3.png",
        "钻石银行是业务遍布全国的大型银行，致力于为球队提供资金支持，帮助俱乐部走向更高的舞台。"),
    5: ("天蓝之水", 35, "zanzhu4.png",
        "天蓝之水是知名的矿泉水生产商，水源取自高山冰川，是众多运动员训练和比赛时的首选饮品。"),
    6: ("星光影城", 40, "zanzhu5.png",
        "星光影城是遍布各大城市的连锁影院，常年为球迷直播精彩赛事，希望借助足球吸引更多观众。"),
    7: ("DFC", 45, "zanzhu6.png",
        "DFC是一家底蕴深厚的老牌足球俱乐部，愿意将多年积累的经验与资源分享给新兴的球队。"),
    8: ("天天银行", 50, "zanzhu7.png",
        "天天银行是一家服务周到的社区银行，网点遍布城乡，希望通过赞助足球拉近与市民的距离。"),
    9: ("主题足球", 55, "zanzhu8.png",
        "主题足球是一家新锐科技公司，专注于研发足球数据分析系统，为球队的战术决策提供技术支持。"),
    10: ("PISCES", 60, "zanzhu9.png",
         "PISCES是来自欧洲的高端腕表品牌，以精准和优雅闻名，只与实力出众的球队建立合作。"),
}


def rows():
    for sponsor, (name, level, icon, description) in SPONSORS.items():
        power = min(10000, 2000 * (sponsor - 1))
        yield [sponsor, sponsor, name, description, 10, 300, level, power, 40000 + 2000 * sponsor, icon]


if __name__ == "__main__":
    tsvlib.write_table(tsvlib.output_path("Sponsor.tsv"), FIELDS, list(rows()))
