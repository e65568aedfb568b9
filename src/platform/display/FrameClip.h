// A frame animation in the manner of a movie clip: frames from a set of
// bitmaps or cut from a strip, played one per enter-frame (on the stage or
// off it, as a movie clip plays), with labels, scripts at frames and a
// callback when the last frame is reached. Frames count from 1.
//
//   auto clip = FrameClip::fromStrip(sheet, cells);
//   clip->setOnPlayEnd([weak = std::weak_ptr(clip)] { ... });
//   clip->gotoAndPlay(1);
#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform::display {

class FrameClip : public Sprite {
public:
    explicit FrameClip(std::vector<std::shared_ptr<BitmapData>> frames);
    // Cuts the cells (in play order) out of one sheet; cells outside the
    // sheet are left out.
    static std::shared_ptr<FrameClip> fromStrip(const BitmapData& sheet, const std::vector<Rectangle>& cells);

    int currentFrame() const { return m_current; }
    int totalFrames() const { return int(m_frames.size()); }
    bool isPlaying() const { return m_playing; }
    void play() { m_playing = totalFrames() > 0; }
    void stop() { m_playing = false; }
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);
    // Unknown labels are ignored.
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(std::string_view label);
    void nextFrame();
    void prevFrame();

    void addFrameLabel(std::string label, int frame);
    // The label of the current frame or the last one before it; empty when none.
    std::string currentLabel() const;
    // Runs each time the clip arrives at the frame (one script per frame).
    void setFrameScript(int frame, std::function<void()> script);
    // Runs when playing reaches the last frame; then the clip loops back to
    // frame 1, or stops there when looping is off.
    void setOnPlayEnd(std::function<void()> callback) { m_onPlayEnd = std::move(callback); }
    void setLooping(bool loop) { m_looping = loop; }

    // One frame of playing (the stage's enter-frame calls it).
    void advance();

private:
    void show(int frame);
    int frameOfLabel(std::string_view label) const;

    std::vector<std::shared_ptr<BitmapData>> m_frames;
    std::shared_ptr<Bitmap> m_view;
    int m_current = 0;
    bool m_playing = true;
    bool m_looping = true;
    std::map<std::string, int, std::less<>> m_labels;
    std::map<int, std::function<void()>> m_scripts;
    std::function<void()> m_onPlayEnd;
    ListenerToken m_tick;
};

} // namespace platform::display
