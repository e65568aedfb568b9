// A column of up to five stars rating a strength against the star table:
// half steps from none to five, five times over in ever richer star styles.
// The pitch cards of the tactics screen and the match line-up markers hold one.
//
//   auto stars = std::make_shared<clubshows::StarComponent>();
//   stars->showStart(player.getLocalTotal("1"));
#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

#include <cstdint>
#include <memory>
#include <string>

namespace clubshows {

class StarComponent : public platform::display::Sprite {
public:
    static constexpr int kWidth = 14;
    static constexpr int kHeight = 63;
    static constexpr int kStarHeight = 13;

    StarComponent();

    // Redraws the column for VALUE from scratch; leaves its visibility alone.
    void showStart(int32_t value);

    // What the last drawing holds: whole stars, a half star, and the pair drawn with.
    int fullStars() const { return m_full; }
    bool halfStar() const { return m_half; }
    const std::string& fullPicture() const { return m_fullPicture; }
    const std::string& halfPicture() const { return m_halfPicture; }

    std::shared_ptr<platform::display::Bitmap> canvas;

private:
    std::string m_fullPicture = "star";
    std::string m_halfPicture = "halfStar";
    int m_full = 0;
    bool m_half = false;
};

} // namespace clubshows
