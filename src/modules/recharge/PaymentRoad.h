// The road of a purchase, for the whole run of the client: the confirmed
// buy (2006, one at a time), the direct exchange's or refusal's message,
// the hand-off of a channel purchase to the channel host ("PelagoBuy" with
// that channel's payload), the host's outcomes ("AneDis", heard from the
// first opening of the recharge screen on, once each however often the
// screen opens) and the order query 5000 ms after a paid outcome. None of
// it belongs to the screen: closing the screen cancels nothing.
//
//   m_road.hear();
//   m_road.buy(offer); // the offer the confirmed box was opened for
#pragma once

#include "modules/recharge/requests.h"
#include "platform/core/EventDispatcher.h"
#include "shell/framework/CallbackScope.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {
struct ModuleContext;
}
namespace shell {
class BaseEvent;
}

namespace recharge {

class PaymentRoad {
public:
    static constexpr int64_t kQueryWaitMs = 5000;
    explicit PaymentRoad(ui::ModuleContext& context);

    // Starts hearing the channel host's outcomes; later calls do nothing.
    void hear();
    // Buys OFFER on this edition's road: sends nothing off the Android
    // channel editions, or while the last buy is out.
    void buy(const Offer& offer);

    // The channel code 2006 carries on this edition, or nullopt where
    // nothing is bought here.
    static std::optional<std::string> spid();
    // What "PelagoBuy" carries for a purchase of OFFER that the server
    // handed to CHANNEL with BODY.
    static platform::Value payload(int channel, const Offer& offer, const platform::Value& body);
    // Field N (1 first) of a status level; empty past the end.
    static std::string field(std::string_view level, size_t n);

    const std::string& payId() const { return m_payId; }
    bool busy() const;

private:
    void onBought(const Offer& offer, const BuyReply& reply);
    void onStatus(shell::BaseEvent& event);
    void queryLater(std::string payid);
    void query(const std::string& payid);
    void refreshTitle();

    ui::ModuleContext& m_context;
    std::string m_payId; // the latest hand-off's
    platform::ListenerToken m_statusEar;
    shell::CallbackScope m_scope; // for the run: nothing here is the screen's
};

} // namespace recharge
