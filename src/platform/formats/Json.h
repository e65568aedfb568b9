// JSON text to Value: objects keep their keys in file order, every number
// is a double, as the game's script reads them.
//
//   Parsed<Value> list = parseJson(text);   // error: "line 3, column 7: ..."
#pragma once

#include "platform/core/Value.h"
#include "platform/formats/Parsed.h"

#include <string_view>

namespace platform {

struct JsonLimits {
    int maxDepth = 256;
    std::size_t maxBytes = 32u << 20;
};

Parsed<Value> parseJson(std::string_view text, const JsonLimits& limits = {});

} // namespace platform
