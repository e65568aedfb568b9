// Packs a folder into an asset library (docs/asset-library.md): the folder's
// "library.json" and every file it names, checked the way the client will
// read them, so a library that packs also loads.
#pragma once

#include "platform/formats/Parsed.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace assetpack {

struct PackReport {
    std::vector<std::uint8_t> library;
    std::size_t classes = 0;
    std::size_t files = 0;
};

platform::Parsed<PackReport> packFolder(const std::filesystem::path& folder);

// Writes beside the target and renames, so a failed run leaves no half file.
platform::Parsed<bool> writeLibrary(
    const std::filesystem::path& target, const std::vector<std::uint8_t>& bytes);

} // namespace assetpack
