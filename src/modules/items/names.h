// The names of the items family's nodes, as tests and the tutorial find them.
#pragma once

#include <string_view>

namespace items::names {

// The warehouse.
inline constexpr std::string_view storageScreen = "CangKuFrame";
inline constexpr std::string_view storagePage = "StorageFrame";
inline constexpr std::string_view page = "txt_page";
inline constexpr std::string_view prev = "btn_prev";
inline constexpr std::string_view next = "btn_next";
inline constexpr std::string_view back = "btn_back";
inline constexpr std::string_view shop = "btn_shop";
inline constexpr std::string_view notice = "StorageNews";

// A warehouse card.
inline constexpr std::string_view card = "StorageElements";
inline constexpr std::string_view cardName = "txt_name";
inline constexpr std::string_view cardTime = "txt_time";
inline constexpr std::string_view cardDesc = "txt_desc";
inline constexpr std::string_view use = "btn_use";

// The energy items pop-up.
inline constexpr std::string_view energyFrame = "NengLiangFrame";
inline constexpr std::string_view energyCell = "NengLiangItems";
inline constexpr std::string_view goShop = "btn_goShop";
inline constexpr std::string_view cancel = "btn_cancel";
inline constexpr std::string_view close = "btn_close";

} // namespace items::names
