/*
 * Draws the entry screen as a backdrop with a column of three equal buttons made by one helper.
 * Changing the server label or the buttons' state builds the screen if need be, so both may be
 * done before it is first shown.
 */
#include "modules/phone/LumoraMain.h"

#include "modules/phone/names.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/ScreenParts.h"

namespace phone {

namespace {

// Centres the 300 wide buttons on a 960 wide stage: 330 + 300 + 330.
constexpr double kButtonX = 330;
constexpr int kButtonWidth = 300;
constexpr int kButtonHeight = 60;
constexpr double kFirstY = 300;
// Puts the buttons at y 300, 384 and 468; being 60 high, they have gaps of 24 between them.
constexpr double kStep = 84;

std::shared_ptr<ui::Button> wideButton(
    platform::display::Sprite& parent, double y, std::string_view label, std::string_view name)
{
    auto button = ui::DastroComponent::createButton(&parent,
        {.x = kButtonX,
            .y = y,
            .width = kButtonWidth,
            .height = kButtonHeight,
            .skin = "xuanze",
            .label = label,
            .size = 20,
            .color = 0xFFFFFF});
    button->setName(std::string(name));
    return button;
}

} // namespace

LumoraMain::LumoraMain()
{
    setName(std::string(names::entryScreen));
}

void LumoraMain::onBuild()
{
    ui::addPicture(*this, "lumoraBg");
    btn_Server = wideButton(*this, kFirstY, "服务器", names::serverButton);
    btn_Login = wideButton(*this, kFirstY + kStep, "账号登陆", names::loginButton);
    btn_Guest = wideButton(*this, kFirstY + 2 * kStep, "直接游戏", names::guestButton);
}

void LumoraMain::showServer(const std::string& name)
{
    build();
    // An empty name brings the opening label back, so an earlier server's name does not linger.
    btn_Server->setLabel(name.empty() ? "服务器" : name);
}

void LumoraMain::setLive(bool live)
{
    build();
    for (const auto& button : {btn_Server, btn_Login, btn_Guest})
        button->setEnable(live);
}

} // namespace phone
