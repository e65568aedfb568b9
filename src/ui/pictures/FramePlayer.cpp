/*
 * Turns ticks into picture positions: start() rewinds, and tick() steps on, counting a pass at
 * each wrap until the play is over.
 */
#include "ui/pictures/FramePlayer.h"

namespace ui {

void FramePlayer::start(bool loop, int passLimit)
{
    m_position = 0;
    m_passes = 0;
    m_loop = loop;
    m_passLimit = passLimit;
    m_playing = true;
}

FramePlayer::Tick FramePlayer::tick()
{
    if (!m_playing)
        return {};
    ++m_position;
    if (m_position >= m_count) {
        m_position = 0;
        ++m_passes;
        if (!m_loop || m_passes > m_passLimit) {
            m_playing = false;
            // An empty list has no last picture to end on.
            if (m_count == 0)
                return {std::nullopt, true};
            // The wrap left position 0, so the last picture is restored: 2 of three.
            m_position = m_count - 1;
            return {m_position, true};
        }
    }
    if (m_count == 0)
        return {};
    return {m_position, false};
}

} // namespace ui
