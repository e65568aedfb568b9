// The phone entry screen: the backdrop and three wide buttons, the server
// (its name once one is chosen), the account sign-in and the guest game.
// Built once, on its first showing.
#pragma once

#include "ui/components/Button.h"
#include "ui/kit/BuiltOnce.h"

#include <memory>
#include <string>
#include <string_view>

namespace phone {

class LumoraMain : public ui::BuiltOnce<platform::display::Sprite> {
protected:
    void onBuild() override;

public:
    static constexpr std::string_view kQualifiedName = "com.dastro.lumora::LumoraMain";

    LumoraMain();

    // The server button's label: the chosen server's name, "服务器" before any.
    void showServer(const std::string& name);
    // Whether the three buttons take presses.
    void setLive(bool live);

    std::shared_ptr<ui::Button> btn_Server;
    std::shared_ptr<ui::Button> btn_Login;
    std::shared_ptr<ui::Button> btn_Guest;
};

} // namespace phone
