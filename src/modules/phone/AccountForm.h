// What the publisher-account sign-in and register screens share: the
// backdrop and panel, labelled input fields (names take only a-z, 0-9 and
// "_@.-"; passwords anything, shown masked) and the picture buttons.
#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "ui/components/Button.h"

#include <memory>
#include <string_view>

namespace phone::form {

// The characters a publisher-account name may hold.
inline constexpr std::string_view kNameCharacters = "a-z0-9_@.\\-";

// Where a field's label and box stand (the full-screen forms' place by default).
struct FieldPlace {
    double labelX = 280;
    double fieldX = 390;
    double width = 270;
};

std::shared_ptr<platform::display::TextField> field(platform::display::Sprite& parent, std::string_view label,
    double y, std::string_view name, bool password, FieldPlace place = {});

std::shared_ptr<ui::Button> button(platform::display::Sprite& parent, std::string_view skin,
    std::string_view label, double x, double y, std::string_view name);

} // namespace phone::form
