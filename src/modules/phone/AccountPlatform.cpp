/*
 * Posts forms to the account service and reduces its ":"-joined text answers to an AccountAnswer.
 * Each public request supplies its own fields and, where the answer matters, a reading function;
 * post() adds the common fields, starts the transfer and arms a time-out. Transfer and time-out
 * race for the same entry in Shared, and whichever comes first ends it through finish(), which
 * makes the other a no-op. The callbacks hold Shared weakly, so destroying the service silences
 * them.
 */
#include "modules/phone/AccountPlatform.h"

#include "modules/phone/ServerList.h"
#include "platform/core/Log.h"
#include "platform/net/HttpLoader.h"
#include "shell/records/GameConfig.h"

#include <chrono>
#include <map>

namespace phone {

namespace {

constexpr const char* kArea = "phone";
constexpr const char* kLoopback = "127.0.0.1";

// AccountReply::at returns a reference, so its "past the end" value needs a string that outlives
// the call.
const std::string& emptyText()
{
    static const std::string empty;
    return empty;
}

// Success needs "ok" and at least COUNT fields, the ones the caller reads.
bool complete(const AccountReply& reply, size_t count)
{
    // The count includes the "ok" itself: complete(reply, 2) means that field 1 exists, though it
    // may still be empty.
    return reply.ok() && reply.fields.size() >= count;
}

AccountAnswer makeAnswer(
    Outcome outcome, std::string name = {}, platform::Secret password = {}, std::string code = {})
{
    AccountAnswer answer;
    answer.outcome = outcome;
    answer.name = std::move(name);
    answer.password = std::move(password);
    answer.code = std::move(code);
    return answer;
}

// An "ok" answer lands here when it lacks the fields its caller needs. Its field 1 is then no
// failure code, so the code stays empty; "no:2" gives code "2".
AccountAnswer failed(const AccountReply& reply)
{
    return makeAnswer(Outcome::Failed, {}, {}, reply.ok() ? std::string() : reply.at(1));
}

} // namespace

const std::string& AccountReply::at(size_t index) const
{
    return index < fields.size() ? fields[index] : emptyText();
}

std::optional<AccountReply> readAccountReply(std::string_view text)
{
    // The limit is checked before trimming, so surrounding blanks count towards it. Trimming then
    // moves only the view, not the caller's text.
    if (text.size() > kMaxAccountReplyBytes)
        return std::nullopt;
    // The service may end its text with a line break or spaces.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.remove_suffix(1);
    while (!text.empty() && (text.front() == '\n' || text.front() == '\r' || text.front() == ' '))
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    AccountReply reply;
    while (true) {
        // Checked before each field is added, so 16 fields pass and a 17th rejects the whole
        // answer instead of cutting it short.
        if (reply.fields.size() == kMaxAccountReplyFields)
            return std::nullopt;
        // Empty fields are kept, because callers read by position: "ok::u7" gives "ok", "" and
        // "u7". Without a further colon the rest of the text is the last field.
        const size_t colon = text.find(':');
        reply.fields.emplace_back(text.substr(0, colon));
        if (colon == std::string_view::npos)
            break;
        text.remove_prefix(colon + 1);
    }
    return reply;
}

std::string registrationFailureText(std::string_view code)
{
    if (code == "1")
        return "有参数为空或者格式不正确";
    if (code == "2")
        return "注册用户失败";
    // Covers every other code, among them the empty one that failed() gives for an incomplete "ok"
    // answer.
    return "系统异常，操作不成功";
}

std::string nameCheckFailureText(std::string_view code)
{
    if (code == "1")
        return "有参数为空或格式不正确";
    if (code == "2")
        return "用户名已被使用";
    if (code == "9999")
        return "系统异常，操作不成功";
    return {};
}

// The posts still out, kept apart from the service object so that callbacks can test through a
// weak pointer whether it still exists. Keys count up and are not reused, so a late callback
// cannot hit a newer post.
struct AccountPlatform::Shared {
    struct Post {
        platform::net::HttpLoader::LoadId load = 0;
        platform::TimeoutId timeout {};
        AccountDone done;
    };
    std::map<uint64_t, Post> posts;
    uint64_t next = 1;

    // Ends post KEY with ANSWER; nothing when it has ended already.
    void finish(uint64_t key, AccountAnswer answer, platform::MainLoop& loop)
    {
        auto found = posts.find(key);
        if (found == posts.end())
            return;
        // The completion is moved out and the entry erased before it runs, because it may start
        // another post or destroy the service. Nothing in Shared is touched after it, and callers
        // of finish() hold a shared pointer meanwhile.
        AccountDone done = std::move(found->second.done);
        loop.clearTimeout(found->second.timeout);
        posts.erase(found);
        if (done)
            done(std::move(answer));
    }
};

AccountPlatform::AccountPlatform(platform::MainLoop& loop, platform::net::HttpLoader& loader)
    : m_loop(loop)
    , m_loader(loader)
    , m_shared(std::make_shared<Shared>())
{
}

AccountPlatform::~AccountPlatform()
{
    // The map is emptied before any load is cancelled, so a callback that still runs finds no
    // entry. The completions are dropped without being called.
    auto posts = std::move(m_shared->posts);
    m_shared->posts.clear();
    for (auto& [key, post] : posts) {
        m_loop.clearTimeout(post.timeout);
        m_loader.cancel(post.load);
    }
}

int64_t AccountPlatform::now()
{
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

size_t AccountPlatform::pending() const
{
    return m_shared->posts.size();
}

void AccountPlatform::post(
    std::string_view operation, int64_t stamp, Fields fields, Reading read, AccountDone done)
{
    const std::string& host = shell::GameConfig::accountHost;
    const uint64_t key = m_shared->next++;
    // Recorded before the address is checked, so finish() has an entry to end on the refused path
    // too, and pending() counts it.
    m_shared->posts[key].done = std::move(done);
    if (!isWebAddress(host)) {
        platform::log::warn(kArea, "the account service's address is not an http(s) address; not posted");
        // The refusal is delivered through the loop, so the completion does not run inside the
        // caller's own request. The empty answer means NoAnswer by its default outcome.
        m_loop.callLater([shared = std::weak_ptr<Shared>(m_shared), key, this] {
            if (auto held = shared.lock())
                held->finish(key, {}, m_loop);
        });
        return;
    }
    fields.emplace_back("timestamp", std::to_string(stamp));
    fields.emplace_back("ip", kLoopback);
    fields.emplace_back("gameid", shell::GameConfig::gameId);
    fields.emplace_back("f", shell::GameConfig::f);
    std::string url = host;
    // A host ending in "api" and one ending in "api/" lead to the same address.
    if (!url.ends_with('/'))
        url += '/';
    url += operation;
    // Copied because the callbacks log it after the caller's view may be gone.
    const std::string name(operation);
    std::weak_ptr<Shared> weak = m_shared;
    Shared::Post& entry = m_shared->posts[key];
    entry.load = m_loader.load(platform::net::HttpRequest::postForm(url, std::move(fields)),
        [weak, key, name, read = std::move(read), this](const platform::net::HttpResult& result) {
            auto held = weak.lock();
            // The time-out may have ended this post already; its late result is then ignored.
            if (!held || !held->posts.count(key))
                return;
            std::optional<AccountReply> reply;
            if (result.ok())
                reply = readAccountReply(result.body);
            // A failed transfer and unreadable text both end as NoAnswer; only the log tells them
            // apart.
            if (!reply) {
                platform::log::info(kArea, name, ": no answer (",
                    result.ok() ? std::string("unreadable") : result.describe(), ")");
                return held->finish(key, {}, m_loop);
            }
            // Without a reading function any readable answer counts as Done, even one that is not
            // "ok".
            held->finish(key, read ? read(*reply) : makeAnswer(Outcome::Done), m_loop);
        });
    entry.timeout = m_loop.setTimeout(
        [weak, key, name, this] {
            auto held = weak.lock();
            if (!held)
                return;
            auto found = held->posts.find(key);
            if (found == held->posts.end())
                return;
            platform::log::info(kArea, name, ": no answer in time");
            // The load is cancelled before finish(), which erases the entry holding its id.
            m_loader.cancel(found->second.load);
            held->finish(key, {}, m_loop);
        },
        kAccountPostTimeoutMs);
}

void AccountPlatform::startPing(int64_t stamp, const std::optional<std::string>& deviceudid)
{
    Fields fields {{"device", "android"}, {"appversion", shell::GameConfig::version}};
    // An unknown device id leaves the field out altogether instead of sending it empty.
    if (deviceudid)
        fields.emplace_back("deviceudid", *deviceudid);
    post("client.starts.php", stamp, std::move(fields), nullptr, nullptr);
}

void AccountPlatform::loadingPing(int64_t stamp)
{
    post("client.loading.php", stamp, {{"stepid", "2900"}, {"lp", shell::GameConfig::loadingText}}, nullptr,
        nullptr);
}

// "ok:1:<any>:<name>:<password>": the device's guest account;
// "ok:<other>:<any>:<name>": the device's account, which needs its password;
// "<not ok>:<code>": refused.
void AccountPlatform::quickRegister(int64_t stamp, const std::string& deviceudid, AccountDone done)
{
    post(
        "client.quickreg.php", stamp, {{"deviceudid", deviceudid}},
        [](const AccountReply& reply) {
            // "ok:1:x:u7:pw" is Done with name u7 and password pw, and "ok:2:x:u7" is Other with
            // name u7. "ok:1:x:u7" has no password, fits neither test and becomes Failed with an
            // empty code.
            if (reply.at(1) == "1" && complete(reply, 5) && !reply.at(3).empty() && !reply.at(4).empty())
                return makeAnswer(Outcome::Done, reply.at(3), platform::Secret(reply.at(4)));
            if (reply.at(1) != "1" && complete(reply, 4) && !reply.at(3).empty())
                return makeAnswer(Outcome::Other, reply.at(3));
            return failed(reply);
        },
        std::move(done));
}

// "ok": free; "<not ok>:<code>": refused.
void AccountPlatform::checkName(int64_t stamp, const std::string& username, AccountDone done)
{
    post(
        "client.userverify.php", stamp, {{"username", username}},
        [](const AccountReply& reply) { return reply.ok() ? makeAnswer(Outcome::Done) : failed(reply); },
        std::move(done));
}

// "ok:<name>": registered; anything else refused. An "ok" without the
// name is the service's own fault (9999): what was registered is unknown.
void AccountPlatform::registerAccount(
    int64_t stamp, const std::string& username, const platform::Secret& password, AccountDone done)
{
    post(
        "client.reg.php", stamp, {{"username", username}, {"password", password.reveal()}},
        [](const AccountReply& reply) {
            if (complete(reply, 2) && !reply.at(1).empty())
                return makeAnswer(Outcome::Done, reply.at(1));
            // Tested before failed(), which would give an "ok" answer an empty code instead of the
            // service fault.
            if (reply.ok())
                return makeAnswer(Outcome::Failed, {}, {}, std::string(kServiceFault));
            return failed(reply);
        },
        std::move(done));
}

// "ok:<any>:<name>:<password>": the bound account; "<not ok>:<code>": refused.
void AccountPlatform::registerChannel(
    int64_t stamp, const std::string& backinfo, const std::string& thirdaccount, AccountDone done)
{
    post(
        "client.thirdreg.php", stamp, {{"backinfo", backinfo}, {"thirdaccount", thirdaccount}},
        [](const AccountReply& reply) {
            // Name and password stand one place earlier than in quickRegister's answer, at 2 and
            // 3. Both must be non-empty, or an "ok" answer still becomes Failed.
            if (complete(reply, 4) && !reply.at(2).empty() && !reply.at(3).empty())
                return makeAnswer(Outcome::Done, reply.at(2), platform::Secret(reply.at(3)));
            return failed(reply);
        },
        std::move(done));
}

} // namespace phone
