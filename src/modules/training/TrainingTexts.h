// What the training pop-up's pages write, as pure functions of the reply's
// figures: the level mark, the cut name, the bar lengths, the next-step
// gains and the composite score.
//
//   levelText(0) -> ""    levelText(7) -> "+7"    levelText(11) -> "MAX"
//   compositeText(85.25) -> "85.3"
//   practiceText(-1, 100) -> "--/--"    practiceBar(30, 100) -> stretched, 50.7 px
//   pageCount(9) -> 3    pageCount(0) -> 1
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

// A position's practice bar: 169 px inside its 171 x 19 background.
inline constexpr double kPracticeFull = 169;
// A fill up to this long shows the fixed stub of the two caps.
inline constexpr double kPracticeStubUpTo = 36;
inline constexpr double kPracticeStub = 15;

struct PracticeBar {
    enum class Kind { Empty, Stub, Stretched, Full };
    Kind kind = Kind::Empty;
    double fill = 0; // Stretched: the fill's length
};
// The bar of CURRENT of MAX practice: full at -1 (the top level); empty
// without practice or without a positive MAX (nothing to divide by); never
// longer than the bar.
PracticeBar practiceBar(int current, int max);
// "--/--" at -1, else "current/max".
std::string practiceText(int current, int max);

// The honor hall's pages of COUNT cards, four a page: never fewer than one,
// so the pager never reads "1/0" or "0/0".
inline constexpr int kHonorCards = 4;
int pageCount(size_t count);

} // namespace training
