// Shows a BitmapData (shared, never copied). A hit anywhere on its
// rectangle makes its nearest mouse-enabled ancestor the target.
#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace platform::display {

class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, bool smoothing = false);
    ~Bitmap() override;

    const std::shared_ptr<BitmapData>& bitmapData() const { return m_data; }
    void setBitmapData(std::shared_ptr<BitmapData> data);
    bool smoothing() const { return m_smoothing; }
    void setSmoothing(bool smoothing);
    // The shown pixels were written (BitmapData calls it).
    void pixelsChanged() { invalidate(); }

    Rectangle contentBounds(bool withStrokes = true) const override;
    bool hitTestContent(Point local, bool shapeFlag) const override;

private:
    std::shared_ptr<BitmapData> m_data;
    bool m_smoothing;
};

} // namespace platform::display
