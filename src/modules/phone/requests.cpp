/*
 * Builds the bodies of two account calls, the publisher sign-in and the binding of a guest, hands
 * them to the gateway and turns the number in each reply into an enum for the caller. A sign-in
 * starts from one of three factories, each resting on the one before it. Its reply is written to
 * shell::UserConfig before the caller hears of it, while a binding leaves that shared state alone
 * and passes its errcode on. The two text functions turn an outcome into a message, where an empty
 * string means there is nothing to show.
 */
#include "modules/phone/requests.h"

#include "platform/core/Log.h"
#include "shell/gateway/Reply.h"
#include "shell/records/SignInRecord.h"
#include "shell/records/UserConfig.h"

namespace phone {

using platform::Value;

namespace {

constexpr const char* kArea = "phone";

} // namespace

PublisherSignIn PublisherSignIn::guest(std::string username, platform::Secret password)
{
    PublisherSignIn signIn;
    signIn.username = std::move(username);
    signIn.password = std::move(password);
    signIn.kuaike = "1";
    return signIn;
}

PublisherSignIn PublisherSignIn::account(std::string username, platform::Secret password)
{
    // Starting from the guest keeps `ip` in the body and leaves spid, uid and token unset, so only
    // the kind differs.
    PublisherSignIn signIn = guest(std::move(username), std::move(password));
    signIn.kuaike = "2";
    return signIn;
}

PublisherSignIn PublisherSignIn::channel(std::string username, platform::Secret password, int terrace,
    std::string uid, std::optional<platform::Secret> token)
{
    // The kind stays "2" from account(); what marks a channel in the body is the missing `ip` and
    // the added keys. An empty uid is still sent, since the request tests whether the optional is
    // set and not its text.
    PublisherSignIn signIn = account(std::move(username), std::move(password));
    signIn.withIp = false;
    signIn.spid = std::to_string(terrace);
    signIn.uid = std::move(uid);
    signIn.token = std::move(token);
    return signIn;
}

// Reply: { result: int (1 club exists, 2 no club yet, 3 refused, 4 illegal
//          input, 5 server fault), uuid, servercode, teamId, name, level,
//          help, PARAM_NAME_NICENAME, battleResult, ... } stored whole.
void requestPublisherSignIn(shell::Gateway& gateway, const PublisherSignIn& signIn,
    std::function<void(PublisherSignInResult)> onReply, std::function<void()> onLost)
{
    Value body = Value::object();
    body.set("username", signIn.username);
    body.set("password", signIn.password.reveal());
    if (signIn.withIp)
        body.set("ip", "127.0.0.1");
    body.set("kuaike", signIn.kuaike);
    if (signIn.spid)
        body.set("spid", *signIn.spid);
    if (signIn.uid)
        body.set("uid", *signIn.uid);
    if (signIn.token)
        body.set("token", signIn.token->reveal());
    // The reply can come after the caller's SIGNIN has gone, so the lambda holds its own copy of
    // the kind.
    const std::string kuaike = signIn.kuaike;
    gateway.call(
        shell::DastroObject(kPublisherSignIn, body),
        [onReply = std::move(onReply), kuaike](const Value& raw) {
            const shell::Reply reply = shell::Reply::from(raw);
            platform::log::debug(kArea, "请求注册后台结束: result ", reply.result);
            // Both are set before onReply runs, so the callback already reads this sign-in's
            // record and kind.
            shell::UserConfig::kuaike = kuaike;
            shell::UserConfig::obj = raw;
            PublisherSignInResult result = PublisherSignInResult::Other;
            switch (reply.result) {
            case 1:
                // A good number is not enough: a 1 whose record fails the identity check becomes
                // Incomplete, which has a message of its own. A 2 is checked with the flag false
                // instead of true.
                result = shell::hasSignInIdentity(raw, true) ? PublisherSignInResult::ClubExists
                                                             : PublisherSignInResult::Incomplete;
                break;
            case 2:
                result = shell::hasSignInIdentity(raw, false) ? PublisherSignInResult::NoClub
                                                              : PublisherSignInResult::Incomplete;
                break;
            case 3:
                result = PublisherSignInResult::Refused;
                break;
            case 4:
                result = PublisherSignInResult::Illegal;
                break;
            case 5:
                result = PublisherSignInResult::ServerFault;
                break;
            // A number outside 1 to 5, such as 6, stays Other, and signInRefusalText gives no text
            // for it.
            default:
                break;
            }
            if (onReply)
                onReply(result);
        },
        [onLost = std::move(onLost)](const Value&) {
            if (onLost)
                onLost();
        });
}

std::string signInRefusalText(PublisherSignInResult result)
{
    switch (result) {
    case PublisherSignInResult::Refused:
        return "用户不存在或密码错误";
    case PublisherSignInResult::Illegal:
        return "用户输入不合法";
    case PublisherSignInResult::ServerFault:
        return "服务端异常";
    case PublisherSignInResult::Incomplete:
        return "登录失败，请点击确定重新登录。";
    default:
        return {};
    }
}

// Reply: { result: int (1 bound, 2 refused), body: { errcode: int (1 wrong
//          name or password, 2 bad parameters, 3 already in this game) } }
void requestBindGuest(shell::Gateway& gateway, const std::string& username, const platform::Secret& password,
    std::function<void(BindResult, int errcode)> onReply)
{
    Value body = Value::object();
    body.set("username", username);
    body.set("password", password.reveal());
    gateway.call(shell::DastroObject(kBindGuest, body), [onReply = std::move(onReply)](const Value& raw) {
        const shell::Reply reply = shell::Reply::from(raw);
        // A result of 4, say, becomes Other. The errcode is passed along for every result but has
        // a meaning only with Refused.
        const BindResult result = reply.result == 1 ? BindResult::Bound
            : reply.result == 2                     ? BindResult::Refused
                                                    : BindResult::Other;
        onReply(result, shell::readInt(reply.body, "errcode"));
    });
}

std::string bindRefusalText(int errcode)
{
    switch (errcode) {
    case 1:
        return "账号或密码错误";
    case 2:
        return "参数错误";
    case 3:
        return "要绑定的账号已经注册过本游戏";
    default:
        return {};
    }
}

} // namespace phone
