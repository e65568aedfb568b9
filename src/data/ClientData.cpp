/*
 * Answers lookups over a set of configuration tables, each held as a member list whose
 * dataMapping() gives access to its rows. The constructor hands each list its rows from one
 * TableSources. Keyed lookups then call find on the mapping and get a row pointer or null. Some of
 * them pass through require, which turns a miss into a TableError, while their find twins hand
 * back the null. The value-object builders sit on top of the row lookups and copy fields out, so
 * callers may change the result without touching a table. The only write to a row is the picture
 * choice in getPlayerNatureByID, which getPlayerVOByID also goes through.
 */
#include "data/ClientData.h"

#include "data/TableError.h"

#include <string>

namespace data {

namespace {

// The error text of a throwing lookup.
std::string missingKey(std::string_view key, std::string_view ending)
{
    // The space that ends this prefix is part of the message, as the tests compare the whole text.
    // Key "2050" with the formation ending gives "配置表中没有ID为 2050的 阵型强化的对象".
    std::string message = "配置表中没有ID为 ";
    message += key;
    message += ending;
    return message;
}

// Shared by the throwing lookups. Record is deduced from the list argument, so a call names only
// the table, the key and the ending. The result refers to the table's own row, not to a copy.
template <class Record>
const Record& require(TableList<Record>& list, std::string_view key, std::string_view ending)
{
    if (const Record* row = list.dataMapping().find(key))
        return *row;
    // The text is put together only after a miss, so a successful lookup builds no string.
    throw TableError(missingKey(key, ending));
}

// Each ending starts with 的 and is appended straight after the key, so a new one must bring its
// own spacing. The wording is what tells the tables apart in an error, since two tables can miss
// on the same key.
constexpr std::string_view kFormationStrengEnding = "的 阵型强化的对象";
constexpr std::string_view kPvpMonthEnding = "的 联赛月榜的对象";
constexpr std::string_view kPvpRankEnding = "的 联赛当前榜的对象";
constexpr std::string_view kActRewardEnding = "的 活跃度的对象";
constexpr std::string_view kPvpCupRankEnding = "的 杯赛排名奖励的对象";
constexpr std::string_view kPvpCupWeekEnding = "的 杯赛周榜的对象";
constexpr std::string_view kTeShuEnding = "的 特殊buff的对象";
constexpr std::string_view kOpenPanlEnding = "的 炫耀的对象";

} // namespace

// rowsOf picks the rows by record type, so a table is tied to its source by the type named here.
// Members are initialised in the order the class declares them, whatever the order of this list;
// keep the two the same when adding a table.
ClientData::ClientData(const TableSources& sources)
    : _create(sources.rowsOf<Create>())
    , _vipmes(sources.rowsOf<Vipview>())
    , _light(sources.rowsOf<Light>())
    , _playerNatureList(sources.rowsOf<Playernature>())
    , _formationList(sources.rowsOf<Formationsite>())
    , _itemsList(sources.rowsOf<Items>())
    , _buffList(sources.rowsOf<Buffs>())
    , _loginAward(sources.rowsOf<Loginreword>())
    , _liveness(sources.rowsOf<Activitytask>())
    , _lineupShow(sources.rowsOf<Lineupsite>())
    , _tacticsStudy(sources.rowsOf<Tactics>())
    , _rallowPlayer(sources.rowsOf<Convertplayer>())
    , _glimraList(sources.rowsOf<Glimra>())
    , _yaoqingList(sources.rowsOf<Invitereward>())
    , _keizhiList(sources.rowsOf<Formationstrengkezhi>())
    , _kezhimiaoshuList(sources.rowsOf<Kezhidesc>())
    , _daLianSaiJiangLi(sources.rowsOf<Leaguereword>())
    , _daLianSaiZigeJiangli(sources.rowsOf<Leaguestart>())
    , _PvpcupweekrewardList(sources.rowsOf<Pvpcupweekreward>())
    , _siteList(sources.rowsOf<Site>())
    , _sponsorList(sources.rowsOf<Sponsor>())
    , _buildingList(sources.rowsOf<Building>())
    , _taskList(sources.rowsOf<Taskinfo>())
    , _zhenxingStar(sources.rowsOf<Star>())
    , _formationStrengList(sources.rowsOf<Formationstreng>())
    , _pvpMonthList(sources.rowsOf<Pvpmonthreward>())
    , _pvpRewardList(sources.rowsOf<Pvprankreward>())
    , _actRewardList(sources.rowsOf<Activityreward>())
    , _pvpCupReward(sources.rowsOf<Pvpcuprankreward>())
    , _teshuBuff(sources.rowsOf<Teshubuff>())
    , _openAlert(sources.rowsOf<Openpanl>())
{
}

ClientData& ClientData::shared()
{
    // A function-local static is constructed the first time control gets here, and the language
    // runs that once even if several threads arrive together. This covers the construction, not
    // the lookups that follow. The default argument supplies the sources.
    static ClientData hub;
    return hub;
}

// Not a const member, because the first dataMapping() call may have to build the table. The same
// holds for the other keyed lookups. The const on the returned row keeps callers from writing to
// data that every later lookup shares.
const Items* ClientData::getItemByID(std::string_view itemid)
{
    return _itemsList.dataMapping().find(itemid);
}

const Buffs* ClientData::getBuffByID(std::string_view buffid)
{
    return _buffList.dataMapping().find(buffid);
}

const Vipview* ClientData::getVipmesg(std::string_view vipid)
{
    return _vipmes.dataMapping().find(vipid);
}

const Loginreword* ClientData::getLoginAward(std::string_view signinnumber)
{
    return _loginAward.dataMapping().find(signinnumber);
}

const Activitytask* ClientData::getLiveness(std::string_view taskId)
{
    return _liveness.dataMapping().find(taskId);
}

// Takes a formation id, as getFormationsiteByID does, but reads another table, so a hit in one
// does not promise a hit in the other.
const Lineupsite* ClientData::getLineup(std::string_view formationid)
{
    return _lineupShow.dataMapping().find(formationid);
}

const Light* ClientData::getLight(std::string_view id2)
{
    return _light.dataMapping().find(id2);
}

const Tactics* ClientData::getStudy(std::string_view chengxuId)
{
    return _tacticsStudy.dataMapping().find(chengxuId);
}

const Formationstrengkezhi* ClientData::getKeZhi(std::string_view chengxuId)
{
    return _keizhiList.dataMapping().find(chengxuId);
}

const Kezhidesc* ClientData::getKeZhimiaoshu(std::string_view formationkezhiId)
{
    return _kezhimiaoshuList.dataMapping().find(formationkezhiId);
}

const Leaguereword* ClientData::getDaLianSaiJiangLi(std::string_view level)
{
    return _daLianSaiJiangLi.dataMapping().find(level);
}

// Keyed by level like getDaLianSaiJiangLi, but over a table of its own with a different record
// type.
const Leaguestart* ClientData::getDaLianSaiZigeJiangli(std::string_view level)
{
    return _daLianSaiZigeJiangli.dataMapping().find(level);
}

const Convertplayer* ClientData::getRallow(std::string_view playerId)
{
    return _rallowPlayer.dataMapping().find(playerId);
}

const Glimra* ClientData::getGlimra(std::string_view clientId)
{
    return _glimraList.dataMapping().find(clientId);
}

const Invitereward* ClientData::getYaoqingJiangli(std::string_view rewardid)
{
    return _yaoqingList.dataMapping().find(rewardid);
}

const Create* ClientData::getCreateID(std::string_view teamId)
{
    return _create.dataMapping().find(teamId);
}

const Formationsite* ClientData::getFormationsiteByID(std::string_view formationid)
{
    return _formationList.dataMapping().find(formationid);
}

const Building* ClientData::getBuildingByID(std::string_view buildid)
{
    return _buildingList.dataMapping().find(buildid);
}

const Taskinfo* ClientData::getTaskById(std::string_view taskId)
{
    return _taskList.dataMapping().find(taskId);
}

const Formationstreng& ClientData::getFormationStreng(std::string_view chengxuId)
{
    return require(_formationStrengList, chengxuId, kFormationStrengEnding);
}

const Pvpmonthreward& ClientData::getPvpMonthRewardList(std::string_view pvpmonthmin)
{
    return require(_pvpMonthList, pvpmonthmin, kPvpMonthEnding);
}

const Pvprankreward& ClientData::getPvpRewardList(std::string_view pvprankid)
{
    return require(_pvpRewardList, pvprankid, kPvpRankEnding);
}

const Activityreward& ClientData::getActRewardList(std::string_view actid)
{
    return require(_actRewardList, actid, kActRewardEnding);
}

// Its parameter has the same name as that of getPvpRewardList, yet the table and the error ending
// differ; the two are not interchangeable.
const Pvpcuprankreward& ClientData::getPvpCupRewardList(std::string_view pvprankid)
{
    return require(_pvpCupReward, pvprankid, kPvpCupRankEnding);
}

const Pvpcupweekreward& ClientData::getPvpCupWeekRewardList(std::string_view pvpmonthmin)
{
    return require(_PvpcupweekrewardList, pvpmonthmin, kPvpCupWeekEnding);
}

const Teshubuff& ClientData::getTeShu(std::string_view buffid)
{
    return require(_teshuBuff, buffid, kTeShuEnding);
}

const Openpanl& ClientData::getOpenPanl(std::string_view causeId)
{
    return require(_openAlert, causeId, kOpenPanlEnding);
}

// Reads the same list as getFormationStreng, so the two agree on which keys exist and differ only
// in how they report a miss. The other find twins pair up in the same way.
const Formationstreng* ClientData::findFormationStreng(std::string_view chengxuId)
{
    return _formationStrengList.dataMapping().find(chengxuId);
}

const Pvpmonthreward* ClientData::findPvpMonthRewardList(std::string_view pvpmonthmin)
{
    return _pvpMonthList.dataMapping().find(pvpmonthmin);
}

const Pvprankreward* ClientData::findPvpRewardList(std::string_view pvprankid)
{
    return _pvpRewardList.dataMapping().find(pvprankid);
}

const Activityreward* ClientData::findActRewardList(std::string_view actid)
{
    return _actRewardList.dataMapping().find(actid);
}

const Pvpcuprankreward* ClientData::findPvpCupRewardList(std::string_view pvprankid)
{
    return _pvpCupReward.dataMapping().find(pvprankid);
}

const Pvpcupweekreward* ClientData::findPvpCupWeekRewardList(std::string_view pvpmonthmin)
{
    return _PvpcupweekrewardList.dataMapping().find(pvpmonthmin);
}

const Teshubuff* ClientData::findTeShu(std::string_view buffid)
{
    return _teshuBuff.dataMapping().find(buffid);
}

const Openpanl* ClientData::findOpenPanl(std::string_view causeId)
{
    return _openAlert.dataMapping().find(causeId);
}

// This mapping is a plain vector, not a keyed map, so a reader indexes it by position and has to
// stay below size(). With no source rows it is empty.
const std::vector<Star>& ClientData::getStars()
{
    return _zhenxingStar.dataMapping();
}

const RowMap<Sponsor>& ClientData::getSponsorList()
{
    return _sponsorList.dataMapping();
}

const RowMap<Teshubuff>& ClientData::getTeShuList()
{
    return _teshuBuff.dataMapping();
}

const Sponsor* ClientData::getSponsorVOById(int32_t id)
{
    // Compares the numeric field, so the caller needs no key text. The cost grows with the number
    // of rows, and the first match wins. With ids 1 to 10, id 11 is compared ten times before the
    // null return.
    for (const Sponsor& sponsor : _sponsorList.dataMapping()) {
        if (sponsor.sponsorid == id)
            return &sponsor;
    }
    return nullptr;
}

const Playernature* ClientData::getPlayerNatureByID(std::string_view playerid, const Edition& edition)
{
    // The pointer is deliberately not const here, as the picture choice below writes through it.
    Playernature* row = _playerNatureList.dataMapping().find(playerid);
    if (!row)
        return nullptr;
    // An iosOrAnd of 1 takes pic1 and any other value takes pic2. Neither source field is
    // overwritten, so a later phone call can still choose again. When client is not 1, pic stays
    // as it stands, which may be the result of an earlier choice.
    if (edition.client == 1)
        row->pic = edition.iosOrAnd == 1 ? row->pic1 : row->pic2;
    return row;
}

std::string_view ClientData::getLocalByID(std::string_view siteid)
{
    const Site* site = _siteList.dataMapping().find(siteid);
    // The view for an unknown id is default-constructed: its length is 0 and its data() is null.
    // Test it with empty() and do not hand data() to code that expects a C string.
    return site ? site->acronym : std::string_view();
}

std::string_view ClientData::getLocalName(std::string_view siteid)
{
    const Site* site = _siteList.dataMapping().find(siteid);
    return site ? site->name : std::string_view();
}

std::optional<PlayerVO> ClientData::getPlayerVOByID(std::string_view playerid, const Edition& edition)
{
    // Goes through the edition-aware lookup so that the picture is settled before it is copied
    // below. The call can therefore change the shared row as well.
    const Playernature* row = getPlayerNatureByID(playerid, edition);
    if (!row)
        return std::nullopt;
    PlayerVO player;
    // The match is on exact text, so the caller's key is also the row's key. Members not assigned
    // here keep their PlayerVO defaults.
    player.playerId = std::string(playerid);
    player.pic = std::string(row->pic);
    player.name = std::string(row->name);
    player.hit = row->hit;
    player.defend = row->defend;
    player.speed = row->speed;
    player.skill = row->skill;
    player.body = row->body;
    return player;
}

std::optional<FormationVO> ClientData::getFormationVOByID(std::string_view formationid)
{
    const Formationsite* row = getFormationsiteByID(formationid);
    if (!row)
        return std::nullopt;
    FormationVO formation;
    formation.formationid = std::string(formationid);
    formation.name = std::string(row->name);
    formation.describe = std::string(row->describe);
    formation.icon = std::string(row->icon);
    formation.hitadd = row->hitadd;
    formation.defendadd = row->defendadd;
    formation.speedadd = row->speedadd;
    formation.skilladd = row->skilladd;
    // The one bonus whose name differs between row and value object: bodyadd is filled from
    // heightadd.
    formation.bodyadd = row->heightadd;
    // Points and pointID are filled in the same slot order, so index i in both describes the same
    // slot.
    formation.points = {
        {row->x1, row->y1},
        {row->x2, row->y2},
        {row->x3, row->y3},
        {row->x4, row->y4},
        {row->x5, row->y5},
        {row->x6, row->y6},
        {row->x7, row->y7},
        {row->x8, row->y8},
        {row->x9, row->y9},
        {row->x10, row->y10},
        {row->x11, row->y11},
    };
    // keyText turns the number into the form the lookups take: site 14 becomes "14", which
    // getLocalName accepts. Repeated sites stay, one entry for each slot.
    for (int32_t site : {row->site1, row->site2, row->site3, row->site4, row->site5, row->site6, row->site7,
             row->site8, row->site9, row->site10, row->site11})
        formation.pointID.push_back(keyText(site));
    return formation;
}

std::vector<FormationVO> ClientData::getAllFormationVO(std::span<const OwnedFormation> list)
{
    std::vector<FormationVO> formations;
    // An upper bound: skipped entries make the result shorter, so an index into it need not match
    // the index in list.
    formations.reserve(list.size());
    for (const OwnedFormation& owned : list) {
        std::optional<FormationVO> formation = getFormationVOByID(owned.formationId);
        if (!formation)
            continue; // a formation the table lacks has nothing to show
        // The level belongs to the owned entry, not to the table row, so getFormationVOByID cannot
        // set it.
        formation->formationLevel = owned.formationLevel;
        formations.push_back(std::move(*formation));
    }
    return formations;
}

std::vector<ShopItemTypeVO> ClientData::getShopItemTypeVOArr() const
{
    // Reads no table, so it can be const and triggers no build. The vector is returned by value
    // and belongs to the caller.
    return {{1, "热卖"}, {2, "消耗类"}, {3, "战术类"}, {4, "活动"}, {5, "其他"}};
}

} // namespace data
