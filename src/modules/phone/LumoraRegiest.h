// The publisher-account register screen: the name, the password and its
// repeat, and the confirm and cancel buttons over the panel. Built once.
#pragma once

#include "platform/display/TextField.h"
#include "ui/components/Button.h"
#include "ui/kit/BuiltOnce.h"

#include <memory>
#include <string_view>

namespace phone {

class LumoraRegiest : public ui::BuiltOnce<platform::display::Sprite> {
protected:
    void onBuild() override;

public:
    static constexpr std::string_view kQualifiedName = "com.dastro.lumora::LumoraRegiest";

    LumoraRegiest();
    void setLive(bool live);
    // Every field emptied.
    void clear();

    std::shared_ptr<platform::display::TextField> txt_name;
    std::shared_ptr<platform::display::TextField> txt_pass;
    std::shared_ptr<platform::display::TextField> txt_pass2;
    std::shared_ptr<ui::Button> btn_ok;
    std::shared_ptr<ui::Button> btn_no;
};

} // namespace phone
