// Small pieces the league screens share: the picture a picture set is
// registered under, the colour of a club name (the own club blue), a badge
// loaded from the competition badges, and the light panel the pages stand on.
#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"
#include "ui/components/Toolkit.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace ui {
class BitmapDataLoader;
class MxBitmap;
class PictureKit;
} // namespace ui

namespace league {

inline constexpr uint32_t kOwnBlue = 0x0066FF;

// The picture registered under picture set SET; none before the list is read.
ui::BitmapDataRef setPicture(ui::PictureKit& pictures, int set);
// Draws picture set SET's picture over (x, y, width, height) of PARENT.
void addSetPicture(platform::display::DisplayObjectContainer& parent, ui::PictureKit& pictures, int set,
    double x, double y, double width, double height);
// A light rounded panel at (x, y) of PARENT.
void addPanel(
    platform::display::DisplayObjectContainer& parent, double x, double y, double width, double height);

// A black one-line label of PARENT, WIDTH wide, its text kept at the ALIGN edge.
std::shared_ptr<platform::display::TextField> label(platform::display::DisplayObjectContainer* parent,
    double x, double y, double width, platform::display::AutoSize align = platform::display::AutoSize::Center,
    double size = 18, bool bold = false);
// An empty picture of WIDTH x HEIGHT at (x, y) of PARENT, for a loose file.
std::shared_ptr<ui::MxBitmap> badgeView(
    platform::display::DisplayObjectContainer& parent, double x, double y, double width, double height);

// Blue for the own club's name (the signed-in club's `name`), black for any other.
uint32_t nameColour(std::string_view name);
// Sets FIELD to NAME in its colour.
void showName(platform::display::TextField& field, const std::string& name);

// Loads the competition badge FILE (under "titleduihui/") into VIEW, or
// empties VIEW when there is no file or no loader.
void loadBadge(
    ui::BitmapDataLoader* loader, const std::string& file, const std::shared_ptr<ui::MxBitmap>& view);
// Loads the loose picture FOLDER + FILE of the resource path into VIEW, or
// empties VIEW when there is no file or no loader.
void loadLoose(ui::BitmapDataLoader* loader, std::string_view folder, const std::string& file,
    const std::shared_ptr<ui::MxBitmap>& view);

} // namespace league
