// The three box kinds: a message box (one button), a confirmation box (two)
// and a three-way box. Each is 569 x 300 on the tiled picture
// "alert_prompt", with a title, a message and its buttons, all in dark
// slate blue on black-labelled buttons. As Canvases they announce
// themselves to the tutorial, which names "ConfimAndCancelAlert" in its
// steps, so the class names are fixed.
//
// A box shown before the pictures have arrived (a configuration that fails
// to load, say) draws a plain framed panel of its own, with beds under its
// buttons, so its text still reads; it takes the pictures at its next
// showing. Texts too long for the box get smaller until they fit: the title
// within the box's width, a message of a box without a scroll area above
// the buttons.
#pragma once

#include "platform/display/TextField.h"
#include "ui/boxes/MessageScroll.h"
#include "ui/components/Button.h"
#include "ui/components/Canvas.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class Alert : public Canvas {
public:
    static constexpr int kWidth = 569;
    static constexpr int kHeight = 300;
    static constexpr uint32_t kTextColor = 0x3C4360;
    // A message taller than this moves up; taller than the scroll threshold
    // (message box only) reads in the scroll area.
    static constexpr double kRaiseAbove = 90;
    static constexpr double kScrollAbove = 111;
    // A text never gets smaller than this to fit.
    static constexpr double kSmallestText = 14;

    std::shared_ptr<Button> btn_ok;
    std::shared_ptr<Button> btn_cancel;
    std::shared_ptr<platform::display::TextField> txt_message;
    std::shared_ptr<platform::display::TextField> txt_title;
    std::shared_ptr<MessageScroll> scroll;
    std::shared_ptr<platform::display::TextField> txt_mess;
    // The click listeners a manager gave the box's buttons.
    std::vector<platform::ListenerToken> clickTokens;

    // Message first, then (message box) the scroll rule, then the place.
    void setMessage(std::string_view message);
    void setTitle(std::string_view title);
    // Paints the box's surface: the picture when it is there, else the
    // plain frame. Runs when made and each time the box is shown.
    void drawFrame();

protected:
    explicit Alert(std::string_view qualifiedName);
    std::shared_ptr<Button> addButton(
        double x, std::string_view skinKey, std::string_view label, double size);

private:
    struct ButtonPlace {
        double x;
        std::string skinKey;
    };
    std::vector<ButtonPlace> m_buttonPlaces;
    platform::ListenerToken m_onShow;
};

class messageAlert : public Alert {
public:
    static constexpr std::string_view kQualifiedName = "ui.Alert::messageAlert";
    messageAlert();
};

class ConfimAndCancelAlert : public Alert {
public:
    static constexpr std::string_view kQualifiedName = "ui.Alert::ConfimAndCancelAlert";
    ConfimAndCancelAlert(std::optional<std::string> okLabel = std::nullopt,
        std::optional<std::string> cancelLabel = std::nullopt);
};

class YesNoAndCancelAlert : public Alert {
public:
    static constexpr std::string_view kQualifiedName = "ui.Alert::YesNoAndCancelAlert";
    YesNoAndCancelAlert();
    std::shared_ptr<Button> btn_guanbi;
};

} // namespace ui
