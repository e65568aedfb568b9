// The own-account registration screen: account name, password and its
// repeat (each at most 12 characters, the two passwords as dots), a hint to
// the right of each, and the back and register buttons.
#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "ui/components/Button.h"
#include "ui/kit/BuiltOnce.h"

#include <memory>
#include <string_view>

namespace account {

class RegisterFrame : public ui::BuiltOnce<platform::display::Sprite> {
protected:
    void onBuild() override;

public:
    static constexpr std::string_view kQualifiedName = "com.dastro.load::RegisterFrame";
    static constexpr std::string_view kHint = "6-12位字符，数字或字母";

    RegisterFrame();

    // A hint in its colour (white, red or green).
    static void setHint(platform::display::TextField& hint, std::string_view text, uint32_t color);

    std::shared_ptr<platform::display::TextField> txt_name;
    std::shared_ptr<platform::display::TextField> txt_password;
    std::shared_ptr<platform::display::TextField> txt_repassword;
    std::shared_ptr<platform::display::TextField> hint_name;
    std::shared_ptr<platform::display::TextField> hint_password;
    std::shared_ptr<platform::display::TextField> hint_repassword;
    std::shared_ptr<ui::Button> btn_back;
    std::shared_ptr<ui::Button> btn_register;
};

} // namespace account
