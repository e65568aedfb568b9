// A world file the stand-in server did not write: read it as the server
// would at start, and write back what it accepted.
#include "devserver/WorldFile.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto world = devserver::worldFromJson(std::string_view(reinterpret_cast<const char*>(data), size));
    if (world)
        (void)devserver::worldDocument(*world);
    return 0;
}
