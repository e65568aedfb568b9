/*
 * Builds the whole pop-up in its constructor, backdrop first so that later children lie over it,
 * and leaves both buttons without behaviour for the frame's holder to wire up.
 */
#include "modules/recharge/ShouChongFrame.h"

#include "modules/recharge/names.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/GDI.h"
#include "ui/components/ScreenParts.h"

namespace recharge {

ShouChongFrame::ShouChongFrame()
{
    setName(std::string(names::firstChargeScreen));
    ui::GDI::drawAlert_Biger(graphics(), 0, 0, kWidth, kHeight);
    ui::addPicture(*this, "shouchong_bg", 10, 46);
    ui::addPicture(*this, "shouchong_girl", -120, -40);
    // Centres a width of 119: x = (723 - 119) / 2 = 302.
    ui::addPicture(*this, "shouchong_title", (kWidth - 119) / 2, 10);
    btn_shouchong = ui::DastroComponent::createButton(this,
        {.x = 560,
            .y = 300,
            .width = 109,
            .height = 109,
            .skin = "shouchong",
            .label = "点击充值",
            .size = 18});
    btn_shouchong->setName(std::string(names::action));
    // Left edge 663, so its right edge at 718 stays 5 px inside.
    btn_close = ui::DastroComponent::createButton(
        this, {.x = kWidth - 60, .y = 6, .width = 55, .height = 39, .skin = "Vkclose", .label = ""});
    btn_close->setName(std::string(names::close));
}

} // namespace recharge
