/*
 * Fills a request envelope from the sign-in record and the configuration at construction, then
 * lays it out as a plain object for the transport. toValue() reads only the envelope's own
 * members, so an envelope made before sign-in keeps its empty user fields however late it is sent.
 */
#include "shell/gateway/DastroObject.h"

#include "shell/records/GameConfig.h"
#include "shell/records/UserConfig.h"

namespace shell {

namespace {

// Three outcomes: "" without a record, null when the record lacks the field, otherwise the field
// as text, so a numeric 77 becomes "77".
platform::Value recordText(const platform::Value& record, std::string_view key)
{
    if (record.isNullish())
        return "";
    const platform::Value& field = record[key];
    return field.isNullish() ? platform::Value(nullptr) : platform::Value(field.toString());
}

} // namespace

DastroObject::DastroObject()
    : userUUID(recordText(UserConfig::obj, "uuid"))
    , userCode(recordText(UserConfig::obj, "servercode"))
    , serverVersion(GameConfig::versionTeam)
    , regionVersion(GameConfig::regionVersion)
    , teamId(UserConfig::obj.isNullish() ? 0 : UserConfig::obj["teamId"].toInt32())
    , openid(UserConfig::openid.value_or(""))
    , clientversion(GameConfig::version)
{
}

// Delegates first so that the user and version fields are captured here too.
DastroObject::DastroObject(uint32_t code, platform::Value requestBody)
    : DastroObject()
{
    processCode = code;
    body = std::move(requestBody);
}

platform::Value DastroObject::toValue() const
{
    platform::Value envelope = platform::Value::object();
    envelope.set("userUUID", userUUID);
    envelope.set("userCode", userCode);
    envelope.set("serverVersion", serverVersion);
    envelope.set("regionVersion", regionVersion);
    envelope.set("teamId", teamId);
    envelope.set("openid", openid);
    envelope.set("processCode", processCode);
    envelope.set("body", body);
    envelope.set("clientversion", clientversion);
    return envelope;
}

} // namespace shell
