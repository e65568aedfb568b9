// For tests: pictures, asset libraries and ZIP archives made on the spot.
#pragma once

#include "platform/core/Value.h"
#include "platform/formats/ZipWriter.h"
#include "platform/media/testing/MediaFixtures.h"
#include "ui/pictures/PictureSource.h"

#include <string>
#include <utility>
#include <vector>

namespace ui::testing {

// A PNG of one colour (straight 0xAARRGGBB).
inline Bytes solidPng(std::uint32_t width, std::uint32_t height, std::uint32_t argb)
{
    return platform::testing::makePng(width, height, [argb](std::uint32_t, std::uint32_t) { return argb; });
}

inline Bytes zipOf(const std::vector<std::pair<std::string, Bytes>>& entries)
{
    if (entries.empty()) {
        // Only the end-of-directory record, which the writer does not make.
        Bytes empty(22, 0);
        empty[0] = 'P', empty[1] = 'K', empty[2] = 5, empty[3] = 6;
        return empty;
    }
    platform::ZipWriter zip;
    for (const auto& [name, bytes] : entries)
        zip.add(name, bytes);
    return std::move(*zip.finish());
}

// An asset library exporting one bitmap class per picture, in this order.
inline Bytes libraryOf(const std::vector<std::pair<std::string, Bytes>>& pictures)
{
    std::string manifest = R"({"format": "tovalo-assets", "version": 1, "classes": [)";
    std::vector<std::pair<std::string, Bytes>> entries;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const std::string file = "pics/" + std::to_string(i) + ".png";
        manifest += (i ? ", " : "") + std::string(R"({"name": ")") + pictures[i].first
            + R"(", "kind": "bitmap", "file": ")" + file + "\"}";
        entries.emplace_back(file, pictures[i].second);
    }
    manifest += "]}";
    entries.emplace_back("library.json", Bytes(manifest.begin(), manifest.end()));
    return zipOf(entries);
}

} // namespace ui::testing

namespace ui::testing {

// One row of the picture list as the loading module hands it over.
inline platform::Value picRow(std::string id, std::string name, std::string src, std::string kind = {})
{
    platform::Value row = platform::Value::object();
    row.set("id", platform::Value(std::move(id)));
    row.set("name", platform::Value(std::move(name)));
    row.set("src", platform::Value(std::move(src)));
    if (!kind.empty())
        row.set("isZip", platform::Value(std::move(kind)));
    return row;
}

} // namespace ui::testing
