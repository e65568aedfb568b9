/*
 * Fetches and reads the server list, sends the publisher sign-in under a wait that ends only once,
 * and turns the sign-in's result into the next screens or a refusal box. A sign-in leads to at
 * most one of the caller's two callbacks, and the result given to ON_REPLY is the value handOff
 * takes. Replies come back through callbacks, so the closures carry their own state and never
 * capture the PhoneEntry itself.
 */
#include "modules/phone/PhoneEntry.h"

#include "platform/core/Log.h"
#include "platform/net/HttpLoader.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/framework/Navigator.h"
#include "shell/records/GameConfig.h"
#include "shell/records/PublicGameConfig.h"
#include "shell/records/UserConfig.h"
#include "shell/root/Tovalo.h"
#include "ui/boxes/AlertManager.h"
#include "ui/kit/ModuleContext.h"

#include <memory>

namespace phone {

using platform::Parsed;

namespace {

constexpr const char* kArea = "phone";
constexpr const char* kListPath = "ztmobile/serverList.txt";
// How long a sign-in waits when the gateway's own time-out is off.
constexpr int64_t kSignInTimeoutMs = 20'000;

} // namespace

// Inside the initializers `context` names the parameter, not the member. The entry keeps a
// reference to it, so the context must outlive the entry.
PhoneEntry::PhoneEntry(ui::ModuleContext& context)
    : context(context)
    , account(context.loop, context.loader)
    , stores(context.store)
    , createdAt(AccountPlatform::now())
{
}

bool PhoneEntry::isTester()
{
    // An unset or empty openid is ruled out before the comparison, so a player without an id
    // cannot match an empty testerId.
    const auto& openid = shell::PublicGameConfig::openid;
    return openid && !openid->empty() && *openid == shell::GameConfig::testerId;
}

void PhoneEntry::fetchServerList(std::function<void(Parsed<ServerList>)> done)
{
    std::string host = shell::GameConfig::serverListHost;
    if (!isWebAddress(host)) {
        platform::log::warn(kArea, "the server list's address is not an http(s) address");
        // The failure goes through the loop, so DONE does not run inside this call and the caller
        // can finish its own set-up first.
        context.loop.callLater([done = std::move(done)] { done(Parsed<ServerList>::failure("no address")); });
        return;
    }
    if (!host.ends_with('/'))
        host += '/';
    context.loader.load(platform::net::HttpRequest::get(shell::Tovalo::withRandom(host + kListPath)),
        [done = std::move(done)](const platform::net::HttpResult& result) {
            if (!result.ok()) {
                platform::log::info(kArea, "serverList.txt: ", result.describe());
                return done(Parsed<ServerList>::failure(result.describe()));
            }
            Parsed<ServerList> list = readServerList(result.body);
            if (!list)
                platform::log::info(kArea, "serverList.txt: ", list.error());
            done(std::move(list));
        });
}

void PhoneEntry::signIn(const PublisherSignIn& body, std::function<void(PublisherSignInResult)> onReply,
    std::function<void()> onNoReply)
{
    // What the reply, the time-out and the call's end share: whichever
    // comes first wins, and the others do nothing.
    struct Wait {
        bool over = false;
        std::optional<platform::TimeoutId> timeout;
        std::function<void()> onNoReply;
    };
    auto wait = std::make_shared<Wait>();
    wait->onNoReply = std::move(onNoReply);
    auto& loop = context.loop;
    // Claims the end of the wait: true for the first caller, false for later ones. A reply after 3
    // s also clears the timer; a reply after 25 s finds the wait over and is dropped.
    auto end = [wait, &loop] {
        if (wait->over)
            return false;
        wait->over = true;
        if (wait->timeout)
            loop.clearTimeout(*wait->timeout);
        return true;
    };
    // With debug at 1 no timer is armed here, `timeout` stays empty and only the gateway's
    // callbacks can end the wait.
    if (shell::GameConfig::debug != 1) {
        wait->timeout = loop.setTimeout(
            [wait, end] {
                // This timer has already fired, so its id is forgotten before end() could try to
                // clear it.
                wait->timeout.reset();
                if (!end())
                    return;
                platform::log::info(kArea, "2004: no answer in time");
                ui::AlertManager::closeLoading();
                ui::AlertManager::showAlertMessage(kNoAnswer, kTitle);
                if (wait->onNoReply)
                    wait->onNoReply();
            },
            kSignInTimeoutMs);
    }
    requestPublisherSignIn(
        context.gateway, body,
        [end, onReply = std::move(onReply)](PublisherSignInResult result) {
            if (end())
                onReply(result);
        },
        [wait, end] {
            // A call that ended without a reply: the gateway has said why.
            if (!end())
                return;
            ui::AlertManager::closeLoading();
            if (wait->onNoReply)
                wait->onNoReply();
        });
}

bool PhoneEntry::handOff(PublisherSignInResult result)
{
    using shell::Step;
    switch (result) {
    case PublisherSignInResult::ClubExists: {
        std::vector<Step> steps;
        // The battle result is looked at now, but the task id is set as a step of its own, queued
        // ahead of the facade's start.
        if (shell::UserConfig::battleResult())
            steps.push_back(Step::then([] { shell::UserConfig::setTaskId("#1"); }));
        steps.push_back(Step::startFacade("newUserFacade"));
        context.navigator.go(std::move(steps));
        return true;
    }
    case PublisherSignInResult::NoClub:
        context.navigator.go({Step::startFacade("creatTeamFacade")});
        return true;
    // No box is shown for this result; false leaves the next move to the caller.
    case PublisherSignInResult::Other:
        return false;
    default:
        ui::AlertManager::showAlertMessage(signInRefusalText(result), kTitle);
        return false;
    }
}

} // namespace phone
