/*
 * Turns a match result body into plain values that a screen can show. The readers named of() look
 * up the first half and then the second by key and treat whatever has the wrong shape as empty.
 * MatchEvent::of is the one place where an event is parsed, so the replay queues and the detail
 * page's goals and cards agree on its kind. The text functions then format numbers, rewards, cards
 * and scorers. Nothing here keeps state between calls, so they can be made in any order.
 */
#include "ui/matchshows/MatchBody.h"

#include "platform/core/Utf8Length.h"
#include "shell/records/GameConfig.h"

#include <cmath>

namespace matchshows {

using platform::Value;

namespace {

// Keeps one entry per list element. An element that is not an object still enters the queue, as an
// event of type -1.
void append(std::deque<MatchEvent>& queue, const Value& list)
{
    if (!list.isArray())
        return;
    for (size_t i = 0; i < list.length(); ++i)
        queue.push_back(MatchEvent::of(list[i]));
}

// Reads the count the body states and does not count the list, so the score and the listed goals
// are independent of each other.
int goals(const Value& half, std::string_view key)
{
    const Value& count = half[key];
    return count.isNullish() ? 0 : count.toInt32();
}

} // namespace

// Returns a reference, so the body has to stay alive while the team record is in use.
const Value& teamOf(const Value& body, Side side)
{
    return body[side == Side::Attack ? "gameBattleAttackTeamResult" : "gameBattleDefendTeamResult"];
}

MatchEvent MatchEvent::of(const Value& event)
{
    MatchEvent out;
    if (!event.isObject())
        return out;
    const double time = event["time"].toNumber();
    // A missing time converts to NaN, which compares false with everything. The event would then
    // never come due in a test such as time < minuteAt(n, length), so it gets minute 0.
    out.time = std::isfinite(time) ? time : 0;
    const Value& type = event["type"];
    // Type 0 is a goal, so a missing, null or boolean type must not be converted to a number. It
    // becomes -1, which has no icon and is not counted.
    out.type = type.isNumber() || type.isString() ? type.toInt32() : -1;
    // An empty string passes the check above but names no type either.
    if (type.isString() && type.toString().empty())
        out.type = -1;
    // Ids given as numbers become text, so 200002 is kept as "200002".
    out.playerId = event["attack_playerid"].isNullish() ? "" : event["attack_playerid"].toString();
    return out;
}

std::optional<std::string_view> eventIcon(int type, Side side)
{
    switch (type) {
    case 0:
        return "math_score";
    case 1:
        return side == Side::Attack ? "math_shangbing2" : "math_shangbing";
    case 2:
        return "math_hongpai";
    case 3:
        return "math_huangpai";
    case 4:
        return "math_tihuan";
    default:
        return std::nullopt;
    }
}

// The outer loop over the halves sets the order. Events are not sorted by time within a half.
ReplayQueues ReplayQueues::of(const Value& body)
{
    ReplayQueues out;
    for (const char* half : {"firstHalfResult", "secondHalfResult"}) {
        append(out.attack, body[half]["goalAttackList"]);
        append(out.defend, body[half]["goalDefendList"]);
    }
    return out;
}

// At progress 0.5 the span is 317.5: the fill is 317, the right cap 488 and the icon 484, while
// the ball at 462.5 and the label at 484.5 keep their fractions. Progress is not clamped, so the
// caller keeps it within 0 to 1.
ReplayGeometry ReplayGeometry::at(double progress)
{
    const double span = kSpan * progress;
    ReplayGeometry out {};
    out.fillWidth = std::floor(span);
    out.rightCapX = std::floor(171 + span);
    out.ballX = span + 145;
    out.runnerX = span + 97;
    out.iconX = std::floor(kBarX + span);
    out.labelX = kBarX + span;
    return out;
}

// minuteAt divides by this length, so it must not be 0.
int replayLength(int matchTime)
{
    return matchTime >= 1 ? matchTime : shell::GameConfig::kDefaultMatchTime;
}

Score Score::of(const Value& body)
{
    Score out;
    out.attackFirst = goals(body["firstHalfResult"], "goalAttackCount");
    out.attackSecond = goals(body["secondHalfResult"], "goalAttackCount");
    out.defendFirst = goals(body["firstHalfResult"], "goalDefendCount");
    out.defendSecond = goals(body["secondHalfResult"], "goalDefendCount");
    return out;
}

SideEvents SideEvents::of(const Value& body, Side side)
{
    SideEvents out;
    const char* key = side == Side::Attack ? "goalAttackList" : "goalDefendList";
    for (const char* half : {"firstHalfResult", "secondHalfResult"}) {
        const Value& list = body[half][key];
        // Skips just this half; the other one is still read.
        if (!list.isArray())
            continue;
        for (size_t i = 0; i < list.length(); ++i) {
            const MatchEvent event = MatchEvent::of(list[i]);
            if (event.type == 3)
                ++out.yellow;
            else if (event.type == 2)
                ++out.red;
            else if (event.type == 0)
                out.goals.push_back(event);
        }
    }
    // Injuries, substitutions and events of no known type are left out.
    return out;
}

std::string numberText(const Value& value)
{
    if (value.isNullish())
        return "0";
    // Strings go through unchanged, even when they do not hold a number.
    if (value.isString())
        return value.toString();
    const double number = value.toNumber();
    if (!std::isfinite(number))
        return "0";
    // The bound keeps the cast well inside the range of int64_t. 63.0 gives "63", while 63.5 falls
    // through to the value's own text.
    if (number == std::floor(number) && std::fabs(number) < 1e15)
        return std::to_string(int64_t(number));
    return value.toString();
}

RewardTexts rewardTexts(const Value& attackTeam, const Value& dropItem)
{
    RewardTexts out;
    out.exp = "+" + numberText(attackTeam["exp"]);
    // The sign picks the form: 12 gives "+12", -3 keeps its own minus, and 0 or a missing value
    // gives "--". Experience has no such cases, so a missing one reads "+0".
    const double prestige = attackTeam["prestige"].toNumber();
    if (std::isfinite(prestige) && prestige > 0)
        out.prestige = "+" + numberText(attackTeam["prestige"]);
    else if (!std::isfinite(prestige) || prestige == 0)
        out.prestige = "--";
    else
        out.prestige = numberText(attackTeam["prestige"]);
    // Null, false and the empty string all mean that nothing dropped.
    const bool none = dropItem.isNullish() || (dropItem.isBoolean() && !dropItem.toBoolean())
        || (dropItem.isString() && dropItem.toString().empty());
    out.item = none ? "无" : dropItem.toString();
    return out;
}

// An empty position means that the icon is not shown. A single kind of card uses the same place
// whichever colour it is, 270 on the left and 660 on the right; only both together spread out.
CardText cardText(int yellow, int red, Side side)
{
    const bool left = side == Side::Attack;
    const std::string y = std::to_string(yellow);
    const std::string r = std::to_string(red);
    if (yellow > 0 && red > 0)
        return left ? CardText {" " + y + "   " + r, 255, 283} : CardText {"  " + y + "    " + r, 643, 675};
    if (yellow > 0)
        return {left ? y : " " + y, left ? 270 : 660, std::nullopt};
    if (red > 0)
        return {left ? r : " " + r, std::nullopt, left ? 270 : 660};
    return {"——", std::nullopt, std::nullopt};
}

std::string scorerText(std::string_view name, double time)
{
    const std::string minute = numberText(Value(time));
    // Counts characters, not bytes, so a Chinese name is never cut inside a character. A name of
    // exactly four stays whole.
    if (platform::codePointCount(name) > 4)
        return std::string(platform::firstCodePoints(name, 4)) + "..(" + minute + "')";
    return std::string(name) + "(" + minute + "')";
}

} // namespace matchshows
