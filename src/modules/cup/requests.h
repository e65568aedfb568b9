// The daily cup's three requests: its state and weekly board (1061), the
// sign-up (1059) and a view of the bracket (1060). Every reply is read once
// here into a typed record; the caller carries which view it asked for.
//
//   requestCupState(m_context.gateway, scope.wrap([this](CupState state) { ... }));
//   requestBracket(m_context.gateway, 64, -1, scope.wrap([this, seq](Bracket view) { ... }));
#pragma once

#include "platform/core/Value.h"
#include "shell/gateway/Gateway.h"
#include "shell/gateway/SpendGuard.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace cup {

// Rows the weekly board shows.
inline constexpr std::size_t kBoardRows = 12;

struct BoardEntry {
    std::string name;
    std::string winer; // the score, as sent
};

// 1061: the cup's state. A refusal's code is the body's errcode.
enum class StateResult {
    Shown = 1,
    NotStarted, // errcode 1: "联赛还没打响"
    CreateFailed, // errcode 2: "创建比赛数据失败"
    Repeated, // errcode 3: "重复报名"
    Quiet, // any other refusal: nothing shows
};
struct CupState {
    StateResult result = StateResult::Quiet;
    bool signUp = false;
    bool startSignUp = false;
    int myrank = -1;
    std::string myname;
    std::string mywiner;
    std::vector<BoardEntry> board; // at most kBoardRows, in board order
};
void requestCupState(shell::Gateway& gateway, std::function<void(CupState)> onReply);

// 1059: the sign-up; errcodes 1 to 8 each have their message, any other shows nothing.
struct SignUp {
    bool done = false;
    int errcode = 0;
};
// False, and nothing sent, while CONTROL has a sign-up in flight.
bool requestSignUp(shell::SpendGuard& spend, shell::SpendGuard::Control control,
    std::function<void(SignUp)> onReply, shell::SpendGuard::OnBusy onBusy = nullptr);

// The message box text of each refusal; empty for those that show none.
std::string stateMessage(StateResult result);
std::string signUpMessage(int errcode);

// One match of the bracket.
struct Match {
    std::string attackTeamIndex;
    std::string defenseTeamIndex;
    std::string attackTeamName;
    std::string defenseTeamName;
    std::string attackTeamIco;
    std::string defenseTeamIco;
    int attackTeamScore = 0;
    int defenseTeamScore = 0;
    bool score = false; // it has a result
    bool dian = false; // decided on penalties
    bool over = false; // drawn as no match
};

// 1060: one eight-team section. `index` 64 is the view of 64, any other
// the view of the last eight.
struct Bracket {
    bool shown = false; // result 1 with an object body
    int index = 0;
    std::string group;
    std::array<std::optional<Match>, 4> first; // the first column: boxes 1, 2 left, 3, 4 right
    std::array<std::optional<Match>, 2> second; // left, right
    std::optional<Match> final;
    std::string winnerName;
    std::string winnerIco;
};
void requestBracket(
    shell::Gateway& gateway, int index, int seeteamindex, std::function<void(Bracket)> onReply);

} // namespace cup
