// What the big league's pages compute from a reply or a static table: the
// matchday label, the marks after a club's name, the tie marks of the
// scorers, a league's level and the reward texts of that level.
//
//   matchdayLabel(47)                    // "附加赛第1轮"
//   tableMarks({.rank = 23, .played = 46, .upDownTrend = 3}, 90003)   // "（附）（降）"
#pragma once

#include "platform/core/Value.h"

#include <string>
#include <vector>

namespace data {
struct Leaguereword;
struct Leaguestart;
} // namespace data

namespace league {

inline constexpr int kLeagueMatchdays = 46; // league play; the play-off follows
inline constexpr int kLeagueClubs = 24;
inline constexpr int kLowestLevelFirstId = 90001;

// "第N轮", "附加赛第N轮" for the play-off legs (47, 48 and beyond 49), "附加赛决赛" for 49.
std::string matchdayLabel(int nowPage);

struct TableStanding {
    int rank = 0;
    int played = 0;
    int upDownTrend = 0;
};
// The marks of a points-table row: by its trend ("（冠）" for a promoted
// champion, "（晋）", "（降）", "（附）"), then, after the last matchday, the
// relegation places (22 to 24; 17 to 21 in a lowest-level league).
std::string tableMarks(const TableStanding& row, int leagueId);
// The mark of a season-table row: by its trend alone, "（晋）" at every rank.
std::string seasonMark(int upDownTrend);

// Writes "—" over each `paiming` that repeats the one before it, over the
// whole list, so only the first of equal ranks shows the number.
void markTies(const platform::Value& list);

// The league's level, the first decimal digit of its id; 0 for no id.
int leagueLevel(int leagueId);
// The season rewards of LEVEL by final rank 1 to 24; a rank the table
// lacks is left out (none at all for a level the table does not hold).
std::vector<const data::Leaguereword*> seasonRewards(int level);
// A season reward row as it reads: "  冠军:  资金×100  经验×20  ...".
std::string seasonRewardText(const data::Leaguereword& row);
// The medal of a final rank ("UI/BigLianSai/jin.png" ...); empty below third.
std::string medalPicture(int rank);
// The row picture of a final rank: A for odd ranks, B for even ones.
std::string rewardRowPicture(int rank);
// LEVEL's qualification line ("  超级联赛资格奖励:  医疗箱×5  ..."); empty
// for a level the table does not hold.
std::string qualificationText(int level);

} // namespace league
