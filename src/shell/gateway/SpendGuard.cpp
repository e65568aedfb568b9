#include "shell/gateway/SpendGuard.h"

#include "platform/core/Log.h"

#include <vector>

namespace shell {

bool SpendGuard::call(Control control, const DastroObject& envelope, Gateway::Success success,
    Gateway::Wrong wrong, OnBusy onBusy)
{
    if (busy(control)) {
        platform::log::debug("spend", "request ", envelope.processCode, " already out; the tap is ignored");
        return false;
    }
    if (m_strayTap && m_strayTap()) {
        platform::log::debug("spend", "request ", envelope.processCode,
            " asked for by the second tap of a double tap meant for the control before; ignored");
        return false;
    }
    const std::uint64_t call = m_nextCall++;
    m_inFlight[control] = Entry {call, onBusy};
    if (onBusy)
        onBusy(true);
    // The control is free before the reply's handler runs, so the handler
    // may send again (a second purchase the player asks for).
    m_gateway.call(
        envelope, std::move(success), std::move(wrong), [this, control, call] { release(control, call); });
    return true;
}

void SpendGuard::release(Control control, std::uint64_t call)
{
    const auto it = m_inFlight.find(control);
    if (it == m_inFlight.end() || it->second.call != call)
        return; // released already by a time-out or a restart
    OnBusy onBusy = std::move(it->second.onBusy);
    m_inFlight.erase(it);
    if (onBusy)
        onBusy(false);
}

void SpendGuard::releaseAll()
{
    std::vector<OnBusy> told;
    for (auto& [control, entry] : m_inFlight)
        told.push_back(std::move(entry.onBusy));
    m_inFlight.clear();
    for (auto& onBusy : told)
        if (onBusy)
            onBusy(false);
}

} // namespace shell
