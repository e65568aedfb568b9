/*
 * Sends the account calls and turns each numeric reply code into an enum or a bool for the caller.
 * Every request packs its fields into an envelope and passes it to the gateway, or to the spend
 * guard for registration and club creation, with a handler that owns the caller's callback. The
 * sign-in, registration and club handlers share UserConfig::obj: they write the reply's record
 * there before calling back, so the callback already sees the new record.
 */
#include "modules/account/requests.h"

#include "platform/core/Log.h"
#include "shell/gateway/AMFCollection.h"
#include "shell/gateway/Reply.h"
#include "shell/records/SignInRecord.h"
#include "shell/records/UserConfig.h"

namespace account {

using platform::Value;
using shell::DastroObject;
using shell::Reply;

namespace {

// Builds the envelope body by setting the pairs in the order given; an empty list yields an object
// with no fields.
Value bodyOf(std::initializer_list<std::pair<const char*, Value>> fields)
{
    Value body = Value::object();
    for (const auto& [key, value] : fields)
        body.set(key, value);
    return body;
}

} // namespace

// Reply: { result: int (1 no club yet, 2 club exists), uuid, servercode,
//          teamId, name, level, help, battleResult, ... } stored whole.
void requestZellLogin(shell::Gateway& gateway, const std::string& openid, const std::string& sessionKey,
    std::function<void(ZellLoginResult)> onReply)
{
    const DastroObject envelope(
        shell::AMFCollection::ZellLoginID, bodyOf({{"openid", openid}, {"sessionKey", sessionKey}}));
    // The callback is moved into the handler, which keeps it alive after this function has
    // returned.
    gateway.call(envelope, [onReply = std::move(onReply)](const Value& raw) {
        const Reply reply = Reply::from(raw);
        // Stored ahead of the identity check, so a Refused or Incomplete reply replaces the record
        // too; the other requests here store only after that check passes.
        shell::UserConfig::obj = raw; // whatever its result
        // Codes are compared rather than cast, because Refused and Incomplete take the enum values
        // 3 and 4: a cast would turn an unknown code 4 into Incomplete.
        ZellLoginResult result = ZellLoginResult::Refused;
        if (reply.result == 1)
            result = shell::hasSignInIdentity(raw, false) ? ZellLoginResult::NoClub
                                                          : ZellLoginResult::Incomplete;
        else if (reply.result == 2)
            result = shell::hasSignInIdentity(raw, true) ? ZellLoginResult::ClubExists
                                                         : ZellLoginResult::Incomplete;
        // Calling an empty std::function throws, so a caller that passes no callback still gets
        // the record stored.
        if (onReply)
            onReply(result);
    });
}

// Reply: { result: int (1 read), body: { receive: bool } }
void requestLoginAward(shell::Gateway& gateway, std::function<void(bool canClaim)> onReply)
{
    gateway.call(
        DastroObject(shell::AMFCollection::LoginAwardId), [onReply = std::move(onReply)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            // The body is read only when the code is 1. A refused request and an award that cannot
            // be claimed both arrive as false, so the caller cannot tell them apart.
            if (onReply)
                onReply(reply.result == 1 && shell::readBool(reply.body, "receive"));
        });
}

// Reply: { result: int (1 club exists, 2 no club yet, other refused),
//          uuid, servercode, teamId, name, battleResult, ... } stored whole on 1 and 2.
void requestLoginIn(shell::Gateway& gateway, const LoginIn& login, std::function<void(LoginInResult)> onReply)
{
    const DastroObject envelope(shell::AMFCollection::LoginIn,
        bodyOf({{"username", login.username}, {"password", login.password}, {"version", login.version}}));
    gateway.call(envelope, [onReply = std::move(onReply)](const Value& raw) {
        const Reply reply = Reply::from(raw);
        LoginInResult result = LoginInResult::Refused;
        if (reply.result == 1 || reply.result == 2) {
            // The codes run opposite to requestZellLogin: 1 means a club exists here and 2 means
            // none. A reply of 2 sets withClub to false, is checked without the club part and ends
            // as NoClub.
            const bool withClub = reply.result == 1;
            if (shell::hasSignInIdentity(raw, withClub)) {
                shell::UserConfig::obj = raw;
                result = withClub ? LoginInResult::ClubExists : LoginInResult::NoClub;
            } else {
                // The earlier record stays in place, since only a reply that passes the check is
                // stored.
                result = LoginInResult::Incomplete;
            }
        }
        if (onReply)
            onReply(result);
    });
}

// Reply: { result: int (1 registered, 2 name taken, 3 name not acceptable),
//          body: the sign-in record { uuid, servercode, teamId, ... } on 1 }
bool requestRegister(shell::SpendGuard& spend, shell::SpendGuard::Control control,
    const Registration& registration, std::function<void(RegisterResult)> onReply,
    shell::SpendGuard::OnBusy onBusy)
{
    const DastroObject envelope(shell::AMFCollection::RegisterId,
        bodyOf({{"username", registration.username}, {"password", registration.password},
            {"repassword", registration.repassword}}));
    auto handle = [onReply = std::move(onReply)](const Value& raw) {
        const Reply reply = Reply::from(raw);
        RegisterResult result = RegisterResult::Refused;
        if (reply.result == 1) {
            // The record sits in the reply's body here, not at the top level as in the sign-in
            // replies, so both the check and the store use reply.body.
            if (shell::hasSignInIdentity(reply.body, false)) {
                shell::UserConfig::obj = reply.body;
                result = RegisterResult::Registered;
            } else {
                result = RegisterResult::Incomplete;
            }
        } else if (reply.result == 2) {
            result = RegisterResult::NameTaken;
        } else if (reply.result == 3) {
            result = RegisterResult::NameNotAcceptable;
        }
        if (onReply)
            onReply(result);
    };
    // The result is the guard's own return value, separate from the RegisterResult that reaches
    // onReply through the handler.
    return spend.call(control, envelope, std::move(handle), nullptr, std::move(onBusy));
}

// Reply: { result: int (1 created, 2 name taken, 3 illegal characters),
//          uuid, servercode, teamId, name, battleResult, ... } stored whole on 1.
bool requestCreatTeam(shell::SpendGuard& spend, shell::SpendGuard::Control control, const ClubChoice& choice,
    std::function<void(CreatTeamResult)> onReply, shell::SpendGuard::OnBusy onBusy)
{
    // serverId is dereferenced only when it holds a value; otherwise the key is still sent, with
    // null. Both branches are wrapped in Value so that the conditional has a single type.
    const DastroObject envelope(shell::AMFCollection::CreatTeam,
        bodyOf({{"teamname", choice.teamname}, {"badge", choice.badge}, {"jersey", choice.jersey},
            {"playerstar", choice.playerstar},
            {"serverId", choice.serverId ? Value(*choice.serverId) : Value(nullptr)}}));
    auto handle = [onReply = std::move(onReply)](const Value& raw) {
        const Reply reply = Reply::from(raw);
        // Stays Refused for any code outside 1 to 3, such as 0 or 4, and the stored record is then
        // left alone.
        CreatTeamResult result = CreatTeamResult::Refused;
        if (reply.result == 1) {
            // Checked with the club flag set, as for the sign-in replies that report an existing
            // club. A code 1 that fails the check becomes Incomplete, not Created.
            if (shell::hasSignInIdentity(raw, true)) {
                shell::UserConfig::obj = raw;
                result = CreatTeamResult::Created;
            } else {
                result = CreatTeamResult::Incomplete;
            }
        } else if (reply.result == 2) {
            result = CreatTeamResult::NameTaken;
        } else if (reply.result == 3) {
            result = CreatTeamResult::IllegalCharacters;
        }
        if (onReply)
            onReply(result);
    };
    return spend.call(control, envelope, std::move(handle), nullptr, std::move(onBusy));
}

} // namespace account
