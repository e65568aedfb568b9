#include "ui/utils/DsUtils.h"

namespace ui {
namespace {

std::string twoDigits(std::int64_t part)
{
    return (part > 9 ? "" : "0") + std::to_string(part);
}

} // namespace

std::string DsUtils::Int2String(std::int64_t seconds)
{
    // A count-down read a moment late can come out negative; it shows as done.
    if (seconds < 0)
        seconds = 0;
    const std::int64_t hours = seconds / 3600;
    const std::int64_t minutes = seconds % 3600 / 60;
    return twoDigits(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(seconds % 60);
}

} // namespace ui
