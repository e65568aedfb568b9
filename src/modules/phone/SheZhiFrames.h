// The settings pop-up's three pages, each a framed dialog of 569 x 292 with
// its title picture and a close button at the top right, built once:
// the system page (sound, links, switch account, bind), the login page
// (bind to an existing publisher account) and the register page (a new
// publisher account, then bind). The binding pages' name fields take only
// a-z, 0-9 and "_@.-"; their passwords show masked.
#pragma once

#include "ui/components/Button.h"
#include "ui/components/Canvas.h"

#include <memory>
#include <string_view>

namespace platform::display {
class TextField;
}

namespace phone {

class SheZhiPage : public ui::Canvas {
public:
    static constexpr double kWidth = 569;
    static constexpr double kHeight = 292;

    std::shared_ptr<ui::Button> btn_close;

protected:
    SheZhiPage(std::string_view qualifiedName, std::string_view titlePicture);
};

class SheZhi_system_frame : public SheZhiPage {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.shezhi::SheZhi_system_frame";

    // PHONE: the phone edition's buttons (switch, bind, customer service
    // when SHOW_KEFU), else the web's (the forum).
    SheZhi_system_frame(bool phone, bool showKefu);

    void showSound(bool on);
    void setBindEnabled(bool enabled);

    std::shared_ptr<ui::Button> btn_switch;
    std::shared_ptr<ui::Button> btn_bind;
    std::shared_ptr<ui::Button> btn_sound;
    std::shared_ptr<ui::Button> btn_kefu;
    std::shared_ptr<ui::Button> btn_forum;
};

class SheZhi_login_frame : public SheZhiPage {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.shezhi::SheZhi_login_frame";

    SheZhi_login_frame();
    void clearPassword();

    std::shared_ptr<platform::display::TextField> txt_user;
    std::shared_ptr<platform::display::TextField> txt_pass;
    std::shared_ptr<ui::Button> btn_ok;
    std::shared_ptr<ui::Button> btn_reg;
};

class SheZhi_reg_frame : public SheZhiPage {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.shezhi::SheZhi_reg_frame";

    SheZhi_reg_frame();
    void clearPasswords();

    std::shared_ptr<platform::display::TextField> txt_user;
    std::shared_ptr<platform::display::TextField> txt_pass;
    std::shared_ptr<platform::display::TextField> txt_pass2;
    std::shared_ptr<ui::Button> btn_ok;
    std::shared_ptr<ui::Button> btn_cancel;
};

} // namespace phone
