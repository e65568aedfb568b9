// The loading screen: a full-screen background, the progress bar with its
// riding ball and percentage, the step counter, and the "刷新" link that asks
// the embedding page to reload. Everything is drawn by the client itself,
// since nothing is loaded yet when it first shows.
#pragma once

#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

#include <memory>
#include <string_view>

namespace platform {
class PageBridge;
}

namespace account {

class LoadFrame : public platform::display::Sprite {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.load::LoadFrame";

    // Built in two steps: make_shared, then init(terrace).
    // PAGE: the embedding page its reload link asks to reload.
    explicit LoadFrame(platform::PageBridge& page);
    void init(int terrace);

    // The bar for FRACTION of the whole load: below 0 or not a number is
    // 0, above 1 is 1.
    void setValue(double fraction);
    void setAll(int current, int total);

    double shownFraction() const { return m_fraction; }

private:
    platform::PageBridge& m_page;
    void drawBackground(int terrace);
    void onRefresh(platform::display::MouseEvent& event);

    std::shared_ptr<platform::display::Shape> m_background;
    std::shared_ptr<platform::display::Shape> m_fill;
    std::shared_ptr<platform::display::Shape> m_ball;
    std::shared_ptr<platform::display::TextField> m_percent;
    std::shared_ptr<platform::display::TextField> m_counter;
    std::shared_ptr<platform::display::Sprite> m_refresh;
    double m_fraction = 0;
};

} // namespace account
