#include "modules/account/LoginFrame.h"

#include "modules/account/ScreenParts.h"
#include "modules/account/names.h"
#include "platform/display/Stage.h"
#include "ui/components/DastroComponent.h"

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

std::shared_ptr<TextField> inputField(Sprite& parent, double y, std::string_view name)
{
    addPicture(parent, "loginFrameInputBg", kFieldX - 8, y - 6);
    auto field = ui::DastroComponent::addInputTextField(&parent, kFieldX, y, kFieldWidth - 40, 40, 0x2B2B2B, 30,
        false, "left", false, 20);
    field->setName(std::string(name));
    return field;
}

} // namespace

LoginFrame::LoginFrame() { setName("LoginFrame"); }

void LoginFrame::build()
{
    if (m_built)
        return;
    m_built = true;
    addPicture(*this, "loginFrameBmp");
    addLabel(*this, "账号", kFieldX - 92, kNameY + 4, 22, 0xFFFFFF);
    addLabel(*this, "密码", kFieldX - 92, kPasswordY + 4, 22, 0xFFFFFF);
    txt_name = inputField(*this, kNameY, names::loginName);
    txt_password = inputField(*this, kPasswordY, names::loginPassword);
    txt_password->setDisplayAsPassword(true);

    btn_changeId = ui::DastroComponent::createButton(this, kFieldX + kFieldWidth - 52, kNameY - 2, 44, 44, "changeId", "");
    btn_changeId->setName(std::string(names::dropButton));
    btn_register = ui::DastroComponent::createButton(this, kFieldX + kFieldWidth + 30, kNameY - 2, 120, 44, "regeist", "注册", 0xFFFFFF, 20);
    btn_register->setName(std::string(names::registerButton));
    btn_login = ui::DastroComponent::createButton(this, kFieldX + kFieldWidth + 30, kPasswordY - 2, 120, 44, "Login", "登录", 0xFFFFFF, 20);
    btn_login->setName(std::string(names::loginButton));
    // Created hidden and never shown: no edition offers a password change.
    btn_changePassword = ui::DastroComponent::createButton(this, kFieldX, kPasswordY + 70, 120, 44, "repickPass", "修改密码", 0xFFFFFF, 18);
    btn_changePassword->setName(std::string(names::changePasswordButton));
    btn_changePassword->setVisible(false);

    list = std::make_shared<Sprite>();
    list->setName(std::string(names::dropList));
    list->setX(kFieldX - 8);
    list->setY(kNameY + 42);
    addPicture(*list, "loginListBg");
    rows = std::make_shared<Sprite>();
    rows->setX(16);
    list->addChild(rows);
    list->setScrollRect(Rectangle {0, 0, kListWidth, kListHeight});
    list->setVisible(false);
    list->addEventListener(MouseEvent::MOUSE_WHEEL, this, &LoginFrame::onWheel);
    list->addEventListener(MouseEvent::MOUSE_DOWN, this, &LoginFrame::onListDown);
    addChild(list);
}

void LoginFrame::fillList(const platform::Value& names)
{
    rows->removeChildren();
    rows->setY(0);
    int line = 0;
    for (const auto& entry : names.elements()) {
        auto row = std::make_shared<CodeElements>(list.get());
        row->init();
        row->setValue(entry);
        row->setY(line++ * kRowGap);
        rows->addChild(row);
    }
}

void LoginFrame::toggleList() { list->setVisible(!list->visible()); }

bool LoginFrame::listShown() const { return list->visible(); }

void LoginFrame::scrollTo(double rowsY)
{
    const double content = rows->numChildren() * kRowGap;
    const double lowest = std::min(0.0, kListHeight - content);
    rows->setY(std::clamp(rowsY, lowest, 0.0));
}

void LoginFrame::onWheel(MouseEvent& event) { scrollTo(rows->y() + event.delta() * 20.0); }

void LoginFrame::onListDown(MouseEvent& event)
{
    auto* s = stage();
    if (!s)
        return;
    const double startY = event.stageY();
    const double startRows = rows->y();
    m_dragMove = s->addEventListener<MouseEvent>(MouseEvent::MOUSE_MOVE,
        [this, startY, startRows](MouseEvent& move) { scrollTo(startRows + move.stageY() - startY); });
    m_dragUp = s->addEventListener<MouseEvent>(MouseEvent::MOUSE_UP, [this](MouseEvent&) {
        auto move = std::move(m_dragMove);
        auto up = std::move(m_dragUp); // the drag ends with this release
    });
}

} // namespace account
