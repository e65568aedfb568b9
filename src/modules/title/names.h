// The names of the title bar's nodes, as tests and the tutorial find them.
#pragma once

#include <string_view>

namespace title::names {

// The bar.
inline constexpr std::string_view frame = "TitleFrame";
inline constexpr std::string_view badge = "titleBadge";
inline constexpr std::string_view teamName = "txt_teamName";
inline constexpr std::string_view level = "TitleLevel";
inline constexpr std::string_view exp = "txt_exp";
inline constexpr std::string_view expBar = "expBar";
// Shows the summary's `coin2`, grouped by thousands: 20000 reads "20,000". The gold below it comes
// from `coin`.
inline constexpr std::string_view fund = "txt_fund";
inline constexpr std::string_view gold = "txt_gold";
inline constexpr std::string_view bindGold = "txt_bindGold";
inline constexpr std::string_view energy = "txt_energy";
inline constexpr std::string_view energyBar = "energyBar";
// Holds the wait for the next energy top-up and what it brings, as in "04:59/+50".
inline constexpr std::string_view countDown = "txt_countDown";
inline constexpr std::string_view power = "txt_power";
inline constexpr std::string_view powerStrip = "powerStrip";
inline constexpr std::string_view vip = "txt_vip";
inline constexpr std::string_view vipPicture = "TitleVIP";
// The constant and the node name differ here, so a search by text has to use "txt_status".
inline constexpr std::string_view caption = "txt_status";
inline constexpr std::string_view rechargeButton = "btn_chongzhi";
inline constexpr std::string_view energyButton = "btn_NLadd";
inline constexpr std::string_view helpButton = "btn_bangzhu";
inline constexpr std::string_view marquee = "Marquee";
inline constexpr std::string_view marqueeText = "txt_marquee";

// The help pop-up.
inline constexpr std::string_view help = "bangZhuFrame";
// This and the three names below are given in bangZhuFrame::onBuild, so they find nothing before
// the first build; the pop-up's own name is set in its constructor.
inline constexpr std::string_view helpTitle = "txt_helpTitle";
inline constexpr std::string_view helpText = "txt_helpText";
inline constexpr std::string_view helpClose = "btn_helpClose";
// Shares its identifier with the function title::helpPages; keep the `names::` qualifier to tell
// them apart.
inline constexpr std::string_view helpPages = "helpPageBar";

} // namespace title::names
