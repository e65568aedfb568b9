// The AMF0 value reader on arbitrary bytes: never crashes, never allocates
// past what the input can hold, never leaks (nothing it reads may hold a
// cycle), and what it reads writes back and reads again to an equal value.
#include "platform/net/Amf0.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace platform::net;
    const Amf0Decoded decoded = decodeAmf0(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!decoded.ok())
        return 0;
    // Repaired UTF-8 can outgrow a 16-bit key; then writing fails, which is fine.
    if (const auto again = encodeAmf0(decoded.value)) {
        const Amf0Decoded reread = decodeAmf0(*again);
        if (!reread.ok() || !reread.value.deepEquals(decoded.value))
            std::abort();
    }
    return 0;
}
