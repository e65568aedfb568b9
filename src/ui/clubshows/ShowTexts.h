// The figures the club displays work out before they draw: bar spans,
// percentages, marker files, tactic bands, the trophy's fill and the buff
// lines. Pure functions, so every rule is tested without a stage.
#pragma once

#include "data/ClientData.h"
#include "platform/core/Value.h"

#include <string>
#include <string_view>
#include <vector>

namespace clubshows {

// One piece of a capped bar: a picture over [x, x + width).
struct BarPiece {
    int piece = 0; // 0 left cap, 1 middle, 2 right cap
    int x = 0;
    int width = 0;
};

// The pieces of a bar of LENGTH px with caps of CAP px, in drawing order. A
// bar no longer than both caps shows both caps (right first) unless VALUE is
// 0; a length that is not a finite number draws nothing.
std::vector<BarPiece> barPieces(double length, int cap, double value);

// A real number rounded to three decimals (halves up) in its shortest form:
// 30 -> "30", 23.1 -> "23.1".
std::string shortDecimal(double value);

// The marker picture file of line type TYPE (1 to 4) at LEVEL, against the
// two thresholds: "houwei1.png"; empty for another type.
std::string markerFile(int type, int level, int firstThreshold, int secondThreshold);

// The plate of a tactic at LEVEL: "tactics_baise" below 10 .. "tactics_chengse" from 40.
std::string_view tacticBand(int level);

// The trophy for SUM of MAXSUM levels.
struct Trophy {
    int fill = 0; // px of the reached part, from the bottom; 418 = whole
    int share = 0; // whole percent
    bool markers = false; // pointer, number and "tactics_bi" shown
    bool complete = false; // "tactics_caibei" in place of "tactics_meiguang"
    bool empty = true; // MAXSUM 0: nothing to show
};
Trophy trophyOf(int sum, int maxSum);

// A buff row's name line and description, as HTML when they carry a count
// or an expiry; FALSE in html when plain.
struct BuffLines {
    std::string name;
    bool nameHtml = false;
    std::string info;
    bool infoHtml = false;
};
BuffLines buffLines(std::string_view name, int result1Value, std::string_view info,
    const platform::Value& overNum, const platform::Value& reachTime);

// The target badge of buff type 1 to 5 ("BuffQian" .. "BuffQuan"); empty otherwise.
std::string_view buffBadge(int type);

// Loose zero: a missing field, 0 and the text "0" count as 0.
bool looseZero(const platform::Value& value);

// The form picture of a player's form 1 (best) to 5: "shenyong" .. "jicha";
// empty outside the table.
std::string_view formPicture(int playerStatus);

// "最佳位置:" with the full name of position BESTPOSITION and "Lv." with
// the catalogue level there; a position outside 1 to 14 shows no level.
std::string bestPositionText(const data::Playernature& row, int bestposition);

} // namespace clubshows
