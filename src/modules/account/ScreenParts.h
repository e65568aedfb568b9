// Small drawing helpers the account screens share: a named picture of the
// picture lookup as a bitmap, a plain label, and a message box whose button
// runs a given call.
#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"

#include <functional>
#include <memory>
#include <string_view>

namespace account {

// The picture of NAME at (x, y), or an empty bitmap when there is none yet.
std::shared_ptr<platform::display::Bitmap> addPicture(
    platform::display::DisplayObjectContainer& parent, std::string_view name, double x = 0, double y = 0);

// A one-line label of SIZE px sized to its text.
std::shared_ptr<platform::display::TextField> addLabel(platform::display::DisplayObjectContainer& parent,
    std::string_view text, double x, double y, double size, uint32_t color, std::string_view name = {});

// The box "MESSAGE" with one button that runs ON_OK (after the box is gone).
void showMessage(std::string_view message, std::function<void()> onOk = {});

// Runs the root's restart path, as the gateway-error box does.
void restartClient();

} // namespace account
