/*
 * Turns reply figures into display text and bar lengths, without state or drawing. Odd input is
 * settled here, so callers need no checks of their own.
 */
#include "modules/training/TrainingTexts.h"

#include "data/NameCut.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace training {

std::string levelText(int qhlevel)
{
    if (isTop(qhlevel))
        return "MAX";
    return qhlevel > 0 ? "+" + std::to_string(qhlevel) : "";
}

bool isTop(int qhlevel)
{
    return qhlevel >= kTopLevel;
}

std::string cutName(std::string_view name)
{
    return data::cutName(name, kNameChars, "...");
}

double barLength(int value)
{
    return value > 0 ? value * kBarFull / kBarScale : 0;
}

std::string gainText(const TrainingFigures& figures, size_t i)
{
    // The index is checked before either array is read; below the top, next 14 and added 10 give
    // "4".
    if (isTop(figures.qhlevel) || i >= figures.next.size())
        return "--";
    return std::to_string(figures.next[i] - figures.added[i]);
}

std::string compositeText(double score)
{
    if (!std::isfinite(score))
        score = 0;
    // Rounds by hand because printf may take an exact half down: 85.25 becomes 852.5, then 853,
    // then "85.3".
    const double tenths = std::floor(score * 10 + 0.5);
    char text[48];
    std::snprintf(text, sizeof text, "%.1f", tenths / 10);
    return text;
}

std::string attributeHtml(int value, int bonus, bool trained, std::string_view separator)
{
    const std::string plain = std::to_string(value);
    if (!trained)
        return "<font color=\"#000000\">" + plain + "</font>";
    return "<font color=\"#000000\">" + plain + "</font><font color=\"#ffffff\">" + std::string(separator)
        + "(+" + std::to_string(bonus) + ")</font>";
}

PracticeBar practiceBar(int current, int max)
{
    if (current == -1)
        return {PracticeBar::Kind::Full, kPracticeFull};
    if (current <= 0 || max <= 0)
        return {};
    // Both are converted first, as 30 / 100 in integers would be 0. 250 of 100 gives 422.5 and is
    // held at 169.
    const double fill = std::min(kPracticeFull, double(current) / double(max) * kPracticeFull);
    if (fill <= kPracticeStubUpTo)
        return {PracticeBar::Kind::Stub, kPracticeStub};
    return {PracticeBar::Kind::Stretched, fill};
}

std::string practiceText(int current, int max)
{
    if (current == -1)
        return "--/--";
    return std::to_string(current) + "/" + std::to_string(max);
}

int pageCount(size_t count)
{
    // Division rounded up: 9 cards give (9 + 3) / 4 = 3 pages.
    const size_t pages = (count + kHonorCards - 1) / kHonorCards;
    return pages == 0 ? 1 : int(pages);
}

} // namespace training
