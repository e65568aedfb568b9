#include "modules/training/TrainingTexts.h"

#include "data/NameCut.h"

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
    if (isTop(figures.qhlevel) || i >= figures.next.size())
        return "--";
    return std::to_string(figures.next[i] - figures.added[i]);
}

std::string compositeText(double score)
{
    if (!std::isfinite(score))
        score = 0;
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

} // namespace training
