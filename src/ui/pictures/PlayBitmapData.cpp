/*
 * Plays a list of pictures by letting a frame player choose the position on each ENTER_FRAME and
 * showing that picture in one child bitmap. Starting registers the tick listener; stopping, by
 * call or at the end, gives up its token.
 */
#include "ui/pictures/PlayBitmapData.h"

#include "platform/core/Event.h"
#include "platform/display/Bitmap.h"

namespace ui {

PlayBitmapData::PlayBitmapData()
    : m_bitmap(std::make_shared<platform::display::Bitmap>())
{
    setClassName("PlayBitmapData");
    setMouseEnabled(false);
    setMouseChildren(false);
    addChild(m_bitmap);
}

void PlayBitmapData::setValue(std::vector<BitmapDataPtr> frames)
{
    m_frames = std::move(frames);
    m_player.setFrameCount(m_frames.size());
}

void PlayBitmapData::startPlay(bool loop, int passLimit)
{
    // A play in progress restarts from the first picture; otherwise what was
    // shown before stays up for the first tick.
    if (m_player.playing())
        stopPlay();
    m_player.start(loop, passLimit);
    m_ticking = addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) { tick(); });
}

void PlayBitmapData::stopPlay(int frame)
{
    m_player.stop();
    m_ticking = {};
    show(frame >= 0 ? std::optional<std::size_t>(std::size_t(frame)) : std::nullopt);
}

void PlayBitmapData::tick()
{
    const FramePlayer::Tick step = m_player.tick();
    if (!step.over) {
        if (step.show)
            show(step.show);
        return;
    }
    // A play that ends with no picture to show passes -1, which clears the bitmap. Stopping comes
    // before the event, so a listener may start a new play without it being stopped here.
    stopPlay(step.show ? int(*step.show) : -1);
    platform::Event over(MC_OVER);
    dispatchEvent(over);
}

void PlayBitmapData::show(std::optional<std::size_t> frame)
{
    // A position past the list, such as 12 with 12 frames, shows nothing.
    m_bitmap->setBitmapData(frame && *frame < m_frames.size() ? m_frames[*frame] : nullptr);
}

} // namespace ui
