// The names of the shared bus events and of the module actions. Each value
// is its own name, except the nine whose values the game's data spells
// differently.
#pragma once

#include <string_view>

namespace shell::ActionCollection {

#define TV_ACTION(name) inline constexpr std::string_view name = #name
// Bus events.
TV_ACTION(new_Step);
TV_ACTION(new_Clear);
inline constexpr std::string_view ENTER_SHESHI_WITH_FRIEND = "enter_sheshi_with_friend";
inline constexpr std::string_view BEGIN_MATCH_WITH_FRIEND = "begin_match_with_friend";
TV_ACTION(Friend_main);
TV_ACTION(Friend_sheshi);
TV_ACTION(UPFriend);
TV_ACTION(UPTASK);
// Tutorial step names, broadcast on the bus.
TV_ACTION(new_begin);
TV_ACTION(new_thrid);
TV_ACTION(new_seven);
TV_ACTION(new_fonth);
TV_ACTION(new_sixth);
TV_ACTION(new_caizheng);
TV_ACTION(new_sheshi);
TV_ACTION(new_qiudui);
TV_ACTION(new_qianyue);
TV_ACTION(new_zhanshu);
TV_ACTION(new_zhenrong);
// Module actions: they travel on one module's own channel, never on the bus.
TV_ACTION(GOLOGIN);
TV_ACTION(GORegister);
TV_ACTION(GOTeam);
TV_ACTION(GOChangePassWord);
TV_ACTION(LumoraLogin);
TV_ACTION(LumoraMain);
TV_ACTION(LumoraSelect);
TV_ACTION(LumoraReg);
TV_ACTION(shezhi);
TV_ACTION(shezhi_login);
TV_ACTION(shezhi_reg);
TV_ACTION(TITLEUPDATE);
TV_ACTION(TITLECHANGSTATUS);
TV_ACTION(TITLECHANGBANGZHU);
TV_ACTION(GOTOTASKDATEIL);
TV_ACTION(TASKLIST);
inline constexpr std::string_view NEWNEWS = "NewNews";
TV_ACTION(GOPlayerList);
TV_ACTION(GOPlayerDetail);
TV_ACTION(HosToPlay);
TV_ACTION(UpTiLi);
TV_ACTION(GOTheEnemyDetail);
TV_ACTION(MainGOTheEnemyDetail);
TV_ACTION(GOTheEnemyList);
TV_ACTION(TheEnemyDetailDate);
TV_ACTION(TheResultALLHave);
TV_ACTION(GOMatchResult);
TV_ACTION(GOMatchIng);
inline constexpr std::string_view TACTICS = "tactics";
inline constexpr std::string_view TACTICS_STUDY = "tactics_Study";
inline constexpr std::string_view OPEN_FORMATION_STRONG = "open_formation_strong";
TV_ACTION(GOTORICHANGLIANSAIJIFEN);
TV_ACTION(GOTORICHANGBEISAISAICHENG);
inline constexpr std::string_view KAPIAN_DUIHUAN = "kaPian_DuiHuan";
inline constexpr std::string_view QIUTAN_FANPAI = "qiutan_Fanpai";
inline constexpr std::string_view QIUTAN_UPDATA = "qiutan_Updata";
TV_ACTION(ADDFriend);
TV_ACTION(ADDFriendSucc);
// Named but used by nothing.
TV_ACTION(new_second);
TV_ACTION(new_fifth);
TV_ACTION(PlayToHos);
#undef TV_ACTION

} // namespace shell::ActionCollection
