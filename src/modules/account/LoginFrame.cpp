/*
 * Lays out the sign-in screen from the constants below and runs the drop list of remembered names.
 * The pictures, fields, buttons and list exist only after onBuild has run, so whoever shows the
 * screen builds it before touching a member. The order of creation is also the stacking order,
 * with the drop list on top. fillList then puts a list of rows into the scroll area that onBuild
 * made, and toggleList and listShown work on the list sprite's own visibility, so no second flag
 * has to be kept in step.
 */
#include "modules/account/LoginFrame.h"

#include "modules/account/names.h"
#include "platform/display/Stage.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/ScreenParts.h"

#include <algorithm>

namespace account {

using namespace platform::display;

namespace {

constexpr double kFieldX = 340;
constexpr double kNameY = 300;
constexpr double kPasswordY = 370;
constexpr double kFieldWidth = 280;
constexpr double kListWidth = 275;
constexpr double kListHeight = 188;
constexpr double kRowGap = 62;

// The background goes in before the field, so the text lies over it. It starts 8 to the left and 6
// above the field, which for the name row gives (332, 294) against (340, 300).
std::shared_ptr<TextField> inputField(Sprite& parent, double y, std::string_view name)
{
    ui::addPicture(parent, "loginFrameInputBg", kFieldX - 8, y - 6);
    auto field = ui::DastroComponent::addInputTextField(&parent,
        {.x = kFieldX,
            .y = y,
            .width = kFieldWidth - 40,
            .height = 40,
            .size = 30,
            .color = 0x2B2B2B,
            .maxChars = 20});
    field->setName(std::string(name));
    return field;
}

} // namespace

LoginFrame::LoginFrame()
{
    setName("LoginFrame");
}

void LoginFrame::onBuild()
{
    ui::addPicture(*this, "loginFrameBmp");
    ui::addLabel(*this, "账号", kFieldX - 92, kNameY + 4, 22, 0xFFFFFF);
    ui::addLabel(*this, "密码", kFieldX - 92, kPasswordY + 4, 22, 0xFFFFFF);
    txt_name = inputField(*this, kNameY, names::loginName);
    txt_password = inputField(*this, kPasswordY, names::loginPassword);
    txt_password->setDisplayAsPassword(true);

    btn_changeId = ui::DastroComponent::createButton(this,
        {.x = kFieldX + kFieldWidth - 52,
            .y = kNameY - 2,
            .width = 44,
            .height = 44,
            .skin = "changeId",
            .label = ""});
    btn_changeId->setName(std::string(names::dropButton));
    // Both wide buttons start at x = 340 + 280 + 30 = 650 and sit 2 above their row's y, so
    // register lines up with the name and sign-in with the password.
    btn_register = ui::DastroComponent::createButton(this,
        {.x = kFieldX + kFieldWidth + 30,
            .y = kNameY - 2,
            .width = 120,
            .height = 44,
            .skin = "regeist",
            .label = "注册",
            .size = 20});
    btn_register->setName(std::string(names::registerButton));
    btn_login = ui::DastroComponent::createButton(this,
        {.x = kFieldX + kFieldWidth + 30,
            .y = kPasswordY - 2,
            .width = 120,
            .height = 44,
            .skin = "Login",
            .label = "登录",
            .size = 20});
    btn_login->setName(std::string(names::loginButton));
    // Created hidden and never shown: no edition offers a password change.
    btn_changePassword = ui::DastroComponent::createButton(this,
        {.x = kFieldX,
            .y = kPasswordY + 70,
            .width = 120,
            .height = 44,
            .skin = "repickPass",
            .label = "修改密码",
            .size = 18});
    btn_changePassword->setName(std::string(names::changePasswordButton));
    btn_changePassword->setVisible(false);

    list = std::make_shared<Sprite>();
    list->setName(std::string(names::dropList));
    list->setX(kFieldX - 8);
    list->setY(kNameY + 42);
    ui::addPicture(*list, "loginListBg");
    scroll = std::make_shared<ui::ScrollSpriteContainer>(
        kListWidth - 16, kListHeight, kListWidth - 14, 0, int(kListHeight));
    scroll->setX(16);
    list->addChild(scroll);
    list->setVisible(false);
    // Added last, so that the open list covers the password row instead of lying behind it: it
    // starts at y = 300 + 42 = 342, while the password field begins at 370.
    addChild(list);
}

const std::shared_ptr<ui::FixedList>& LoginFrame::fillList(const platform::Value& names)
{
    // At least one row is asked for, even with nobody remembered: no names give 1, three names
    // give 3.
    const auto count = double(std::max<size_t>(names.elements().size(), 1));
    // Each call makes a new list, and a listener set on an earlier one does not hear it. The
    // caller must therefore listen on the list returned here.
    rows = ui::FixedList::create<CodeElements>(1, count, 0, kRowGap);
    rows->setDataProvider(names);
    scroll->addContainer(rows);
    return rows;
}

void LoginFrame::toggleList()
{
    // This flips the state and does not force it. A caller that wants the list closed must know
    // that it is open, as it is when a row has just been chosen.
    list->setVisible(!list->visible());
}

bool LoginFrame::listShown() const
{
    return list->visible();
}

} // namespace account
