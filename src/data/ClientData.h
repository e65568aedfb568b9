// The data hub: owns the 31 static tables and answers lookups by key. Keys
// are the exact decimal text of the record's key ("101"; "0101" and " 101"
// find nothing). A table is built, all rows at once, on its first lookup.
//
// The game keeps one hub for the process; ClientData::shared() is it. Tests
// build hubs of their own over rows of their own (TableSources).
//
//   const Items* item = ClientData::shared().getItemByID("100001"); // nullptr when absent
//
// Throwing lookups (getFormationStreng, getTeShu, ...) raise TableError with
// the game's message for an absent key. Keys that come from server replies
// go through their find* twins instead, which give nullptr: a reply handler
// must never let an exception out.
#pragma once

#include "data/Edition.h"
#include "data/FormationVO.h"
#include "data/Lists.h"
#include "data/PlayerVO.h"
#include "data/ShopItemTypeVO.h"
#include "data/TableSources.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace data {

// One owned formation of the tactics reply's formation list.
struct OwnedFormation {
    std::string formationId;
    int32_t formationLevel = 0;
};

class ClientData {
public:
    explicit ClientData(const TableSources& sources = {});
    ClientData(const ClientData&) = delete;
    ClientData& operator=(const ClientData&) = delete;

    // The process's hub, created on first use (its tables stay unbuilt until looked up).
    static ClientData& shared();

    // Plain lookups: the record under the key, or nullptr.
    const Items* getItemByID(std::string_view itemid);
    const Buffs* getBuffByID(std::string_view buffid);
    const Vipview* getVipmesg(std::string_view vipid);
    const Loginreword* getLoginAward(std::string_view signinnumber);
    const Activitytask* getLiveness(std::string_view taskId);
    const Lineupsite* getLineup(std::string_view formationid);
    const Light* getLight(std::string_view id2);
    const Tactics* getStudy(std::string_view chengxuId);
    const Formationstrengkezhi* getKeZhi(std::string_view chengxuId);
    const Kezhidesc* getKeZhimiaoshu(std::string_view formationkezhiId);
    const Leaguereword* getDaLianSaiJiangLi(std::string_view level);
    const Leaguestart* getDaLianSaiZigeJiangli(std::string_view level);
    const Convertplayer* getRallow(std::string_view playerId);
    const Glimra* getGlimra(std::string_view clientId);
    const Invitereward* getYaoqingJiangli(std::string_view rewardid);
    const Create* getCreateID(std::string_view teamId);
    const Formationsite* getFormationsiteByID(std::string_view formationid);
    const Building* getBuildingByID(std::string_view buildid);
    const Taskinfo* getTaskById(std::string_view taskId);

    // Throwing lookups: TableError "配置表中没有ID为 " + key + the table's ending when absent.
    const Formationstreng& getFormationStreng(std::string_view chengxuId);
    const Pvpmonthreward& getPvpMonthRewardList(std::string_view pvpmonthmin);
    const Pvprankreward& getPvpRewardList(std::string_view pvprankid);
    const Activityreward& getActRewardList(std::string_view actid);
    const Pvpcuprankreward& getPvpCupRewardList(std::string_view pvprankid);
    const Pvpcupweekreward& getPvpCupWeekRewardList(std::string_view pvpmonthmin);
    const Teshubuff& getTeShu(std::string_view buffid);
    const Openpanl& getOpenPanl(std::string_view causeId);
    // Their non-throwing twins, for keys taken from replies: nullptr when absent.
    const Formationstreng* findFormationStreng(std::string_view chengxuId);
    const Pvpmonthreward* findPvpMonthRewardList(std::string_view pvpmonthmin);
    const Pvprankreward* findPvpRewardList(std::string_view pvprankid);
    const Activityreward* findActRewardList(std::string_view actid);
    const Pvpcuprankreward* findPvpCupRewardList(std::string_view pvprankid);
    const Pvpcupweekreward* findPvpCupWeekRewardList(std::string_view pvpmonthmin);
    const Teshubuff* findTeShu(std::string_view buffid);
    const Openpanl* findOpenPanl(std::string_view causeId);

    // Whole tables and search.
    const std::vector<Star>& getStars(); // 51 entries, entry i is `di` i
    const RowMap<Sponsor>& getSponsorList(); // walked in sponsor order 1 to 10
    const Sponsor* getSponsorVOById(int32_t id); // by walking the rows; nullptr when none
    const RowMap<Teshubuff>& getTeShuList(); // the special buffs in table order

    // The player row after the edition's picture choice: on a phone build
    // `pic` becomes `pic1` (iOS) or `pic2` (others), written into the shared
    // row for the rest of the run; the web build leaves it. nullptr when absent.
    const Playernature* getPlayerNatureByID(std::string_view playerid, const Edition& edition);
    // The position's short name ("ST") and full name ("前锋"); empty for an unknown id.
    std::string_view getLocalByID(std::string_view siteid);
    std::string_view getLocalName(std::string_view siteid);
    // New value objects; none for an id the table lacks, so callers skip that entry.
    std::optional<PlayerVO> getPlayerVOByID(std::string_view playerid, const Edition& edition);
    std::optional<FormationVO> getFormationVOByID(std::string_view formationid);
    // One value object per entry, in the same order, with its level set;
    // entries whose formation the table lacks are left out.
    std::vector<FormationVO> getAllFormationVO(std::span<const OwnedFormation> list);

    // The shop's five tabs, new on every call.
    std::vector<ShopItemTypeVO> getShopItemTypeVOArr() const;

    // Read directly by the club-creation wizard, the VIP screen and the line-up page.
    CreateList _create;
    VipviewList _vipmes;
    LightList _light;

private:
    PlayernatureList _playerNatureList;
    FormationsiteList _formationList;
    ItemsList _itemsList;
    BuffsList _buffList;
    LoginrewordList _loginAward;
    ActivitytaskList _liveness;
    LineupsiteList _lineupShow;
    TacticsList _tacticsStudy;
    ConvertplayerList _rallowPlayer;
    GlimraList _glimraList;
    InviterewardList _yaoqingList;
    FormationstrengkezhiList _keizhiList;
    KezhidescList _kezhimiaoshuList;
    LeaguerewordList _daLianSaiJiangLi;
    LeaguestartList _daLianSaiZigeJiangli;
    PvpcupweekrewardList _PvpcupweekrewardList;
    SiteList _siteList;
    SponsorList _sponsorList;
    BuildingList _buildingList;
    TaskinfoList _taskList;
    StarList _zhenxingStar;
    FormationstrengList _formationStrengList;
    PvpmonthrewardList _pvpMonthList;
    PvprankrewardList _pvpRewardList;
    ActivityrewardList _actRewardList;
    PvpcuprankrewardList _pvpCupReward;
    TeshubuffList _teshuBuff;
    OpenpanlList _openAlert;
};

} // namespace data
