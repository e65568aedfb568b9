// Table keys are the decimal text of an integer: "101" finds row 101, while
// "0101", " 101", "+101" and "101.0" find nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace data {

// The integer whose decimal text is exactly TEXT, or none.
std::optional<int32_t> parseKeyText(std::string_view text) noexcept;

// The decimal text of a number held by a caller ("7" for 7).
std::string keyText(int32_t key);

} // namespace data
