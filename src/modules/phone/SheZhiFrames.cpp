/*
 * Builds the settings dialogs in their constructors: the base page draws the panel, title and
 * close button, and each derived page adds its controls at fixed positions. No input is handled
 * here; the mediators listen to the public buttons, read the fields and call the small setters.
 * Which buttons the system page has is settled at construction, so the pointers of those left out
 * stay null.
 */
#include "modules/phone/SheZhiFrames.h"

#include "modules/phone/AccountForm.h"
#include "modules/phone/names.h"
#include "platform/display/Shape.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/GDI.h"
#include "ui/components/ScreenParts.h"

namespace phone {

namespace {

// Shared by both binding pages so their columns line up: labels start at 120, and fields run from
// 210 to 210 + 230 = 440 on a page 569 wide.
constexpr form::FieldPlace kFieldPlace {.labelX = 120, .fieldX = 210, .width = 230};
constexpr double kTitleX = 204;
constexpr double kTitleY = 10;

std::shared_ptr<ui::Button> systemButton(
    ui::Canvas& page, std::string_view label, double x, double y, std::string_view name)
{
    auto button = ui::DastroComponent::createButton(
        &page, {.x = x, .y = y, .width = 124, .height = 45, .skin = "btn1", .label = label, .size = 16});
    button->setName(std::string(name));
    return button;
}

} // namespace

SheZhiPage::SheZhiPage(std::string_view qualifiedName, std::string_view titlePicture)
    : Canvas(qualifiedName)
{
    setName(std::string(ui::classPart(qualifiedName)));
    auto panel = std::make_shared<platform::display::Shape>();
    ui::GDI::drawAlert_Smaller(panel->graphics(), 0, 0, kWidth, kHeight);
    addChild(panel);
    ui::addPicture(*this, titlePicture, kTitleX, kTitleY);
    // Placed from the right edge: 569 - 52 = 517, and with a width of 43 the button ends at 560, 9
    // short of the edge.
    btn_close = ui::DastroComponent::createButton(
        this, {.x = kWidth - 52, .y = 6, .width = 43, .height = 36, .skin = "Vkclose", .label = ""});
    btn_close->setName(std::string(names::settingsClose));
}

SheZhi_system_frame::SheZhi_system_frame(bool phone, bool showKefu)
    : SheZhiPage(kQualifiedName, "shezhi_title_system")
{
    // Two columns of buttons under the title.
    constexpr double kLeft = 120;
    // Centres the two columns: the right one ends at 325 + 124 = 449, which leaves 120 on the
    // right, the same as on the left.
    constexpr double kRight = 325;
    btn_sound = systemButton(*this, "关闭声音", kLeft, 90, names::settingsSound);
    if (phone) {
        btn_switch = systemButton(*this, "切换账号", kRight, 90, names::settingsSwitch);
        btn_bind = systemButton(*this, "绑定账号", kLeft, 170, names::settingsBind);
        // Without this button the lower right place stays empty; the others do not move.
        if (showKefu)
            btn_kefu = systemButton(*this, "客服专区", kRight, 170, names::settingsKefu);
    } else {
        btn_forum = systemButton(*this, "前往论坛", kRight, 90, names::settingsForum);
    }
}

// The label names what a click will do, not the present state: with sound on it offers to turn the
// sound off. The constructor assumes sound on, so the caller has to pass the real setting
// afterwards.
void SheZhi_system_frame::showSound(bool on)
{
    btn_sound->setLabel(on ? "关闭声音" : "开启声音");
}

void SheZhi_system_frame::setBindEnabled(bool enabled)
{
    // The button exists on phones only, and the mediator calls this on every edition.
    if (!btn_bind)
        return;
    btn_bind->setEnable(enabled);
}

SheZhi_login_frame::SheZhi_login_frame()
    : SheZhiPage(kQualifiedName, "shezhi_title_bind")
{
    txt_user = form::field(*this, "用户名", 80, names::settingsUser, false, kFieldPlace);
    txt_pass = form::field(*this, "密  码", 140, names::settingsPassword, true, kFieldPlace);
    btn_ok = form::button(*this, "shezhiqueding", "确 定", 150, 215, names::settingsOk);
    btn_reg = form::button(*this, "shezhizhuce", "注 册", 310, 215, names::settingsRegisterButton);
}

void SheZhi_login_frame::clearPassword()
{
    txt_pass->setText("");
}

SheZhi_reg_frame::SheZhi_reg_frame()
    : SheZhiPage(kQualifiedName, "shezhi_title_reg")
{
    // Rows are 50 apart here (62, 112, 162) against 60 on the login page, so that three of them
    // fit above the buttons at 222.
    txt_user = form::field(*this, "用户名", 62, names::settingsUser, false, kFieldPlace);
    txt_pass = form::field(*this, "密  码", 112, names::settingsPassword, true, kFieldPlace);
    txt_pass2 = form::field(*this, "确认密码", 162, names::settingsRepeat, true, kFieldPlace);
    btn_ok = form::button(*this, "shezhiqueding", "确 定", 150, 222, names::settingsOk);
    btn_cancel = form::button(*this, "shezhiquxiao", "取 消", 310, 222, names::settingsCancel);
}

void SheZhi_reg_frame::clearPasswords()
{
    txt_pass->setText("");
    txt_pass2->setText("");
}

} // namespace phone
