/*
 * Draws the sign-in form at fixed stage positions. LumoraLoginMed fills in the name and listens to
 * the buttons, which are null until the build has run.
 */
#include "modules/phone/LumoraLogin.h"

#include "modules/phone/AccountForm.h"
#include "modules/phone/names.h"
#include "ui/components/ScreenParts.h"

namespace phone {

LumoraLogin::LumoraLogin()
{
    setName(std::string(names::loginScreen));
}

void LumoraLogin::onBuild()
{
    // Backdrop and panel go in before the label, fields and buttons, so that those are drawn on
    // top.
    ui::addPicture(*this, "lumoraBg");
    ui::addPicture(*this, "lumoraDengLu", 230, 160);
    ui::addLabel(*this, "账号登录", 440, 186, 22, 0xFFE9A0);
    txt_name = form::field(*this, "账号", 250, names::name, false);
    txt_pass = form::field(*this, "密码", 310, names::password, true);
    btn_ok = form::button(*this, "lumoraqueren", "确 定", 290, 390, names::okButton);
    btn_no = form::button(*this, "lumoraquxiao", "取 消", 425, 390, names::cancelButton);
    btn_reg = form::button(*this, "lumorazhuce", "注 册", 560, 390, names::registerButton);
}

void LumoraLogin::setLive(bool live)
{
    // Makes sure the buttons exist, so this may be called before the first showing.
    build();
    for (const auto& button : {btn_ok, btn_no, btn_reg})
        button->setEnable(live);
}

} // namespace phone
