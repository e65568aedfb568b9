// What the training pop-up's pages write, as pure functions of the reply's
// figures: the level mark, the cut name, the bar lengths, the next-step
// gains and the composite score.
//
//   levelText(0) -> ""    levelText(7) -> "+7"    levelText(11) -> "MAX"
//   compositeText(85.25) -> "85.3"
#pragma once

#include "modules/training/requests.h"

#include <string>
#include <string_view>

namespace training {

// The top special-training level, shown as "MAX".
inline constexpr int kTopLevel = 11;
// A name longer than this many characters is cut and followed by "...".
inline constexpr int kNameChars = 5;
// An attribute of 700 fills a bar of 189 px.
inline constexpr double kBarFull = 189;
inline constexpr double kBarScale = 700;
// The top level shows this many stars, in the top-level picture.
inline constexpr int kTopStars = 10;

// "" at level 0, "+" and the level below the top, "MAX" at the top or above.
std::string levelText(int qhlevel);
bool isTop(int qhlevel);
std::string cutName(std::string_view name);
// VALUE x 189 / 700, never below 0.
double barLength(int value);
// The next-step gain of attribute I as text; "--" at the top level.
std::string gainText(const TrainingFigures& figures, size_t i);
// The score to one decimal, half tenths upwards.
std::string compositeText(double score);
// An attribute with its bonus: the catalogue value alone when there is no
// training, else the value in black and "(+bonus)" in white (HTML);
// SEPARATOR goes between the value and "(+".
std::string attributeHtml(int value, int bonus, bool trained, std::string_view separator = "");

} // namespace training
