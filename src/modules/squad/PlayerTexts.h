// What the squad's card and the player detail show of a player, as pure
// functions of the reply's figures and the catalogue row: the name with its
// training mark, the rating, the form and injury tables, the best position,
// age, market value, the bars and the statistics.
//
//   nameLine(row->name, 7, kCardNameChars)          -> first ten characters + "+7"
//   formOf(2)->text                                  -> "极佳"
//   bestPositionText(*row, 13)                       -> "最佳位置:中后卫Lv.12"
#pragma once

#include "data/ClientData.h"
#include "platform/core/Value.h"
#include "shell/gateway/Reply.h"
#include "ui/clubshows/ShowTexts.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace squad {

// The top special-training level, shown as "MAX".
inline constexpr int kTopTrainingLevel = 11;
// The card cuts names to this many characters; the detail shows them whole.
inline constexpr int kCardNameChars = 10;
// The full length of an attribute or stamina bar.
inline constexpr double kBarLength = 190;

// NAME (cut to MAX_CHARS characters when MAX_CHARS > 0) with "MAX" at the
// top level or "+" and the level for any other non-zero level.
std::string nameLine(std::string_view name, int qhlevel, int maxChars = 0);
// A rating with exactly one decimal (356 -> "356.0").
std::string ratingText(double score);

// Form 1 (best) to 5; none outside the table.
struct Form {
    std::string_view text;
    std::string_view picture;
};
std::optional<Form> formOf(int statusid);

// Health 0 (healthy) to 6; none outside the table.
struct Health {
    std::string_view text;
    bool injured = false;
};
std::optional<Health> healthOf(int injurytype);
// The injury line of a health value in the table: "————" for a healthy
// player, else the injury date and, in brackets, the recovery date.
std::string injuryLine(const Health& health, std::string_view injurydate, std::string_view recoverydate);

// "最佳位置:" with the position's name and, for a playing position 1 to 14,
// "Lv." and the catalogue level there (the club displays' own).
using clubshows::bestPositionText;

// The current year less the year before the first "-" of BIRTH, and "岁";
// empty when BIRTH has no year.
std::string ageText(std::string_view birth, int currentYear);
// This calendar year, by the machine's clock.
int currentYear();
// "23,200,000€".
std::string marketValueText(double stopprice);
// VALUE / SCALE of the full bar length; never below 0, and 0 for a scale of 0.
double barWidth(double value, double scale);

// The 14 positions in the detail's two columns, top to bottom, left column
// first: the reply's field and the label.
struct PositionField {
    std::string_view field;
    std::string_view label;
};
inline constexpr std::array<PositionField, 14> kPositionFields = {{
    {"st", "ST"},
    {"aml", "AML"},
    {"mc", "MC"},
    {"mr", "MR"},
    {"wbl", "WBL"},
    {"dc", "DC"},
    {"dl", "DL"},
    {"amc", "AMC"},
    {"amr", "AMR"},
    {"ml", "ML"},
    {"dmc", "DMC"},
    {"wbr", "WBR"},
    {"dr", "DR"},
    {"gk", "GK"},
}};

// The statistics, one row per competition and the total row last; the
// columns are appearances, then goals and assists (clean sheets and goals
// conceded for a goalkeeper).
struct StatRow {
    std::string_view label;
    std::array<int, 3> values {};
};
inline constexpr int kCompetitions = 7;
std::array<StatRow, kCompetitions + 1> statistics(const platform::Value& body);
// The headings of the second and third columns.
std::array<std::string_view, 2> statHeadings(bool isgk);

// The detail's two panels (HTML).
std::string pepTalkHtml(const platform::Value& body);
std::string treatmentHtml(const platform::Value& body);

// A number of the reply: a number, or text that reads as one; else 0.
using shell::readNumber;

} // namespace squad
