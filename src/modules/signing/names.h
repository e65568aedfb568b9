// The names of the recruitment family's nodes, as tests find them.
#pragma once

#include <string_view>

namespace signing::names {

// The signing market.
inline constexpr std::string_view screen = "SignFrame";
// The node's name differs from the SignFrame member, which is plain scroll.
inline constexpr std::string_view scroll = "signScroll";
inline constexpr std::string_view total = "txt_total";
inline constexpr std::string_view cap = "txt_cap";
// These four match the names of SignFrame's text fields; a rename must reach both places.
inline constexpr std::string_view forwards = "txt_qianfeng";
inline constexpr std::string_view midfielders = "txt_zhongchang";
inline constexpr std::string_view defenders = "txt_houwei";
inline constexpr std::string_view goalkeepers = "txt_shoumen";
inline constexpr std::string_view freeRefresh = "txt_free";
inline constexpr std::string_view countDown = "txt_time";
// The scouts' scoutBack has the same text, so a search must start inside the right screen.
inline constexpr std::string_view back = "btn_back";
// Shared with tileExchange: here it opens the exchange, there it belongs to a card tile.
inline constexpr std::string_view exchange = "btn_duihuan";
inline constexpr std::string_view refresh = "btn_refresh";

// An offer row.
inline constexpr std::string_view row = "SignElements";
// The names from here to rowStamp repeat in each offer row, so look for the row first and then
// inside it.
inline constexpr std::string_view rowName = "txt_name";
inline constexpr std::string_view rowScore = "txt_score";
inline constexpr std::string_view rowPosition = "txt_position";
inline constexpr std::string_view rowClub = "txt_club";
// txt_fund and btn_fund go with the money price, txt_yuanbao and btn_yuanbao with the gold price.
inline constexpr std::string_view rowMoney = "txt_fund";
inline constexpr std::string_view rowGold = "txt_yuanbao";
inline constexpr std::string_view rowFund = "btn_fund";
inline constexpr std::string_view rowYuanbao = "btn_yuanbao";
inline constexpr std::string_view rowStamp = "SignYQY";

// The player-info pop-up.
inline constexpr std::string_view info = "PlayersMessageFrame";
// Same text as rewardClose; the parent pop-up tells the two apart.
inline constexpr std::string_view infoClose = "btn_clear";

// The premium-card exchange.
inline constexpr std::string_view exchangePopup = "KaPianDuiHuanFrame";
inline constexpr std::string_view exchangeGrid = "kapianGrid";
inline constexpr std::string_view fragments = "txt_suipian";
inline constexpr std::string_view exchangeClose = "btn_kpClose";
inline constexpr std::string_view tile = "KaPianItems";
// Repeats in each tile, so it is found from a tile, not from the pop-up.
inline constexpr std::string_view tileExchange = "btn_duihuan";

// The scouts.
inline constexpr std::string_view scouts = "QiuTanFrame";
inline constexpr std::string_view scoutCards = "qiutanFix";
inline constexpr std::string_view scoutBack = "btn_back";
inline constexpr std::string_view scoutCard = "QiuTanItems";
inline constexpr std::string_view rewards = "WuPinFrame";
inline constexpr std::string_view rewardGrid = "wupinFix";
inline constexpr std::string_view rewardClose = "btn_clear";
inline constexpr std::string_view flips = "txt_num";

} // namespace signing::names
