// How a stored record's value is kept: AMF0 bytes, so numbers, texts,
// null and undefined, dates and the order of an object's keys come back
// exactly as they went in.
#pragma once

#include "platform/core/Value.h"
#include "platform/formats/Parsed.h"

#include <string>
#include <string_view>

namespace platform {

// Fails only for values AMF0 cannot hold (nested past its depth limit, a key over 64 KiB).
Parsed<std::string> encodeStoredValue(const Value& value);
// Bytes from disk: anything that is not one whole AMF0 value is an error.
Parsed<Value> decodeStoredValue(std::string_view bytes);

} // namespace platform
