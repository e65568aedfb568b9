/*
 * Plays a list of bitmaps by swapping the picture of a single child Bitmap. The goto and step
 * methods and the enter-frame tick change frames through show(), which limits the number, sets the
 * picture and runs that frame's script. The goto and step methods set m_playing before they call
 * show(), so a script that calls play() or stop() has the last word.
 */
#include "platform/display/FrameClip.h"

#include <algorithm>

namespace platform::display {

FrameClip::FrameClip(std::vector<std::shared_ptr<BitmapData>> frames)
    : Sprite("FrameClip")
    , m_view(std::make_shared<Bitmap>())
{
    for (auto& frame : frames)
        if (frame)
            m_frames.push_back(std::move(frame));
    addChild(m_view);
    m_playing = !m_frames.empty();
    m_tick = addEventListener(Event::ENTER_FRAME, [this](Event&) { advance(); });
    if (!m_frames.empty())
        show(1);
}

std::shared_ptr<FrameClip> FrameClip::fromStrip(const BitmapData& sheet, const std::vector<Rectangle>& cells)
{
    std::vector<std::shared_ptr<BitmapData>> frames;
    for (const Rectangle& cell : cells)
        if (auto frame = sheet.subRect(cell))
            frames.push_back(std::move(frame));
    return std::make_shared<FrameClip>(std::move(frames));
}

void FrameClip::show(int frame)
{
    // With no frames the upper limit below would be 0, under the lower limit of 1, which
    // std::clamp does not allow.
    if (m_frames.empty())
        return;
    frame = std::clamp(frame, 1, totalFrames());
    m_current = frame;
    m_view->setBitmapData(m_frames[size_t(frame - 1)]);
    auto script = m_scripts.find(frame);
    if (script != m_scripts.end() && script->second) {
        // A script may replace itself; run a copy.
        auto run = script->second;
        run();
    }
}

void FrameClip::gotoAndStop(int frame)
{
    m_playing = false;
    show(frame);
}

void FrameClip::gotoAndPlay(int frame)
{
    m_playing = !m_frames.empty();
    show(frame);
}

int FrameClip::frameOfLabel(std::string_view label) const
{
    auto it = m_labels.find(label);
    // 0 can stand for "not found" because addFrameLabel() stores only 1 to totalFrames().
    return it == m_labels.end() ? 0 : it->second;
}

void FrameClip::gotoAndStop(std::string_view label)
{
    if (int frame = frameOfLabel(label))
        gotoAndStop(frame);
}

void FrameClip::gotoAndPlay(std::string_view label)
{
    if (int frame = frameOfLabel(label))
        gotoAndPlay(frame);
}

void FrameClip::nextFrame()
{
    m_playing = false;
    // On the last frame this shows the same frame again, so its script runs again.
    show(std::min(m_current + 1, totalFrames()));
}

void FrameClip::prevFrame()
{
    m_playing = false;
    show(std::max(m_current - 1, 1));
}

void FrameClip::addFrameLabel(std::string label, int frame)
{
    if (frame >= 1 && frame <= totalFrames())
        m_labels[std::move(label)] = frame;
}

std::string FrameClip::currentLabel() const
{
    std::string found;
    int best = 0;
    // Picks the highest labelled frame not past the current one: with labels at 1 and 4, frame 3
    // gives the label at 1. If two labels share a frame, the first in map order wins.
    for (const auto& [label, frame] : m_labels)
        if (frame <= m_current && frame > best) {
            best = frame;
            found = label;
        }
    return found;
}

void FrameClip::setFrameScript(int frame, std::function<void()> script)
{
    if (frame >= 1 && frame <= totalFrames())
        m_scripts[frame] = std::move(script);
}

void FrameClip::advance()
{
    if (!m_playing || m_frames.empty())
        return;
    // Keep this clip alive through scripts and callbacks that remove it.
    auto keep = weak_from_this().lock();
    // The last frame stays up until the tick after it was reached; only then does the clip wrap or
    // stop.
    if (m_current >= totalFrames()) {
        if (!m_looping) {
            m_playing = false;
            return;
        }
        show(1);
        return;
    }
    show(m_current + 1);
    // A script that stops the clip or jumps away from the last frame also holds back the end
    // callback.
    if (m_current == totalFrames() && m_playing) {
        if (m_onPlayEnd) {
            auto callback = m_onPlayEnd;
            callback();
        }
        if (!m_looping)
            m_playing = false;
    }
}

} // namespace platform::display
