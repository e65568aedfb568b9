/*
 * Gathers the names listed in PicConfigNames.inc into one static array, handed out as a span.
 */
#include "ui/pictures/PicConfig.h"

#include <array>

namespace ui {

namespace {

constexpr std::string_view kNames[] = {
#define TV_PIC(name) PicConfig::name##_Ex,
#include "ui/pictures/PicConfigNames.inc"
#undef TV_PIC
};

} // namespace

std::span<const std::string_view> PicConfig::all()
{
    return kNames;
}

} // namespace ui
