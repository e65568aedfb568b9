// Makes the placeholder art from the list: the picture and sound libraries
// (packed in our asset-library format) and the loose pictures, under one
// folder the stand-in server serves. Files that the resources folder's
// configuration, picture list or animation list name but the list lacks are
// made anyway, with a warning for each, so no gap goes unnoticed.
//
//   auto list = ArtList::fromFile("tools/placeholder-art/names.txt");
//   std::vector<std::string> warnings = completeFromResources(*list, "resources");
//   auto summary = writeArt(*list, "build/default/placeholder-art");
#pragma once

#include "placeholder-art/ArtList.h"

#include <filesystem>
#include <string>
#include <vector>

namespace placeholder {

// Adds to LIST what the files in RESOURCES refer to and it lacks: the main
// library ("GameConfig.xml" picSrc), each row of "picXml.xml" and each
// animation of "AlertSwf.xml". Returns one warning per addition.
std::vector<std::string> completeFromResources(ArtList& list, const std::filesystem::path& resources);

struct Summary {
    size_t libraries = 0;
    size_t classes = 0;
    size_t pictures = 0;
};

platform::Parsed<Summary> writeArt(const ArtList& list, const std::filesystem::path& out);

} // namespace placeholder
