/*
 * Converts table keys between text and integer, strictly enough that printing a parsed key gives
 * back the same text.
 */
#include "data/KeyText.h"

#include <limits>

namespace data {

std::optional<int32_t> parseKeyText(std::string_view text) noexcept
{
    const bool negative = !text.empty() && text.front() == '-';
    std::string_view digits = negative ? text.substr(1) : text;
    // At most ten digits, and no leading zero except "0" itself (and no "-0").
    if (digits.empty() || digits.size() > 10 || (digits.front() == '0' && (digits.size() > 1 || negative)))
        return std::nullopt;
    // Ten digits reach at most 9999999999, which an int64_t holds, so the range test can wait
    // until the sign is applied.
    int64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (negative)
        value = -value;
    // Tested after negation because "-2147483648" fits while "2147483648" does not.
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(value);
}

std::string keyText(int32_t key)
{
    return std::to_string(key);
}

} // namespace data
