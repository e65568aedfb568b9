// A ZIP archive read from memory: its entries in archive order, and each
// entry's bytes. Archives come from outside, so the entry count and the
// unpacked sizes are bounded: an archive that would unpack past the limits
// (a ZIP bomb) is refused before anything is inflated.
//
//   auto zip = ZipArchive::open(std::move(bytes));
//   if (zip)
//       for (const ZipEntry& e : zip->entries())
//           auto data = zip->read(e.name);
#pragma once

#include "platform/formats/Parsed.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ZipLimits {
    std::size_t maxEntries = 8192;
    std::uint64_t maxEntryBytes = 64ull << 20;
    std::uint64_t maxTotalBytes = 512ull << 20;
};

struct ZipEntry {
    std::string name; // The full name, folder part included ("pics/ball.png").
    std::uint64_t size = 0; // Unpacked, as the archive declares it.
    std::uint64_t compressedSize = 0;
};

namespace detail {
struct ZipHandle;
}

class ZipArchive {
public:
    static Parsed<ZipArchive> open(std::vector<std::uint8_t> bytes, const ZipLimits& limits = {});
    static Parsed<ZipArchive> open(std::span<const std::uint8_t> bytes, const ZipLimits& limits = {});

    // Files only, in archive order; folder entries are left out.
    const std::vector<ZipEntry>& entries() const noexcept { return m_entries; }
    bool contains(std::string_view name) const;
    // Unpacks one entry. An entry that inflates to more than it declared, or
    // fails its checksum, is an error.
    Parsed<std::vector<std::uint8_t>> read(std::string_view name) const;
    Parsed<std::vector<std::uint8_t>> read(std::size_t entryIndex) const;

private:
    ZipArchive() = default;

    std::shared_ptr<detail::ZipHandle> m_handle;
    std::vector<ZipEntry> m_entries;
    std::vector<std::uint64_t> m_indexInZip; // Entry -> libzip index.
};

} // namespace platform
