/*
 * Rates a value by a row of the star table and paints the matching stars into a small transparent
 * bitmap, from the bottom up. The new bitmap replaces the old one on the canvas at the end, so
 * stars of an earlier rating cannot linger.
 */
#include "ui/clubshows/StarComponent.h"

#include "data/ClientData.h"
#include "data/StarRating.h"
#include "ui/components/ScreenParts.h"
#include "ui/pictures/PicData.h"

namespace clubshows {

using platform::display::BitmapData;

namespace {

void copyStar(BitmapData& canvas, const std::string& picture, int place)
{
    const auto source = ui::PicData::getBitmapData(picture);
    if (!source)
        return; // the lookup has written its debug line
    // Place 1 is the lowest, at y = 63 - 13 = 50; place 5 starts at -2, slightly above the canvas.
    const double y = double(StarComponent::kHeight - StarComponent::kStarHeight * place);
    canvas.copyPixels(
        *source, {0, 0, double(StarComponent::kWidth), double(StarComponent::kStarHeight)}, {0, y});
}

} // namespace

StarComponent::StarComponent()
{
    setMouseEnabled(false);
    setMouseChildren(false);
    ui::addPicture(*this, "starBG");
    canvas = std::make_shared<platform::display::Bitmap>(
        std::make_shared<BitmapData>(kWidth, kHeight, true, 0x00000000));
    addChild(canvas);
}

void StarComponent::showStart(int32_t value)
{
    auto drawing = std::make_shared<BitmapData>(kWidth, kHeight, true, 0x00000000);
    const auto& stars = data::ClientData::shared().getStars();
    const data::Star* row = data::starFor(stars, value);
    // Without a matching row the first one still supplies the picture style; the threshold check
    // further down decides whether stars are drawn.
    if (!row && !stars.empty())
        row = &stars.front();
    m_full = 0;
    m_half = false;
    if (row) {
        const data::StarCount count = data::starCount(*row);
        if (row->style >= 1 && row->style <= 5) {
            // Style 1 has no number, style 3 gives "star2" and "halfStar2". A style outside 1 to 5
            // keeps the pair used before.
            const std::string suffix = row->style == 1 ? "" : std::to_string(row->style - 1);
            m_fullPicture = "star" + suffix;
            m_halfPicture = "halfStar" + suffix;
        }
        // No row qualifies below the first threshold: nothing is drawn.
        if (row->zhishu <= value) {
            m_full = count.full;
            m_half = count.half;
        }
    }
    for (int i = 1; i <= m_full; ++i)
        copyStar(*drawing, m_fullPicture, i);
    // The half star takes the next place up: after three whole stars it is place 4, at y = 11.
    if (m_half)
        copyStar(*drawing, m_halfPicture, m_full + 1);
    canvas->setBitmapData(drawing);
}

} // namespace clubshows
