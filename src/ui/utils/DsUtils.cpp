#include "ui/utils/DsUtils.h"

#include <charconv>

namespace ui {
namespace {

// PART (not negative) with two digits at least, after TEXT.
void appendTwoDigits(std::string& text, std::int64_t part)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, part).ptr;
    if (end - digits < 2)
        text += '0';
    text.append(digits, end);
}

} // namespace

std::string DsUtils::Int2String(std::int64_t seconds)
{
    // A count-down read a moment late can come out negative; it shows as done.
    if (seconds < 0)
        seconds = 0;
    const std::int64_t hours = seconds / 3600;
    const std::int64_t minutes = seconds % 3600 / 60;
    // Written in one string, which holds a count-down's clock without
    // taking memory: every tick asks for one.
    std::string text;
    appendTwoDigits(text, hours);
    text += ':';
    appendTwoDigits(text, minutes);
    text += ':';
    appendTwoDigits(text, seconds % 60);
    return text;
}

} // namespace ui
