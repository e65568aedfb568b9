// The factory of labels, multi-line texts, input fields and skinned buttons:
// each maker places the new object, adds it to the parent (when one is
// given) and returns it.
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

class DastroComponent {
public:
    using Parent = platform::display::DisplayObjectContainer*;
    using Field = std::shared_ptr<platform::display::TextField>;

    static constexpr std::string_view kDefaultButtonLabel = "按\t钮";

    // A one-line label, 20 high, sized to its text: "left" keeps its left
    // edge, "center" its centre, "right" its right edge. BOLD makes this
    // label bold (it is not written into the shared format).
    static Field addTextField(Parent parent, uint32_t color, std::string_view text = "", double x = 0,
        double y = 0, double width = 10, double size = 12, bool bold = false,
        std::string_view autoSize = "left", bool pointer = false, std::string_view font = "");

    // A word-wrapped field of its own format; TYPE "input" or "dynamic".
    static Field addMultiLineTextField(Parent parent, double x = 0, double y = 0, double width = 300,
        double height = 1, uint32_t color = 0, double size = 12, std::string_view align = "left",
        std::string_view type = "input", bool bold = false, std::string_view font = "");

    // A one-line input field; MAX_CHARS 0 is no limit.
    static Field addInputTextField(Parent parent, double x = 0, double y = 0, double width = 100,
        double height = 19, uint32_t color = 0, double size = 12, bool digitsOnly = false,
        std::string_view align = "left", bool bold = false, int maxChars = 0);

    static std::shared_ptr<Button> createButton(Parent parent, double x, double y, int width, int height,
        std::string_view skinKey, std::string_view label = kDefaultButtonLabel,
        uint32_t labelColor = 0xFFFFFF, double fontSize = 12);
    // The same with the hover picture too.
    static std::shared_ptr<Button> createButtonEx(Parent parent, double x, double y, int width, int height,
        std::string_view skinKey, std::string_view label = kDefaultButtonLabel,
        uint32_t labelColor = 0xFFFFFF, double fontSize = 12);

    // The first N characters of TEXT (characters, not bytes).
    static std::string getString(std::string_view text, int n);

    // Phone editions show texts without filters.
    static void getGlow(platform::display::TextField& field);
};

} // namespace ui
