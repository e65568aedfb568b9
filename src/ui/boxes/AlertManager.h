// How modules tell the player something that needs an answer: message,
// confirmation and three-way boxes, the one-shot animations and the busy
// indicator. Every box is a modal pop-up; a press on one of its buttons
// runs that button's callback (when given) and closes the box.
//
//   AlertManager::showAlertMessage("设置失败");                    // title "警告"
//   AlertManager::showCancelAndConfimAlert("确定花费10金币吗？", "", [this] { buy(); });
//   AlertManager::showGifAlert("task");
//
// install() registers the busy indicator and the error box with the shell.
#pragma once

#include "platform/display/Sprite.h"
#include "shell/framework/ModuleServices.h"
#include "ui/boxes/Alert.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ui {

class AlertManager {
public:
    using Callback = std::function<void()>;

    // Over the other pop-ups, which stay. Title: "" shows "警告", "2" shows
    // "提示", anything else itself.
    static void showAlertMessage(std::string_view message, std::string_view title = "", Callback onOk = {});
    // Over the other pop-ups. Title: "" shows "提示".
    static void showCancelAndConfimAlert(std::string_view message, std::string_view title = "",
        Callback onOk = {}, Callback onCancel = {}, std::optional<std::string> okLabel = std::nullopt,
        std::optional<std::string> cancelLabel = std::nullopt);
    // The same, giving the box, so that the caller can take it away when
    // what it asks about is gone.
    static std::shared_ptr<ConfimAndCancelAlert> openCancelAndConfimAlert(std::string_view message,
        std::string_view title = "", Callback onOk = {}, Callback onCancel = {},
        std::optional<std::string> okLabel = std::nullopt,
        std::optional<std::string> cancelLabel = std::nullopt);
    // Alone: every other pop-up goes first. The title shows as given.
    static void showYesNoAndCancelAlert(std::string_view message, std::string_view title, Callback onYes = {},
        Callback onNo = {}, Callback onClose = {});

    // The animation of NAME from "AlertSwf.xml". A name the list lacks, or
    // a call before the list is in, shows nothing and loads nothing.
    static void showGifAlert(std::string_view name);

    // Kind 1 only: the one shared indicator, shown at most once, removed by
    // the first close however many shows came before.
    static void showLoading(int kind = 1);
    static void closeLoading(int kind = 1);

    // The busy indicator and the three-way box on show (null when none).
    static const std::shared_ptr<platform::display::Sprite>& loadingIndicator();
    static std::shared_ptr<YesNoAndCancelAlert> currentYesNoAlert();

    // Registers the busy indicator (Application's busy display on phones)
    // and the error box of the gateway (Tovalo's) with the shell.
    static void install();

    // Fills a message box as showAlertMessage does, without showing it.
    static void fillMessageAlert(messageAlert& box, std::string_view message, std::string_view title);
};

// The root's box for gateway errors and time-outs: a message box with an
// empty title, shown alone in front, whose button runs the given call (the
// restart path, which takes the box away).
class GatewayErrorBox : public shell::ErrorBox {
public:
    void show(const std::string& message, std::function<void()> onOk) override;
    const std::shared_ptr<messageAlert>& box() const { return m_box; }

private:
    std::shared_ptr<messageAlert> m_box;
    platform::ListenerToken m_press;
};

} // namespace ui
