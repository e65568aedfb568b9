// The boards' one request: a page of a board (1036 to 1040, by board),
// read once here into a typed record. The caller carries which page it
// asked for and of which visit, and draws only the answer it still wants.
//
//   requestPage(m_context.gateway, Board::World, 1, scope.wrap([this, seq](RankPage page) { ... }));
#pragma once

#include "modules/rankings/Boards.h"
#include "platform/core/Value.h"
#include "shell/gateway/Gateway.h"

#include <functional>

namespace rankings {

// Pages are counted from 1; a page count below 0 reads as 0.
struct RankPage {
    bool shown = false; // result 1 with an object body; anything else changes nothing
    bool on = false; // the club has a place on this board
    platform::Value me; // its row, when `on`
    platform::Value rows; // at most kRows row records (objects), in order
    int index = 0;
    int maxindex = 0;
};

void requestPage(shell::Gateway& gateway, Board which, int index, std::function<void(RankPage)> onReply);

} // namespace rankings
