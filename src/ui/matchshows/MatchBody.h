// The match result body (the challenge's answer) read apart from any
// display: the replay's two event queues and its timing, the score by
// halves, the detail page's goals, cards and reward texts. Every reader
// takes a body that lacks a half, a side or a list as one that holds
// nothing there.
//
//   ReplayQueues queues = ReplayQueues::of(body);
//   const Score score = Score::of(body);          // 2:1, halves 0+2 and 1+0
//   rewardTexts(body["gameBattleAttackTeamResult"], body["dropItem"]);
#pragma once

#include "platform/core/Value.h"

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace matchshows {

enum class Side { Attack, Defend };

// The team record of SIDE (undefined when the body has none).
const platform::Value& teamOf(const platform::Value& body, Side side);

// One event of a half's list: the minute, the kind and the player.
struct MatchEvent {
    double time = 0;
    int type = -1; // 0 goal, 1 injury, 2 red card, 3 yellow card, 4 substitution
    std::string playerId;

    static MatchEvent of(const platform::Value& event);
};

// The replay's icon of an event of TYPE on SIDE; none for a type outside 0 to 4.
std::optional<std::string_view> eventIcon(int type, Side side);

// The replay's queues: each side's first-half events, then its second-half
// ones, in the order given.
struct ReplayQueues {
    std::deque<MatchEvent> attack;
    std::deque<MatchEvent> defend;

    static ReplayQueues of(const platform::Value& body);
};

// The replay's geometry at progress P (0 to 1): where the bar's fill ends,
// where the ball, the runner and an event's icon stand.
struct ReplayGeometry {
    static constexpr double kBarX = 167;
    static constexpr double kBarY = 519;
    static constexpr double kSpan = 635;

    double fillWidth; // cut to whole pixels
    double rightCapX; // 171 + the fill, cut
    double ballX;
    double runnerX;
    double iconX; // cut to whole pixels
    double labelX; // the name label's centre

    static ReplayGeometry at(double progress);
};

// The replay's length in frames: the configured MatchTime, or the default
// a configuration without a usable one gets.
int replayLength(int matchTime);

// The minute reached after N of L frames.
inline double minuteAt(int n, int length)
{
    return double(n) * 90.0 / double(length);
}

// Goals by half and in all, per side.
struct Score {
    int attackFirst = 0;
    int attackSecond = 0;
    int defendFirst = 0;
    int defendSecond = 0;
    int attack() const { return attackFirst + attackSecond; }
    int defend() const { return defendFirst + defendSecond; }
    // 1 draw, 2 the challenging club won, 3 it lost.
    int outcome() const { return attack() == defend() ? 1 : attack() > defend() ? 2 : 3; }

    static Score of(const platform::Value& body);
};

// One side's goals (in order, first half first) and its cards.
struct SideEvents {
    std::vector<MatchEvent> goals;
    int yellow = 0;
    int red = 0;

    static SideEvents of(const platform::Value& body, Side side);
};

// The reward row of the challenging club.
struct RewardTexts {
    std::string exp;
    std::string prestige;
    std::string item;
};
RewardTexts rewardTexts(const platform::Value& attackTeam, const platform::Value& dropItem);

// The card text of one side and where its icons stand.
struct CardText {
    std::string text;
    std::optional<double> yellowX;
    std::optional<double> redX;
};
CardText cardText(int yellow, int red, Side side);

// A scorer row's text: NAME cut to four characters (then "..") and the minute.
std::string scorerText(std::string_view name, double time);

// A number as the body gives it: whole numbers without a fraction.
std::string numberText(const platform::Value& value);

} // namespace matchshows
