"""The six bands of the monthly and weekly boards that two reward tables
share: (first rank, last rank, label, the player card of the band). A band
is keyed by its first rank."""

BANDS = [
    (1, 1, "冠军", "红色球员卡"),
    (2, 2, "亚军", "橙色球员卡"),
    (3, 3, "季军", "橙色球员卡"),
    (4, 5, "4-5", "橙色球员卡"),
    (6, 10, "6-10", "橙色球员卡"),
    (11, 20, "11-20", "橙色球员卡"),
]
