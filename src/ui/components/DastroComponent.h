// The factory of labels, multi-line texts, input fields and skinned buttons:
// each maker places the new object, adds it to the parent (when one is
// given) and returns it. What to make is an options struct, built at the
// call with designated initialisers in declaration order; what a call
// leaves out keeps its default:
//
//   DastroComponent::addTextField(this, {.text = "1/4", .x = 375, .y = 356, .width = 128, .size = 22,
//       .autoSize = AutoSize::Center});
//   DastroComponent::createButton(this, {.x = 300, .y = 470, .width = 120, .height = 44,
//       .skin = "regeistBack", .label = "返回", .size = 20});
//
// The makers share DastroStyle's two formats, and what one call writes
// stays for the next:
//   addTextField       writes size, colour, font;  takes alignment, boldness
//   addInputTextField  writes colour, size, alignment, boldness;  takes font
//   createButton       writes the button label size
// so a label shows the alignment the last input field asked for.
#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"
#include "ui/components/Button.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace ui {

using Align = platform::display::TextAlign;
using AutoSize = platform::display::AutoSize;
using FieldType = platform::display::TextFieldType;

class DastroComponent {
public:
    using Parent = platform::display::DisplayObjectContainer*;
    using Field = std::shared_ptr<platform::display::TextField>;

    static constexpr std::string_view kDefaultButtonLabel = "按\t钮";

    // The texts are read during the call: build the options in it.
    struct LabelOptions {
        std::string_view text = "";
        double x = 0;
        double y = 0;
        double width = 10;
        double size = 12;
        uint32_t color = 0;
        // Makes this label bold; it is not written into the shared format.
        bool bold = false;
        // Which edge stays put as the label takes its text's width.
        AutoSize autoSize = AutoSize::Left;
        // Empty: the user's font.
        std::string_view font = "";
    };
    struct MultiLineOptions {
        double x = 0;
        double y = 0;
        double width = 300;
        double height = 1;
        double size = 12;
        uint32_t color = 0;
        bool bold = false;
        Align align = Align::Left;
        // Empty: the user's font.
        std::string_view font = "";
        FieldType type = FieldType::Input;
    };
    struct InputOptions {
        double x = 0;
        double y = 0;
        double width = 100;
        double height = 19;
        double size = 12;
        uint32_t color = 0;
        bool bold = false;
        Align align = Align::Left;
        // Only "0-9" can be typed.
        bool digitsOnly = false;
        // 0 is no limit.
        int maxChars = 0;
    };
    struct ButtonOptions {
        double x = 0;
        double y = 0;
        int width = 65;
        int height = 21;
        // Pictures "btnSkin_" + skin + "_up", "_down" (and "_over").
        std::string_view skin = "";
        std::string_view label = kDefaultButtonLabel;
        // The label's size and colour.
        double size = 12;
        uint32_t color = 0xFFFFFF;
    };

    // A one-line label, 20 high, sized to its text.
    static Field addTextField(Parent parent, const LabelOptions& options);
    // A word-wrapped field of its own format.
    static Field addMultiLineTextField(Parent parent, const MultiLineOptions& options);
    // A one-line input field.
    static Field addInputTextField(Parent parent, const InputOptions& options);

    static std::shared_ptr<Button> createButton(Parent parent, const ButtonOptions& options);
    // The same with the hover picture too.
    static std::shared_ptr<Button> createButtonEx(Parent parent, const ButtonOptions& options);

    // The first N characters of TEXT (characters, not bytes).
    static std::string getString(std::string_view text, int n);

    // Phone editions show texts without filters.
    static void getGlow(platform::display::TextField& field);
};

} // namespace ui
