// The fit of the 960 x 640 design area to the device screen. Phone editions
// scale it uniformly to the screen and centre it; the web edition shows it
// unscaled. On this desktop the "device screen" is the window.
#pragma once

#include <optional>

namespace shell {

struct ScreenFit {
    double scale = 1;
    double x = 0; // where the root goes, in device pixels
    double y = 0;
};

struct ScreenAdm {
    static inline int localScreenWidth = 0;
    static inline int localScreenHeight = 0;
    static inline int _NowScreenWidth = 0;
    static inline int _NowScreenHeight = 0;
    static inline std::optional<double> _scla;

    static constexpr int kDesignWidth = 960;
    static constexpr int kDesignHeight = 640;

    // The fit for a screen of WIDTH x HEIGHT device pixels (either order),
    // recorded in the fields above. PHONE selects the scaled fit. A screen
    // with a zero, negative or unreadable side fits at scale 1.
    static ScreenFit fit(bool phone, double width, double height);

    static void reset();
};

} // namespace shell
