// The signing market's event: a type and a free-form payload; it does not
// travel up the display tree. The pop-up manager raises UPGRADE on its
// layer when a task or strengthening animation goes.
#pragma once

#include "platform/core/Event.h"
#include "platform/core/Value.h"

namespace shell {

class SignEvent : public platform::Event {
public:
    // An offer row, on its list: a signing for money or gold confirmed
    // (the offer as the confirmation asked about it, with `mc` its row).
    static constexpr std::string_view FUNDCLICK = "FUNDCLICK";
    static constexpr std::string_view YBCLICK = "YBCLICK";
    // An offer row, on its list: its head or name pressed (the offer).
    static constexpr std::string_view PLAYERS_MESSAGE = "playersMessage";
    // The signing screen, on itself: the refresh count-down reached 0.
    static constexpr std::string_view UPDATE = "UPDATE";
    // A premium card tile, on its grid: its exchange button pressed (the tile's record).
    static constexpr std::string_view RALLOW_DUIHUAN = "rallow_duiHuan";
    static constexpr std::string_view UPGRADE = "upgrade";

    explicit SignEvent(std::string_view type, platform::Value obj = nullptr)
        : Event(type)
        , m_obj(std::move(obj))
    {
    }
    const platform::Value& obj() const { return m_obj; }

private:
    platform::Value m_obj;
};

} // namespace shell
