// A stored record's bytes, as read back from disk, and the way back; nothing
// read may hold a cycle, so any leak is the leak checker's to see.
#include "platform/store/StoredValue.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto value = platform::decodeStoredValue(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!value)
        return 0;
    (void)platform::encodeStoredValue(*value);
    return 0;
}
