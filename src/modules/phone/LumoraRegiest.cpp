/*
 * Draws the register form at fixed stage positions and can empty it again. LumoraRegiestMed reads
 * the fields and decides when they are cleared.
 */
#include "modules/phone/LumoraRegiest.h"

#include "modules/phone/AccountForm.h"
#include "modules/phone/names.h"
#include "ui/components/ScreenParts.h"

namespace phone {

LumoraRegiest::LumoraRegiest()
{
    setName(std::string(names::registerScreen));
}

void LumoraRegiest::onBuild()
{
    ui::addPicture(*this, "lumoraBg");
    ui::addPicture(*this, "lumoraRegiest", 230, 140);
    ui::addLabel(*this, "注册账号", 440, 166, 22, 0xFFE9A0);
    // The three rows are 60 apart, at y 225, 285 and 345, with the buttons below at 420.
    txt_name = form::field(*this, "账号", 225, names::name, false);
    txt_pass = form::field(*this, "密码", 285, names::password, true);
    txt_pass2 = form::field(*this, "确认密码", 345, names::repeat, true);
    btn_ok = form::button(*this, "lumoraqueren", "确 定", 350, 420, names::okButton);
    btn_no = form::button(*this, "lumoraquxiao", "取 消", 500, 420, names::cancelButton);
}

void LumoraRegiest::setLive(bool live)
{
    build();
    btn_ok->setEnable(live);
    btn_no->setEnable(live);
}

void LumoraRegiest::clear()
{
    // Emptying a screen that was never shown would build it first, which is why LumoraRegiestMed
    // asks built() before calling this from takeOff.
    build();
    for (const auto& field : {txt_name, txt_pass, txt_pass2})
        field->setText("");
}

} // namespace phone
