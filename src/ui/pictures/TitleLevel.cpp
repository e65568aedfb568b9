/*
 * Shows a short number on one sprite in either of two forms: painted into the sprite's own
 * graphics, or built from child frame strips that can play. Each setter clears what the other form
 * left behind, so the two do not mix. playbmp works on the strips alone and therefore does nothing
 * until SetValuebmp has made some.
 */
#include "ui/pictures/TitleLevel.h"

#include "ui/components/GDI.h"
#include "ui/components/Toolkit.h"
#include "ui/pictures/CopyBitmapData.h"

#include <algorithm>

namespace ui {

TitleLevel::TitleLevel()
    : Sprite("TitleLevel")
{
    setMouseEnabled(false);
    setMouseChildren(false);
}

void TitleLevel::SetValueNum(std::string_view text, double w, double h, std::string_view prefix, double step)
{
    NumberDrawn drawn {std::string(text), w, h, step, {}};
    // The pictures are looked up before the comparison because they are part of it: a different
    // picture under the same name forces a repaint even when the text is unchanged.
    for (char c : text)
        drawn.pictures.push_back(Toolkit::picture(std::string(prefix) + c));
    // The same number from the same pictures again (a page shown again)
    // leaves the drawing as it is.
    if (m_strips.empty() && m_numberDrawn == drawn)
        return;
    clearStrips();
    graphics().clear();
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {
        // For "128" with step 14 this gives -18, -4 and 10.
        const double x = 10 - double(n - 1 - i) * step;
        GDI::drawBitmap(graphics(), x, 0, w, h, drawn.pictures[i]);
    }
    m_numberDrawn = std::move(drawn);
}

void TitleLevel::SetValuebmp(std::string_view text, double, double, std::string_view, bool mark, double step)
{
    clearStrips();
    graphics().clear();
    // The painted number was just cleared, so its record has to go too, or the same SetValueNum
    // call could return early over an empty drawing.
    m_numberDrawn = {};
    std::string digits;
    // Other characters are dropped before the limit is applied, so "1,500" counts as four digits
    // and becomes "999".
    for (char c : text)
        if (c >= '0' && c <= '9')
            digits += c;
    if (digits.size() > kMaxDigits)
        digits.assign(kMaxDigits, '9');
    m_shown = digits;

    auto strip = [this](std::string_view picture, int width, int height, double x) {
        auto player = std::make_shared<PlayBitmapData>();
        player->setValue(copyBitmapData(Toolkit::picture(picture), kMarkFrames, width, height));
        player->stopPlay(0);
        player->setX(x);
        addChild(player);
        m_strips.push_back(player);
    };
    double start = 0;
    if (mark) {
        strip("lv", kMarkWidth, kMarkHeight, 0);
        start = kMarkWidth;
    }
    for (size_t i = 0; i < digits.size(); ++i)
        strip(std::string("lv") + digits[i], kDigitWidth, kDigitHeight, start + double(i) * step);
}

void TitleLevel::playbmp()
{
    for (const auto& strip : m_strips)
        strip->startPlay(true, 1);
}

void TitleLevel::clearStrips()
{
    for (const auto& strip : m_strips) {
        strip->stopPlay(0);
        removeChild(strip.get());
    }
    m_strips.clear();
    m_shown.clear();
}

} // namespace ui
