// A whole library: the ZIP, its manifest, its pictures, and instances of
// every class it defines.
#include "platform/media/AssetLibrary.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    platform::AssetLibraryLimits limits;
    limits.zip = {.maxEntries = 64, .maxEntryBytes = 1 << 20, .maxTotalBytes = 4 << 20};
    limits.picture = {.maxWidth = 1024, .maxHeight = 1024, .maxPixels = 1 << 18};
    auto library
        = platform::AssetLibrary::fromBytes(std::vector<std::uint8_t>(data, data + size), {}, limits);
    if (!library)
        return 0;
    for (const std::string& name : (*library)->definitionNames())
        (void)(*library)->getDefinition(name);
    return 0;
}
