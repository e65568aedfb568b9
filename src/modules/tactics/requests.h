// The tactics screen's requests: the line-up to edit (2000) and its save
// (2001). Neither spends anything, so neither goes through the spend guard.
//
//   requestTactics(m_context.gateway, scope.wrap([this](TacticsLoad load) { ... }));
//   requestPreserveTactics(m_context.gateway, lineup.toSave(), callbacks().wrap([](SaveResult r) { ... }));
#pragma once

#include "modules/tactics/Lineup.h"
#include "platform/core/Value.h"
#include "shell/gateway/Gateway.h"

#include <functional>

namespace tactics {

// 2000: the squad, the owned formations and the saved line-up.
enum class LoadResult {
    Loaded = 1,
    Refused, // another code, or a body that is no object: nothing is drawn
};
struct TacticsLoad {
    LoadResult result = LoadResult::Refused;
    platform::Value body; // an object on Loaded
};
void requestTactics(shell::Gateway& gateway, std::function<void(TacticsLoad)> onReply);

// 2001: stores the line-up.
enum class SaveResult {
    Saved = 1,
    NotFull = 2, // "当前阵型球员未满，请上阵球员"
    Ignored, // any other code: nothing shows
};
void requestPreserveTactics(
    shell::Gateway& gateway, const SavedLineup& lineup, std::function<void(SaveResult)> onReply);

} // namespace tactics
