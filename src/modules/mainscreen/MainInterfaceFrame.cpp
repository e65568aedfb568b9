/*
 * Turns the kTiles table into buttons over a backdrop and passes screen-wide changes on to each of
 * them. The buttons sit in btnArray in table order.
 */
#include "modules/mainscreen/MainInterfaceFrame.h"

#include "modules/mainscreen/names.h"
#include "platform/display/Bitmap.h"
#include "ui/components/ScreenParts.h"

namespace mainscreen {

const Tile* tileOf(std::string_view key)
{
    // The result points into the constant table, so it stays valid and must not be freed.
    for (const auto& tile : kTiles)
        if (tile.key == key)
            return &tile;
    return nullptr;
}

MainInterfaceFrame::MainInterfaceFrame()
    : Canvas(kQualifiedName)
{
    setName(std::string(names::frame));
}

void MainInterfaceFrame::build(int client, int iosOrAnd, std::string_view version)
{
    // Both values must match: client 0 with iosOrAnd 1 still gets the ordinary backdrop.
    const bool iosPhone = client == 1 && iosOrAnd == 1;
    backdrop = ui::addPicture(*this, iosPhone ? names::iosBackdrop : names::backdrop);
    backdrop->setWidth(960);
    backdrop->setHeight(640);
    if (client == 1)
        versionLabel
            = ui::addLabel(*this, "v" + std::string(version), 0, 625, 12, 0x000000, names::versionLabel);
    // Added after the backdrop so that they lie above it. Nothing is cleared first: a second
    // build() would append eight more.
    for (const auto& tile : kTiles) {
        auto button = std::make_shared<MainInterFaceButton>(std::string(tile.key));
        button->setX(tile.x);
        button->setY(tile.y);
        addChild(button);
        btnArray.push_back(button);
    }
}

void MainInterfaceFrame::setTilesEnabled(bool enabled)
{
    for (const auto& button : btnArray)
        button->setHitEnabled(enabled);
}

void MainInterfaceFrame::restTiles()
{
    for (const auto& button : btnArray)
        button->rest();
}

} // namespace mainscreen
