// The own-account sign-in screen: the account name (with the drop list of
// remembered names at its right end), the password shown as dots, and the
// register and sign-in buttons. Built once, on its first showing.
#pragma once

#include "modules/account/CodeElements.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "ui/components/Button.h"
#include "ui/kit/BuiltOnce.h"
#include "ui/lists/FixedList.h"
#include "ui/lists/ScrollSpriteContainer.h"

#include <memory>
#include <string_view>
#include <vector>

namespace account {

class LoginFrame : public ui::BuiltOnce<platform::display::Sprite> {
protected:
    void onBuild() override;

public:
    static constexpr std::string_view kQualifiedName = "com.dastro.load::LoginFrame";

    LoginFrame();

    // A new list with one row per remembered account, in order; the list
    // announces choices (LoginEvent::ChangId).
    const std::shared_ptr<ui::FixedList>& fillList(const platform::Value& names);
    void toggleList();
    bool listShown() const;

    std::shared_ptr<platform::display::TextField> txt_name;
    std::shared_ptr<platform::display::TextField> txt_password;
    std::shared_ptr<ui::Button> btn_login;
    std::shared_ptr<ui::Button> btn_register;
    std::shared_ptr<ui::Button> btn_changePassword;
    std::shared_ptr<ui::Button> btn_changeId;
    // The drop list: its background and scroll area, and the list of rows.
    std::shared_ptr<platform::display::Sprite> list;
    std::shared_ptr<ui::ScrollSpriteContainer> scroll;
    std::shared_ptr<ui::FixedList> rows;
};

} // namespace account
