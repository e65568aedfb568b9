// The names under which the picture libraries export their pictures, for
// PicData's lookups: each constant is the picture name followed by _Ex and
// holds the name itself.
//
//   auto bar = PicData::getBitmap(PicConfig::downBarBG_Ex); // "downBarBG"
//
// The list does not limit the lookup: screens also build names of their own
// ("btnSkin_" + key + "_up", "lv" + digit).
#pragma once

#include <span>
#include <string_view>

namespace ui {

struct PicConfig {
#define TV_PIC(name) static constexpr std::string_view name##_Ex = #name;
#include "ui/pictures/PicConfigNames.inc"
#undef TV_PIC

    // Every constant's value, in the order declared.
    static std::span<const std::string_view> all();
};

} // namespace ui
