#include "modules/account/requests.h"

#include "shell/framework/FacadeCollection.h"
#include "shell/gateway/AMFCollection.h"
#include "shell/gateway/DastroObject.h"
#include "shell/records/GameConfig.h"

#include "platform/core/Log.h"
#include "shell/records/PublicGameConfig.h"
#include "shell/records/UserConfig.h"
#include "shell/root/Tovalo.h"

namespace account {

using platform::Value;

namespace {

void send(shell::DastroObject& envelope, std::function<void(const Value&)> onReply)
{
    if (!shell::Tovalo::AMF) {
        platform::log::warn("account", "no gateway for request ", envelope.processCode);
        return;
    }
    shell::Tovalo::AMF->call(shell::AMFCollection::MAIN, std::move(onReply), nullptr, envelope);
}

int resultOf(const Value& reply)
{
    return reply["result"].toInt32();
}

} // namespace

// Reply: { result: int (1 no club yet, 2 club exists), uuid, servercode,
//          teamId, name, level, help, battleResult, ... } stored whole.
void requestZellLogin(ResultHandler onReply)
{
    shell::DastroObject envelope;
    envelope.processCode = shell::AMFCollection::ZellLoginID;
    Value body = Value::object();
    body.set("openid", shell::UserConfig::openid.value_or(""));
    const auto& key = shell::PublicGameConfig::sessionKey;
    body.set("sessionKey", key ? key->reveal() : std::string());
    envelope.body = body;
    send(envelope, [onReply = std::move(onReply)](const Value& reply) {
        shell::UserConfig::obj = reply; // whatever its result
        if (onReply)
            onReply(resultOf(reply));
    });
}

// Reply: { result: int, body: { receive: bool } }
void requestLoginAward()
{
    shell::DastroObject envelope;
    envelope.processCode = shell::AMFCollection::LoginAwardId;
    send(envelope, [](const Value& reply) {
        if (resultOf(reply) == 1 && reply["body"]["receive"].toBoolean())
            shell::FacadeCollection::startFacade(shell::FacadeCollection::loginAwardFacade().id());
    });
}

// Reply: { result: int (1 club exists, 2 no club yet, other refused),
//          uuid, servercode, teamId, name, battleResult, ... } stored whole on 1 and 2.
void requestLoginIn(const std::string& username, const std::string& password, ResultHandler onReply)
{
    shell::DastroObject envelope;
    envelope.processCode = shell::AMFCollection::LoginIn;
    Value body = Value::object();
    body.set("username", username);
    body.set("password", password);
    body.set("version", shell::GameConfig::versionTeam);
    envelope.body = body;
    send(envelope, [onReply = std::move(onReply)](const Value& reply) {
        const int result = resultOf(reply);
        if (result == 1 || result == 2)
            shell::UserConfig::obj = reply;
        if (onReply)
            onReply(result);
    });
}

// Reply: { result: int (1 registered, 2 name taken, 3 name not acceptable),
//          body: the sign-in record { uuid, servercode, teamId, ... } on 1 }
void requestRegister(const std::string& username, const std::string& password, const std::string& repassword,
    ResultHandler onReply)
{
    shell::DastroObject envelope;
    envelope.processCode = shell::AMFCollection::RegisterId;
    Value body = Value::object();
    body.set("username", username);
    body.set("password", password);
    body.set("repassword", repassword);
    envelope.body = body;
    send(envelope, [onReply = std::move(onReply)](const Value& reply) {
        const int result = resultOf(reply);
        if (result == 1)
            shell::UserConfig::obj = reply["body"];
        if (onReply)
            onReply(result);
    });
}

// Reply: { result: int (1 created, 2 name taken, 3 illegal characters),
//          uuid, servercode, teamId, name, battleResult, ... } stored whole on 1.
void requestCreatTeam(const ClubChoice& choice, ResultHandler onReply)
{
    shell::DastroObject envelope;
    envelope.processCode = shell::AMFCollection::CreatTeam;
    Value body = Value::object();
    body.set("teamname", choice.teamname);
    body.set("badge", choice.badge);
    body.set("jersey", choice.jersey);
    body.set("playerstar", choice.playerstar);
    if (shell::GameConfig::serverId)
        body.set("serverId", *shell::GameConfig::serverId);
    else
        body.set("serverId", nullptr);
    envelope.body = body;
    send(envelope, [onReply = std::move(onReply)](const Value& reply) {
        const int result = resultOf(reply);
        if (result == 1)
            shell::UserConfig::obj = reply;
        if (onReply)
            onReply(result);
    });
}

} // namespace account
