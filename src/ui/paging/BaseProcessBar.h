// A horizontal gauge: a background picture and a three-piece fill (left
// cap, stretched middle, right cap) with a centred text. The caps' shares
// of the background are measured once, after initView().
//
//   auto bar = BaseProcessBar::create<ExpProcessBar>();
//   bar->setProcessBar(30, 60);   // fill 50 %, text "30/60"
#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

#include <memory>
#include <string>

namespace ui {

class BaseProcessBar : public platform::display::Sprite {
public:
    template <class T = BaseProcessBar> static std::shared_ptr<T> create()
    {
        auto bar = std::make_shared<T>();
        bar->build();
        return bar;
    }

    BaseProcessBar();

    // FRACTION of the full length (1 = full), the text in percent.
    void setProcessByPercentage(double fraction);
    // VALUE / MAXIMUM, the text "value/maximum". A maximum of 0 shows an
    // empty gauge rather than a division by zero.
    void setProcessBar(int value, int maximum);

    const std::shared_ptr<platform::display::TextField>& label() const { return text; }
    double leftShare() const { return m_leftShare; }
    double capsShare() const { return m_capsShare; }
    const std::shared_ptr<platform::display::Bitmap>& centerPiece() const { return center; }
    const std::shared_ptr<platform::display::Bitmap>& leftPiece() const { return left; }
    const std::shared_ptr<platform::display::Bitmap>& rightPiece() const { return right; }

protected:
    // Creates bg, left, center, right (attached in that order, end to end
    // at their own widths) and text. Empty in the base.
    virtual void initView() { }
    // The pieces of a subclass's pictures, laid out as initView needs.
    void makePieces(const char* background, const char* leftCap, const char* middle, const char* rightCap);

    std::shared_ptr<platform::display::Bitmap> bg;
    std::shared_ptr<platform::display::Bitmap> left;
    std::shared_ptr<platform::display::Bitmap> center;
    std::shared_ptr<platform::display::Bitmap> right;
    std::shared_ptr<platform::display::TextField> text;

private:
    void build();

    double m_leftShare = 0;
    double m_rightShare = 0;
    double m_capsShare = 0;
};

class AttributeProcessBar : public BaseProcessBar {
protected:
    void initView() override;
};

class ExpProcessBar : public BaseProcessBar {
protected:
    void initView() override;
};

// Percent with at most two decimals: 0.12345 gives "12.35%".
std::string percentText(double fraction);

} // namespace ui
