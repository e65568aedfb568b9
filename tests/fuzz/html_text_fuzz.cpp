// HTML text of text fields comes from replies and tables: parse it, and lay
// it out in a field as the screens do.
#include "platform/display/Fonts.h"
#include "platform/display/HtmlText.h"
#include "platform/display/TextField.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace platform::display;
    static const bool fontsReady = fonts::useDefaultFonts();
    (void)fontsReady;
    const std::string_view html(reinterpret_cast<const char*>(data), size);
    (void)parseHtmlText(html, {});
    // Laying out is slower; a short prefix exercises it well enough.
    TextField field;
    field.setWordWrap(size % 2 == 0);
    field.setWidth(double(size % 300));
    field.setAutoSize(AutoSize::Left);
    field.setHtmlText(html.substr(0, 2048));
    (void)field.numLines();
    (void)field.getCharIndexAtPoint(10, 10);
    return 0;
}
