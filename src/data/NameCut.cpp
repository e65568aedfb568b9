/*
 * Cuts a UTF-8 name to a number of code points and appends a mark.
 */
#include "data/NameCut.h"

#include "platform/core/Utf8Length.h"

namespace data {

std::string cutName(std::string_view name, std::size_t maxChars, std::string_view mark)
{
    const std::string_view kept = platform::firstCodePoints(name, maxChars);
    std::string out(kept);
    // A shorter byte length means something was cut, so an exact fit gets no mark.
    if (kept.size() < name.size()) {
        out += mark;
    }
    return out;
}

} // namespace data
