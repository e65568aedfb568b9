// The publisher-account sign-in screen: the name and password fields and
// the confirm, cancel and register buttons over the panel. Built once.
#pragma once

#include "platform/display/TextField.h"
#include "ui/components/Button.h"
#include "ui/kit/BuiltOnce.h"

#include <memory>
#include <string_view>

namespace phone {

class LumoraLogin : public ui::BuiltOnce<platform::display::Sprite> {
protected:
    void onBuild() override;

public:
    static constexpr std::string_view kQualifiedName = "com.dastro.lumora::LumoraLogin";

    LumoraLogin();
    void setLive(bool live);

    std::shared_ptr<platform::display::TextField> txt_name;
    std::shared_ptr<platform::display::TextField> txt_pass;
    std::shared_ptr<ui::Button> btn_ok;
    std::shared_ptr<ui::Button> btn_no;
    std::shared_ptr<ui::Button> btn_reg;
};

} // namespace phone
