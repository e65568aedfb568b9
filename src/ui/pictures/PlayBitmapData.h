// Plays a list of pictures, one per displayed frame, a given number of
// passes, and raises "MC_OVER" on itself when the play ends by itself.
// The pictures often come from copyBitmapData cutting a strip.
//
//   auto player = std::make_shared<PlayBitmapData>();
//   player->setValue(copyBitmapData(PicData::getBitmapData("zonghe"), 12, 98, 41));
//   player->startPlay(false);
//
// It ticks on ENTER_FRAME, which every listening display object hears, on the
// stage or off it.
#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"
#include "ui/pictures/FramePlayer.h"
#include "ui/pictures/PictureSource.h"

#include <memory>
#include <string_view>
#include <vector>

namespace ui {

class PlayBitmapData : public platform::display::Sprite {
public:
    static constexpr std::string_view MC_OVER = "MC_OVER";

    PlayBitmapData();

    // The shown picture does not change.
    void setValue(std::vector<BitmapDataPtr> frames);
    // Starts from position 0; a play in progress stops first (no "MC_OVER")
    // and shows the first picture.
    void startPlay(bool loop, int passLimit = 0);
    // Stops and shows the picture at FRAME (nothing when there is none).
    void stopPlay(int frame = 0);

    // One displayed frame; the frame tick calls it.
    void tick();

    bool playing() const { return m_player.playing(); }
    const std::vector<BitmapDataPtr>& frames() const { return m_frames; }
    const std::shared_ptr<platform::display::Bitmap>& bitmap() const { return m_bitmap; }

private:
    void show(std::optional<std::size_t> frame);

    std::vector<BitmapDataPtr> m_frames;
    FramePlayer m_player;
    std::shared_ptr<platform::display::Bitmap> m_bitmap;
    platform::ListenerToken m_ticking;
};

} // namespace ui
