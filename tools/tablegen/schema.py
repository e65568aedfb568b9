"""The record of every static table: its fields in constructor order with
their types. The first field is the row number, the second the key. Fields
are 32-bit signed integers unless marked ":s" (text) or ":r" (64-bit real).

This is the one place that says what a table file's header must be; the
code generator and the linter read it."""


def _triples(prefix, count, name_suffix="name", count_suffix="count", first=1):
    out = []
    for n in range(first, count + 1):
        out += ["%s%d" % (prefix, n), "%s%d%s:s" % (prefix, n, name_suffix), "%s%d%s" % (prefix, n, count_suffix)]
    return out


def _slots(kind):
    out = []
    for n in range(1, 12):
        out += ["%s%d" % (kind, n), "x%d" % n, "y%d" % n]
    return out


def _pairs(name, value_suffix, count):
    out = []
    for n in range(1, count + 1):
        out += ["%s%d" % (name, n), "%s%d%s" % (name, n, value_suffix)]
    return out


_LEVELS = "STlv AMRlv AMLlv AMClv MRlv MLlv MClv DMClv WBRlv WBLlv DRlv DLlv DClv GKlv".split()

# name -> field list. Order of this dict is the order of the hub's members.
TABLES = {
    "Playernature": "id playerid name:s pic:s pic1:s pic2:s type worth hit defend speed skill body statusID health"
    " gameprice RMBprice stopprice nowteam:s height birth:s location:s nationalityicon:s".split()
    + _LEVELS + "createplayer level zuid shengwang julebuid guojiaid".split(),
    "Formationsite": "id formationid name:s describe:s".split() + _slots("site")
    + "description:s icon:s hitadd:r defendadd:r speedadd:r skilladd:r heightadd:r gk dc mc st".split(),
    "Items": "id itemid name:s type typeDesc:s icon:s paixu page gPrice ingoPrice shengwangPrice useLevel"
    " itemUseResult itemUseMethod:s itemUseValue:s maxLastTime timeOut maxLimitNumber itemDesc:s bangding jiaoyi".split(),
    "Buffs": "id buffid name:s type addNumber keepTime".split() + _pairs("result", "Value", 5) + ["buffsinfo:s", "icon:s"],
    "Create": "id teamId teamLogo:s jerseyId jerseyLogo:s starId starLogo:s site starDesc:s".split(),
    "Vipview": "id vipid level rmb item itemnumber".split() + ["description%d:s" % n for n in range(1, 15)],
    "Loginreword": "id signinnumber goodsid1 goodsnumber1 name1:s icon1:s goodsid2 goodsnumber2 name2:s icon2:s".split(),
    "Activitytask": "id taskId taskName:s tasklogo:s taskOverType maxNeedNum rewardActivity taskPoint:s word:s zell:s".split(),
    "Lineupsite": "id formationid name:s description:s".split() + _slots("type"),
    "Light": "id id2 light".split(),
    "Tactics": "id chengxuId littleId maxId type level name:s logo:s studyLevel hitadd defendadd speedadd skilladd"
    " bodyadd showwinodds showprobability desc:s consumeID needGold needPower".split(),
    "Convertplayer": "id playerId refresh playerName:s playerImg:s playerType hit defend speed skill body srar position"
    " sitelv itemId itemNum commonPlayerId preItemNum".split(),
    "Glimra": "id clientId type zuanlv rewardDesc:s"
    " rewardType1 rewardName1:s rewardImg1:s rewardCount1 rewardType2 rewardName2:s rewardImg2:s rewardCount2"
    " rewardType3 rewardName3:s rewardImg3:s rewardItem3 rewardNum3 rewardType4 rewardName4:s rewardImg4:s rewardItem4"
    " rewardNum4 rewardType5 rewardName5 rewardImg5:s rewardItem5 rewardNum5"
    " rewardType6 rewardName6 rewardImg6:s rewardItem6 rewardNum6".split(),
    "Invitereward": "id rewardid number".split()
    + sum((["item%d:s" % n, "itemid%d" % n, "num%d" % n] for n in range(1, 5)), []),
    "Formationstrengkezhi": "id chengxuId formationkezhiId formationkezhiLevel useCoin1 useCoin2 useCoin3".split(),
    "Kezhidesc": "id formationkezhiId name:s logo:s desc:s".split(),
    "Leaguereword": "id level pvprankname".split() + _triples("item", 7),
    "Leaguestart": "id level lsname:s".split()
    + sum((["itemsid%d" % n, "itemsname%d:s" % n, "itemsnumber%d" % n] for n in range(1, 6)), []),
    "Pvpcupweekreward": "id pvpmonthmin pvpmonthmax pvpmonthname:s".split() + _triples("item", 6),
    "Site": "id siteid name:s acronym:s goalpriority assistpriority".split(),
    "Sponsor": "id sponsorid name:s description:s get cool prelv power sponsorship icon:s".split(),
    "Building": "id buildid name:s lv locationID consume description:s openlv output nextoutput round pic:s"
    " touqucishu touqulengque".split(),
    "Taskinfo": "id taskId taskName:s taskDesc:s taskTargetDesc:s taskTarget taskTargetType taskPointDesc:s"
    " taskPoint:s guideId:s taskImage:s taskDetail:s taskLevel frontTaskid taskType showType".split()
    + _pairs("rewardItem", "Num", 8),
    "Star": "id di zhishu xingxing:s style".split(),
    "Formationstreng": "id chengxuId formationId formationLevel name:s logo:s hitadd defendadd speedadd skilladd"
    " bodyadd comprehensivePower desc:s useCoin2 useCoin3".split(),
    "Pvpmonthreward": "id pvpmonthmin pvpmonthmax pvpmonthname:s".split() + _triples("item", 5),
    "Pvprankreward": "id pvprankid pvprankname:s".split() + _triples("item", 5),
    "Activityreward": "id actid activity rewardGold rewardIngot rewardPower rewardExp rewardItem1 rewardItem1Num"
    " rewardItem2 rewardItem2Num rewareItem3 rewardItem3Num".split(),
    "Pvpcuprankreward": "id pvprankid pvprankname:s".split() + _triples("item", 5),
    "Teshubuff": "id buffid buffname:s buffpic:s pic2:s showid countryid teamid buffcondition comprehensivePower:r"
    " buffdesc:s country:s team:s".split(),
    "Openpanl": "id causeId causeType causeValue priority platform daytimes desc:s tiggerValue type:s tiggerDesc:s"
    " desc1:s desc2:s".split(),
}

# Row counts the game's data has; the linter checks a present table against them.
ROW_COUNTS = {
    "Playernature": 1275, "Formationsite": 37, "Items": 463, "Buffs": 191, "Create": 15, "Vipview": 9,
    "Loginreword": 5, "Activitytask": 8, "Lineupsite": 37, "Light": 2, "Tactics": 549, "Convertplayer": 119,
    "Glimra": 10, "Invitereward": 5, "Formationstrengkezhi": 3737, "Kezhidesc": 37, "Leaguereword": 216,
    "Leaguestart": 9, "Pvpcupweekreward": 6, "Site": 15, "Sponsor": 10, "Building": 110, "Taskinfo": 110,
    "Star": 51, "Formationstreng": 3700, "Pvpmonthreward": 6, "Pvprankreward": 4, "Activityreward": 4,
    "Pvpcuprankreward": 6, "Teshubuff": 49, "Openpanl": 306,
}

# Tables whose rows are walked by array index (the key is the index) rather than looked up by key text.
INDEXED = {"Star"}


def fields(table):
    """[(name, kind)] with kind one of "int", "text", "real"."""
    out = []
    for entry in TABLES[table]:
        name, _, mark = entry.partition(":")
        out.append((name, {"": "int", "s": "text", "r": "real"}[mark]))
    return out


assert len(TABLES) == 31
assert all(len(fields(t)) == len(set(f for f, _ in fields(t))) for t in TABLES)
