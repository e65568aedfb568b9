// Small pieces every screen builds from: a named picture of the picture
// lookup as a bitmap (or shown in one, stretched), a plain label in the user's font, and the root's
// restart path for a box's button.
//
//   ui::addPicture(*this, "loginFrameBmp");
//   ui::addLabel(*this, "账号", 180, 244, 22, 0xFFFFFF);
//
// A label here has its own format: unlike DastroComponent's makers it
// neither reads nor leaves anything in the shared formats.
#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace ui {

// The picture of NAME at (x, y), named NAME, or an empty bitmap when there
// is none yet.
std::shared_ptr<platform::display::Bitmap> addPicture(
    platform::display::DisplayObjectContainer& parent, std::string_view name, double x = 0, double y = 0);

// Points BITMAP at the picture of NAME stretched to WIDTH x HEIGHT (0: its
// own size); an empty name, or one without a picture, shows nothing.
void showPicture(
    platform::display::Bitmap& bitmap, std::string_view name, double width = 0, double height = 0);

// A one-line label of SIZE px in the user's font, sized to its text from
// its left edge; it takes no pointer input.
std::shared_ptr<platform::display::TextField> addLabel(platform::display::DisplayObjectContainer& parent,
    std::string_view text, double x, double y, double size, uint32_t color, std::string_view name = {});

// Sets TEXT, or RGB as the text's colour, only when it differs from what
// FIELD shows: a row or a screen filled again with the same figures lays
// out and draws nothing anew.
void putText(platform::display::TextField& field, std::string_view text);
void putTextColor(platform::display::TextField& field, uint32_t rgb);

// Takes VIEW off whatever holds it; nothing when nothing does.
void removeFromParent(platform::display::DisplayObject& view);

// Runs the root's restart path, as the gateway-error box does; with
// ReloadPage::No the embedding page is not asked to reload.
enum class ReloadPage { Yes, No };
void restartClient(ReloadPage reload = ReloadPage::Yes);

} // namespace ui
