// MD5 digests as lower-case hex text ("900150983cd24fb0d6963f7d28e17f72"
// for "abc"), the form the account service expects.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace platform {

std::string md5Hex(std::span<const std::uint8_t> bytes);
std::string md5Hex(std::string_view text); // Over the text's UTF-8 bytes.

} // namespace platform
