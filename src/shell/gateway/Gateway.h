// What a family's requests send through: one call of the game server's one
// method with an envelope. The client's gateway forwards to the root's
// current connection (which the phone entry flow may replace); tests hand a
// family a FakeGateway (testing/FakeGateway.h) instead.
//
//   void requestTitle(shell::Gateway& gateway, TitleHandler onReply)
//   {
//       gateway.call(DastroObject(AMFCollection::TitleId), [onReply](const Value& reply) { ... });
//   }
#pragma once

#include "shell/gateway/DastroObject.h"

#include <functional>

namespace shell {

class Gateway {
public:
    using Success = std::function<void(const platform::Value& reply)>;
    using Wrong = std::function<void(const platform::Value& fault)>;
    // Runs once when the call has ended in any way the client hears of: a
    // reply (a gateway error too), a remote fault or a lost call.
    using Settled = std::function<void()>;

    virtual ~Gateway() = default;

    // Broadcasts the envelope's code as "new_Step"; without SUCCESS nothing
    // is sent (the tutorial's cue). A reply above 250 never reaches SUCCESS.
    virtual void call(
        const DastroObject& envelope, Success success, Wrong wrong = nullptr, Settled settled = nullptr)
        = 0;
};

} // namespace shell
