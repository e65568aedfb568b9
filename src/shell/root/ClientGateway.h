// The client's gateway for the families: every call goes to the root's
// current connection (Tovalo::AMF) at the moment it is made, so a gateway
// the phone entry flow switched to takes every later request.
#pragma once

#include "shell/gateway/Gateway.h"

namespace shell {

class ClientGateway final : public Gateway {
public:
    void call(const DastroObject& envelope, Success success, Wrong wrong = nullptr,
        Settled settled = nullptr) override;
};

} // namespace shell
