// A display bitmap that the bitmap loader fills from a URL. It shows the
// picture of the entry it was last pointed at and ignores news of others;
// until that picture arrives it keeps showing what it showed before.
//
//   auto icon = std::make_shared<MxBitmap>();
//   icon->setSize(60, 60);
//   loader.load(url, icon);
#pragma once

#include "platform/display/Bitmap.h"
#include "ui/pictures/BitmapDataCache.h"

namespace ui {

class MxBitmap : public platform::display::Bitmap, public IBitmapDataHandler {
public:
    MxBitmap();

    // The size arriving pictures are stretched to, in whole pixels; when
    // either is 0 they are not stretched. A picture already shown keeps its size.
    void setSize(double width, double height = 0);
    int xs() const { return m_xs; }
    int ys() const { return m_ys; }

    std::shared_ptr<BitmapDataCache> bitmapDataCache() const override { return m_bitmapDataCache; }
    void setBitmapDataCache(std::shared_ptr<BitmapDataCache> cache) override
    {
        m_bitmapDataCache = std::move(cache);
    }
    void onBitmapDataLoadError(BitmapDataLoadEvent& event) override;
    void onBitmapDataLoadSucess(BitmapDataLoadEvent& event) override;

private:
    std::shared_ptr<BitmapDataCache> m_bitmapDataCache;
    int m_xs = 0;
    int m_ys = 0;
};

} // namespace ui
