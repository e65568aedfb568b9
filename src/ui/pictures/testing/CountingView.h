// For tests: an MxBitmap that counts what the bitmap loader tells it.
#pragma once

#include "ui/pictures/MxBitmap.h"

namespace ui::testing {

class CountingView : public MxBitmap {
public:
    void onBitmapDataLoadSucess(BitmapDataLoadEvent& event) override
    {
        ++successes;
        MxBitmap::onBitmapDataLoadSucess(event);
    }
    void onBitmapDataLoadError(BitmapDataLoadEvent& event) override
    {
        ++errors;
        MxBitmap::onBitmapDataLoadError(event);
    }
    int successes = 0;
    int errors = 0;
};

} // namespace ui::testing
