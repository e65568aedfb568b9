// The names of the squad's nodes, as tests and the tutorial find them.
#pragma once

#include <array>
#include <string_view>

namespace squad::names {

// The list screen.
inline constexpr std::string_view listFrame = "PlayersListFrame";
// These are views of literals, so a caller that needs a std::string makes one, as
// PlayersListFrame::creat does for setName.
inline constexpr std::string_view listBack = "btn_listBack";
inline constexpr std::string_view goSign = "btn_goSign";
inline constexpr std::string_view raiseCap = "btn_raiseCap";
// This name is handed to label when the field is made, rather than set afterwards.
inline constexpr std::string_view count = "txt_count";
inline constexpr std::string_view scroll = "scroll_players";

// A card.
inline constexpr std::string_view card = "PlayersListElements";
inline constexpr std::string_view cardName = "txt_cardName";
inline constexpr std::string_view cardScore = "txt_cardScore";
inline constexpr std::string_view cardPosition = "txt_cardPosition";
inline constexpr std::string_view cardClub = "txt_cardClub";
// The order follows the values array of PlayersListElements, so one index serves both: index 0 is
// 进攻 with "txt_hit", index 5 is 体能 with "txt_physical".
inline constexpr std::array<std::string_view, 6> cardValues
    = {"txt_hit", "txt_defend", "txt_skill", "txt_speed", "txt_body", "txt_physical"};
inline constexpr std::string_view cardLook = "btn_look";
inline constexpr std::string_view cardRefill = "btn_refill";

// The detail page.
inline constexpr std::string_view detailFrame = "PlayersDetailFrame";
// The text differs from listBack, so a search by name can tell the two back buttons apart.
inline constexpr std::string_view detailBack = "btn_detailBack";
inline constexpr std::string_view specialTraining = "btn_teXun";
inline constexpr std::string_view positionTraining = "btn_weiZhi";
inline constexpr std::string_view release = "btn_jieYue";
inline constexpr std::string_view treat = "btn_zhiLiao";
inline constexpr std::string_view pepTalk = "btn_xunHua";

} // namespace squad::names
