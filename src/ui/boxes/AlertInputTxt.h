// The one-line input box of the club's declaration editor: a background
// picture from the resource path, a 40-character input field that takes the
// keyboard focus when the box is shown, an OK button and a close button.
// Its caller fills it, shows it and listens to both buttons itself.
#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "ui/components/Button.h"
#include "ui/pictures/MxBitmap.h"

#include <memory>

namespace ui {

class BitmapDataLoader;

class AlertInputTxt : public platform::display::Sprite {
public:
    static constexpr const char* kBackground = "UI/xuanyan/xuanyanBG.png";

    AlertInputTxt();

    // The client's record-picture loader, registered at start-up; without
    // one the background stays empty.
    static void setBitmapLoader(BitmapDataLoader* loader);

    std::shared_ptr<MxBitmap> background;
    std::shared_ptr<platform::display::TextField> txt_message;
    std::shared_ptr<Button> btn_ok;
    std::shared_ptr<Button> btn_clear;

private:
    void onAddedToStage(platform::Event& event);
};

} // namespace ui
