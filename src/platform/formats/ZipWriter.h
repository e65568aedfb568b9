// Builds a ZIP archive in memory, for the asset packer and for tests.
//
//   ZipWriter zip;
//   zip.add("library.json", manifestBytes);
//   zip.add("ball.png", pngBytes, ZipWriter::Compression::Store); // already packed
//   Parsed<std::vector<uint8_t>> archive = zip.finish();
#pragma once

#include "platform/formats/Parsed.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {

class ZipWriter {
public:
    enum class Compression { Deflate, Store };

    void add(std::string name, std::span<const std::uint8_t> bytes,
        Compression compression = Compression::Deflate);
    void add(std::string name, std::string_view text, Compression compression = Compression::Deflate);
    // The archive, entries in the order added.
    Parsed<std::vector<std::uint8_t>> finish() const;

private:
    struct Entry {
        std::string name;
        std::vector<std::uint8_t> bytes;
        Compression compression;
    };
    std::vector<Entry> m_entries;
};

} // namespace platform
