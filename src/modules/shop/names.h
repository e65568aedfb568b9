// The names of the shop's and the sponsors' nodes, as tests find them.
#pragma once

#include <string_view>

namespace shop::names {

// The shop.
inline constexpr std::string_view shopScreen = "ShopFrame";
inline constexpr std::string_view tabBar = "TabBar";
inline constexpr std::string_view tab = "tab_"; // followed by the tab number
inline constexpr std::string_view cell = "ShopItemView";
// The sponsor rows give their own name and description labels the same texts as literals, so
// changing this constant or the next does not rename those.
inline constexpr std::string_view cellName = "txt_name";
inline constexpr std::string_view cellDesc = "txt_desc";
inline constexpr std::string_view cellPrice = "txt_price";
inline constexpr std::string_view buy = "btn_buy";
inline constexpr std::string_view downBar = "ShopDownBar";
inline constexpr std::string_view back = "btn_fanhui";
inline constexpr std::string_view recharge = "btn_zhongZhi";
inline constexpr std::string_view warehouse = "btn_cangku";

// The quantity dialog.
inline constexpr std::string_view dialogName = "txt_itemName";
inline constexpr std::string_view quantity = "txt_num";
inline constexpr std::string_view minus = "btn_jian";
inline constexpr std::string_view plus = "btn_jia";
inline constexpr std::string_view message = "txt_msg";
inline constexpr std::string_view ok = "btn_ok";
inline constexpr std::string_view cancel = "btn_clear";

// The sponsors.
inline constexpr std::string_view sponsorScreen = "SponsorFrame";
// All sponsor rows share this name, so a single row has to be told apart by its position or its
// state.
inline constexpr std::string_view row = "SponsorItem";
inline constexpr std::string_view price = "txt_jinbi";
inline constexpr std::string_view force = "btn_qiangzheng";
inline constexpr std::string_view collectAll = "btn_yijianlingqu";
inline constexpr std::string_view sponsorBack = "btn_back";
// Each row has its own collect and sign button under these two names, so look for them inside a
// row, not across the screen.
inline constexpr std::string_view collect = "btn_lingqu";
inline constexpr std::string_view sign = "btn_qianyue";
// Also the label that shows the text for no collections left.
inline constexpr std::string_view countDown = "txt_time";
// Holds the level needed, or the energy cost once the sponsor can be signed.
inline constexpr std::string_view note = "txt_note";

} // namespace shop::names
