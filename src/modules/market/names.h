// The names of the market's nodes, as tests find them.
#pragma once

#include <string_view>

namespace market::names {

// Lookups by name compare the whole text, so letter case counts: this one starts with a small j,
// while buyHall's "JiaoYiFrame" starts with a capital. Change a value only together with the node
// that carries it.
inline constexpr std::string_view frame = "jiShouFrame";
inline constexpr std::string_view buyHall = "JiaoYiFrame";
inline constexpr std::string_view sellHall = "chuShouFrame";

// A category page and its listing row.
inline constexpr std::string_view list = "fix";
// This text is also the start of storageBar and listingBar, so a search by prefix would match all
// three bars. Compare the full name.
inline constexpr std::string_view pageBar = "flipPageBar";
inline constexpr std::string_view back = "btn_fanhui";
inline constexpr std::string_view sort = "btn_paixu";
inline constexpr std::string_view row = "jiaoYiItems";
inline constexpr std::string_view goods = "txt_goods";
inline constexpr std::string_view seller = "txt_seller";
inline constexpr std::string_view price = "txt_price";
inline constexpr std::string_view buy = "btn_goumai";

// The sell hall.
inline constexpr std::string_view formName = "txt_name";
inline constexpr std::string_view priceField = "txt_jiage";
inline constexpr std::string_view quantityField = "txt_shuliang";
inline constexpr std::string_view ok = "btn_ok";
// Not to be confused with withdraw, "btn_quxiao", which is a separate button name.
inline constexpr std::string_view cancel = "btn_clear";
inline constexpr std::string_view terms = "txt_jieshao";
// The sell hall has two lists, each with its own bar: storageList pairs with storageBar,
// listingList with listingBar.
inline constexpr std::string_view storageList = "fixstorage";
inline constexpr std::string_view storageBar = "flipPageBarstorage";
inline constexpr std::string_view listingList = "fixchushou";
inline constexpr std::string_view listingBar = "flipPageBarchushou";
inline constexpr std::string_view count = "txt_chushounum";
inline constexpr std::string_view shop = "btn_shop";
inline constexpr std::string_view storageRow = "StorageItems";
inline constexpr std::string_view listingRow = "ChuShouItems";
inline constexpr std::string_view withdraw = "btn_quxiao";

} // namespace market::names
