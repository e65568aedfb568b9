// The tick rules of a frame animation over a list of N pictures, apart from
// any display: which picture each displayed frame shows and when the play
// ends. PlayBitmapData drives it from the frame tick.
//
// A tick moves on one position (wrapping after the last). A wrap completes a
// pass; a play that does not loop, or that loops and has now completed more
// passes than its limit, ends on the last picture. So the first tick shows
// picture 1, a play without loop ends on its N-th tick, and a looping play
// with limit m runs m + 1 passes. With no pictures every tick completes a
// pass and nothing is shown.
#pragma once

#include <cstddef>
#include <optional>

namespace ui {

class FramePlayer {
public:
    struct Tick {
        std::optional<std::size_t> show; // The picture to show; none shows nothing.
        bool over = false; // The play ended on this tick.
    };

    void setFrameCount(std::size_t count) { m_count = count; }
    std::size_t frameCount() const { return m_count; }

    void start(bool loop, int passLimit);
    void stop() { m_playing = false; }
    bool playing() const { return m_playing; }
    // Nothing happens while not playing.
    Tick tick();

    std::size_t position() const { return m_position; }
    int passes() const { return m_passes; }

private:
    std::size_t m_count = 0;
    std::size_t m_position = 0;
    int m_passes = 0;
    bool m_loop = false;
    int m_passLimit = 0;
    bool m_playing = false;
};

} // namespace ui
