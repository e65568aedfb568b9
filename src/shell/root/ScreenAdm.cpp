/*
 * Works out how the design area fits the screen and records the result in static fields that other
 * code reads. The scale field is empty for the web edition and set for a phone, even when the
 * screen is unreadable.
 */
#include "shell/root/ScreenAdm.h"

#include <algorithm>
#include <cmath>

namespace shell {

ScreenFit ScreenAdm::fit(bool phone, double width, double height)
{
    localScreenWidth = kDesignWidth;
    localScreenHeight = kDesignHeight;
    const bool usable = std::isfinite(width) && std::isfinite(height) && width > 0 && height > 0;
    if (!phone || !usable) {
        // An unreadable screen would give a scale of 0 or infinity: show the
        // design area as it is instead.
        _NowScreenWidth = kDesignWidth;
        _NowScreenHeight = kDesignHeight;
        if (phone)
            _scla = 1.0;
        else
            _scla.reset();
        return {};
    }
    // Taking the sides by length makes portrait and landscape sizes give the same fit.
    const double longSide = std::max(width, height);
    const double shortSide = std::min(width, height);
    const double byWidth = longSide / kDesignWidth;
    const double byHeight = shortSide / kDesignHeight;
    ScreenFit fit;
    // The smaller ratio keeps the whole area visible: 1280 x 720 gives 1.333 and 1.125, so 1.125,
    // with (1280 - 1080) / 2 = 100 left at each side.
    fit.scale = byWidth > byHeight ? byHeight : byWidth;
    fit.x = (longSide - kDesignWidth * fit.scale) / 2;
    fit.y = (shortSide - kDesignHeight * fit.scale) / 2;
    _NowScreenWidth = int(longSide);
    _NowScreenHeight = int(shortSide);
    _scla = fit.scale;
    return fit;
}

void ScreenAdm::reset()
{
    localScreenWidth = 0;
    localScreenHeight = 0;
    _NowScreenWidth = 0;
    _NowScreenHeight = 0;
    _scla.reset();
}

} // namespace shell
