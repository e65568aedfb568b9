// The plain busy indicator and message box the shell uses until the
// toolkit registers its own: a loading panel, and a box with a message and
// one button.
#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "shell/framework/ModuleServices.h"

#include <functional>
#include <memory>
#include <string>

namespace shell {

// A small panel reading "加载中…"; the web edition's loading picture too.
std::shared_ptr<platform::display::Sprite> makeLoadingPicture();

class StandInBusyIndicator : public BusyIndicator {
public:
    void showLoading() override;
    void closeLoading() override;

private:
    std::shared_ptr<platform::display::Sprite> m_panel;
};

// A 400 x 200 box: the message in the middle, one button "确定" below.
class StandInMessageBox : public ErrorBox {
public:
    StandInMessageBox();
    void show(const std::string& message, std::function<void()> onOk) override;
    const std::shared_ptr<platform::display::Sprite>& box() const { return m_box; }

private:
    void onPress(platform::Event& event);

    std::shared_ptr<platform::display::Sprite> m_box;
    std::shared_ptr<platform::display::TextField> m_message;
    std::shared_ptr<platform::display::Sprite> m_button;
    std::function<void()> m_onOk;
};

} // namespace shell
