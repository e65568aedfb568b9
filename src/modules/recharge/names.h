// The names of the recharge family's nodes, as tests find them.
#pragma once

#include <string_view>

namespace recharge::names {

// The recharge screen.
inline constexpr std::string_view rechargeScreen = "ChongZhiFrame";
inline constexpr std::string_view offerRow = "ChongZhiElements";
inline constexpr std::string_view gold = "txt_jinbi";
inline constexpr std::string_view bonus = "txt_ewai";
inline constexpr std::string_view buy = "btn_buy";
inline constexpr std::string_view close = "btn_close";

// The first-charge reward.
inline constexpr std::string_view firstChargeScreen = "ShouChongFrame";
inline constexpr std::string_view action = "btn_shouchong";

// The VIP levels.
inline constexpr std::string_view vipScreen = "VipFrame";
inline constexpr std::string_view vipLine = "VipElements";
inline constexpr std::string_view claim = "btn_lingqu";
inline constexpr std::string_view vipRecharge = "btn_recharge";
inline constexpr std::string_view previous = "btn_prev";
inline constexpr std::string_view next = "btn_next";

} // namespace recharge::names
