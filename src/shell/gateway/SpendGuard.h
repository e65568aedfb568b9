// One request in flight per control that spends (money, gold, prestige,
// energy, items) or creates something once (a club, an account): a second
// tap while the first is out sends nothing. The control is busy from the
// send until its reply, its fault, its loss, a time-out or a restart; a
// request is never sent again by itself. A tap that was meant for what
// stood under the pointer a moment before (the second tap of a double tap
// whose first opened the control) sends nothing either.
//
//   context.spend.call(m_frame->btn_buy.get(), envelope, onBought, nullptr,
//       [button = m_frame->btn_buy](bool busy) { button->setEnable(!busy); });
#pragma once

#include "shell/gateway/Gateway.h"

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace shell {

class SpendGuard {
public:
    using Control = const void*;
    // Told true when the control's request goes out, false when it is free again.
    using OnBusy = std::function<void(bool busy)>;
    // Whether the tap being handled now is a stray one (see the stage's clickIsStray).
    using StrayTap = std::function<bool()>;

    explicit SpendGuard(Gateway& gateway)
        : m_gateway(gateway)
    {
    }
    SpendGuard(const SpendGuard&) = delete;
    SpendGuard& operator=(const SpendGuard&) = delete;

    // Sends ENVELOPE for CONTROL; false, and nothing sent, while CONTROL
    // still has a request in flight or when the tap asking for it is stray.
    bool call(Control control, const DastroObject& envelope, Gateway::Success success,
        Gateway::Wrong wrong = nullptr, OnBusy onBusy = nullptr);

    bool busy(Control control) const { return m_inFlight.count(control) != 0; }
    size_t inFlight() const { return m_inFlight.size(); }

    // A time-out or a restart: the calls out are over (their late replies
    // are dropped by the gateway) and every control is free again.
    void releaseAll();

    // The wiring hands over the stage's answer; none: no tap is stray.
    void setStrayTap(StrayTap strayTap) { m_strayTap = std::move(strayTap); }

private:
    struct Entry {
        std::uint64_t call = 0;
        OnBusy onBusy;
    };
    void release(Control control, std::uint64_t call);

    Gateway& m_gateway;
    StrayTap m_strayTap;
    std::map<Control, Entry> m_inFlight;
    std::uint64_t m_nextCall = 1;
};

} // namespace shell
