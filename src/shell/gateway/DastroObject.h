// The request envelope: who is asking (from the sign-in record and the
// configuration, captured when the envelope is made) and what for
// (processCode and body, set by the caller).
//
//   gateway.call(DastroObject(AMFCollection::TitleId), onSummary);
//   gateway.call(DastroObject(AMFCollection::PlayersDetail, body), onDetail);
#pragma once

#include "platform/core/Value.h"

#include <cstdint>
#include <string>

namespace shell {

class DastroObject {
public:
    DastroObject();
    // An envelope for request PROCESS_CODE carrying BODY (none: null).
    explicit DastroObject(uint32_t processCode, platform::Value body = nullptr);

    platform::Value userUUID; // text; "" without a sign-in record, null when it lacks uuid
    platform::Value userCode; // text; "" without a sign-in record, null when it lacks servercode
    int32_t serverVersion = 0;
    int32_t regionVersion = 0;
    int32_t teamId = 0;
    std::string openid;
    uint32_t processCode = 0;
    platform::Value body = nullptr;
    std::string clientversion;

    // The anonymous object that travels, members in the order above.
    platform::Value toValue() const;
};

} // namespace shell
