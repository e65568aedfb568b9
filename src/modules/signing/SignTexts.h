// What the recruitment screens show, as pure functions of the replies and
// the tables: the offer row's texts, the player-info bars, the count-down,
// the squad summary, the card cost and the scouts' texts and log lines.
//
//   positionText(*row, 14)           -> "门将(LV20)"
//   positionText(*row, 15)           -> "替补"       (no level outside 1 to 14)
//   moneyText(4800000)               -> "4,800,000€"
//   scoutLog(3, 7, "体能卡", 2)       -> "3月7日:体能卡×2"
#pragma once

#include "data/ClientData.h"
#include "modules/signing/requests.h"
#include "platform/core/Value.h"

#include <string>
#include <string_view>

namespace signing {

// "评分:" (with PREFIX) and SCORE with exactly one decimal.
std::string scoreText(double score, bool prefix = true);
// The full name of site POSITION and "(LV", the player's level there, ")";
// a position outside 1 to 14 shows no level (and no name the table lacks).
std::string positionText(const data::Playernature& row, int position);
// A money price with "," every three digits and "€"; empty for 0.
std::string moneyText(double gameprice);
// A gold price as a plain number; empty for 0.
std::string goldText(double price);
// An attribute's bar: VALUE / 255 of FULL px; never below 0.
double attributeBar(double value, double full);
// The count-down "hh:mm:ss" of MS.
std::string countDownText(double ms);
// The squad total and the cap: "18/25".
std::string squadText(const TeamInfo& info);
// "今天可免费刷新球员的次数为" and the count.
std::string freeRefreshText(int freeRefreshNum);
// The confirmation of the paid refresh at PRICE gold.
std::string refreshQuestion(int price);

// The cost of a premium card: the reduced one with the ordinary version held.
int cardCost(const data::Convertplayer& row, bool youmeiyou);
// A premium card's position line: the site's full name, "Lv." and the level.
std::string cardPositionText(const data::Convertplayer& row);

// A scout card's uses and cost: an unlimited scout (-1) reads "无限" and
// its cost in funds.
std::string scoutUses(const platform::Value& scout);
std::string scoutCost(const platform::Value& scout);
// A reward log line: "3月7日:" then the item's name, "×" and the count.
std::string scoutLog(int month, int day, std::string_view itemName, int count);

} // namespace signing
