// The names of the league family's nodes, as tests and the tutorial find them.
#pragma once

#include <string_view>

namespace league::names {

// String constants that give the scene nodes of the league screens one shared spelling, so a
// lookup and the node it looks for cannot drift apart. They hold no state, and being inline
// constexpr they can be included from many sources without duplicate definitions.
inline constexpr std::string_view signUpButton = "btn_BaoMing";
inline constexpr std::string_view rewardButton = "btn_chakansaichenganpai";
// Matching is case-sensitive: this value and pageBack below differ only in the capital B, so the
// two are not interchangeable.
inline constexpr std::string_view signUpBack = "btn_Back";
inline constexpr std::string_view rewardAlert = "LianSaiJiangLiAlert";
inline constexpr std::string_view rewardClose = "btn_close";
inline constexpr std::string_view fixturesPage = "SaiChengFrame";
inline constexpr std::string_view tablePage = "LianSaiJiFen";
inline constexpr std::string_view fixturesLeft = "btn_Left";
inline constexpr std::string_view fixturesRight = "btn_Right";
inline constexpr std::string_view pageRefresh = "btn_Refush";
inline constexpr std::string_view pageBack = "btn_back";
inline constexpr std::string_view selectFrame = "LianSaiSelect";
inline constexpr std::string_view selectOwnLeague = "btn_goLeague";
inline constexpr std::string_view selectRules = "btn_guiZe";
inline constexpr std::string_view selectBack = "btn_selectBack";
inline constexpr std::string_view rulesAlert = "LianSaiBangZhu";
inline constexpr std::string_view bigLeagueFrame = "DaLianSaiFrame";
inline constexpr std::string_view bigLeagueBack = "btn_leagueBack";
inline constexpr std::string_view bigNextMatchPage = "SaiChengGuiZeFrame";
// The "daLianSai." prefix keeps this name and the next one distinct from fixturesPage and
// tablePage, whose values are otherwise identical.
inline constexpr std::string_view bigFixturesPage = "daLianSai.SaiChengFrame";
inline constexpr std::string_view bigTablePage = "daLianSai.LianSaiJiFen";
inline constexpr std::string_view bigSeasonsPage = "LiJieFrame";
inline constexpr std::string_view bigScorersPage = "QiuYuanFrame";
inline constexpr std::string_view bigRewardsPage = "JiangLiFrame";

} // namespace league::names
