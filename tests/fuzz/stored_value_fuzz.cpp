// A stored record's bytes, as read back from disk, and the way back.
#include "platform/net/detail/BreakCycles.h"
#include "platform/store/StoredValue.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto value = platform::decodeStoredValue(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!value)
        return 0;
    (void)platform::encodeStoredValue(*value);
    // AMF0 references can make a value hold itself; Value frees a cycle only once it is broken.
    platform::net::detail::breakCycles(*value);
    return 0;
}
