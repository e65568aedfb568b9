/*
 * Parses arbitrary bytes as JSON and, when that succeeds, dumps the value back to text.
 */
#include "platform/formats/Json.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto value = platform::parseJson(std::string_view(reinterpret_cast<const char*>(data), size));
    if (value)
        (void)value->dump();
    return 0;
}
