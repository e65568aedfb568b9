/*
 * Builds the labels, panels, pictures and badge views that league screens are made of, and fills
 * names and pictures into them. The builders put their part on the given parent, so the order of
 * calls decides what lies on top. A name's colour depends on the club held in `UserConfig::obj` at
 * the moment it is shown.
 */
#include "modules/league/Parts.h"

#include "platform/display/Shape.h"
#include "shell/gateway/Reply.h"
#include "shell/records/GameConfig.h"
#include "shell/records/UserConfig.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/GDI.h"
#include "ui/kit/PictureKit.h"
#include "ui/pictures/BitmapDataLoader.h"
#include "ui/pictures/MxBitmap.h"
#include "ui/pictures/PicCollection.h"

namespace league {

// Gives null when there is no collection or the set number has no name in it.
ui::BitmapDataRef setPicture(ui::PictureKit& pictures, int set)
{
    auto* collection = pictures.collection();
    const auto name = collection ? collection->getIdName(std::to_string(set)) : std::nullopt;
    return name ? ui::Toolkit::picture(*name) : nullptr;
}

void addSetPicture(platform::display::DisplayObjectContainer& parent, ui::PictureKit& pictures, int set,
    double x, double y, double width, double height)
{
    auto shape = std::make_shared<platform::display::Shape>();
    ui::GDI::drawBitmap(shape->graphics(), x, y, width, height, setPicture(pictures, set));
    parent.addChild(shape);
}

void addPanel(
    platform::display::DisplayObjectContainer& parent, double x, double y, double width, double height)
{
    auto shape = std::make_shared<platform::display::Shape>();
    auto& g = shape->graphics();
    g.lineStyle(2, 0x8FA89A);
    g.beginFill(0xF2F5EE);
    g.drawRoundRect(x, y, width, height, 16, 16);
    g.endFill();
    parent.addChild(shape);
}

std::shared_ptr<platform::display::TextField> label(platform::display::DisplayObjectContainer* parent,
    double x, double y, double width, platform::display::AutoSize align, double size, bool bold)
{
    return ui::DastroComponent::addTextField(parent,
        {.x = x, .y = y, .width = width, .size = size, .color = 0x000000, .bold = bold, .autoSize = align});
}

std::shared_ptr<ui::MxBitmap> badgeView(
    platform::display::DisplayObjectContainer& parent, double x, double y, double width, double height)
{
    auto view = std::make_shared<ui::MxBitmap>();
    view->setSize(width, height);
    view->setX(x);
    view->setY(y);
    parent.addChild(view);
    return view;
}

// The check for an empty name matters: without it a blank name would match a club name that is
// blank too and be painted as the own club.
uint32_t nameColour(std::string_view name)
{
    return !name.empty() && name == shell::readText(shell::UserConfig::obj, "name") ? kOwnBlue : 0x000000;
}

// The colour is set on every call, black included, so a reused field does not keep the blue of an
// earlier name.
void showName(platform::display::TextField& field, const std::string& name)
{
    field.setText(name);
    field.setTextColor(nameColour(name));
}

void loadBadge(
    ui::BitmapDataLoader* loader, const std::string& file, const std::shared_ptr<ui::MxBitmap>& view)
{
    loadLoose(loader, "titleduihui/", file, view);
}

void loadLoose(ui::BitmapDataLoader* loader, std::string_view folder, const std::string& file,
    const std::shared_ptr<ui::MxBitmap>& view)
{
    // Cleared before the loader is asked, so an entry without a file, or one still loading, does
    // not show the former picture.
    view->setBitmapData(nullptr);
    if (loader && !file.empty())
        loader->load(shell::GameConfig::resourcePath + std::string(folder) + file, view);
}

} // namespace league
