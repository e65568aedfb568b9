/*
 * Opens arbitrary bytes as a ZIP and reads each listed entry.
 */
#include "platform/formats/ZipArchive.h"

#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Four entries of the full 1 MiB reach the total.
    platform::ZipLimits limits {.maxEntries = 64, .maxEntryBytes = 1 << 20, .maxTotalBytes = 4 << 20};
    auto zip = platform::ZipArchive::open(std::span<const std::uint8_t>(data, size), limits);
    if (!zip)
        return 0;
    for (std::size_t i = 0; i < zip->entries().size(); ++i)
        (void)zip->read(i);
    return 0;
}
