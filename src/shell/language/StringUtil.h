// Number, money and time formatting, and the placeholder filling behind the
// language lookup.
//
//   StringUtil::format("{0} vs {1}", {Value("A"), Value(3)})  -> "A vs 3"
//   StringUtil::moneyFormat("1234567") + "€"                 -> "1,234,567€"
//   StringUtil::Rounding(85.25, 1)                             -> "85.3"
//   StringUtil::formatTimeToHour(3725000)                      -> "01:02:05"
#pragma once

#include "platform/core/Value.h"

#include <string>
#include <string_view>
#include <vector>

namespace shell {

class StringUtil {
public:
    // Fills {n}, {n:date pattern}, {n.decimals} and {n,width}, in that order.
    static std::string format(std::string_view pattern, const std::vector<platform::Value>& args);
    // PREFIX, then DIGITS with "," between groups of three counted from the right.
    static std::string moneyFormat(std::string_view digits, std::string_view prefix = {});
    static std::string moneyFormat(double amount, std::string_view prefix = {});
    // VALUE with DIGITS decimals, taken to the nearest first when ROUNDING.
    static std::string Rounding(double value, int digits, bool rounding = true);
    // Hours (uncapped), minutes and seconds of MILLISECONDS, two digits each at least.
    static std::string formatTimeToHour(double milliseconds);
};

} // namespace shell
