// Small drawing pieces the squad's card and detail page share: a named
// picture shown in a box of a given size, a label, and where the loose
// pictures of a player come from on each edition.
#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"
#include "ui/components/ScreenParts.h"
#include "ui/pictures/MxBitmap.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace ui {
class PictureKit;
}

namespace squad {

using ui::showPicture;

// A one-line label of the user's font.
std::shared_ptr<platform::display::TextField> label(platform::display::DisplayObjectContainer& parent,
    std::string_view name, double x, double y, double size, uint32_t color, bool bold = false);

// Loads the loose picture FILE under the resource path into VIEW (nothing
// without a loader).
void loadLoose(ui::PictureKit& pictures, const std::string& file, const std::shared_ptr<ui::MxBitmap>& view);

} // namespace squad
