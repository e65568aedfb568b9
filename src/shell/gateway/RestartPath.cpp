#include "shell/gateway/RestartPath.h"

#include "platform/core/Log.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/gateway/AMFInterface.h"

#include <exception>

namespace shell {

namespace {

// The modules the restart disposes by name, in this order, after the last
// module, the loading module and the main screen.
constexpr const char* kDisposedInOrder[] = {
    "playersFacade",
    "friendFacade",
    "shopFacade",
    "titleFacade",
    "creatTeamFacade",
    "matchFacade",
    "newsFacade",
    "paihangbang",
    "userFrame",
    "sponsorFacade",
    "stadiumFacade",
    "signFacade",
    "tacticsFacade",
    "tacticsStudyFacade",
    "zhengxingQianghuaFacade",
    "newUserFacade",
    "vipFacade",
    "loginAwardFacade",
};

} // namespace

void runRestartPath(const RestartHooks& hooks)
{
    if (hooks.removeAllPopUp)
        hooks.removeAllPopUp();
    if (FacadeCollection::lastFacade)
        FacadeCollection::lastFacade->dispose();
    FacadeCollection::loadFacade().dispose();
    FacadeCollection::closerFacade(FacadeCollection::mainInterFaceFacade().id());
    for (const char* field : kDisposedInOrder)
        FacadeCollection::byField(field)->dispose();
    // A module outside the list would stay started with its pop-up gone and
    // could never start again: stop every module still running, and forget
    // the last one, so the new session starts from nothing.
    // The side-bar pictures stay: they are never disposed.
    for (const auto& entry : FacadeCollection::table()) {
        Facade* module = FacadeCollection::byField(entry.field);
        if (module->started() && module != &FacadeCollection::guanggao())
            module->dispose();
    }
    FacadeCollection::lastFacade = nullptr;

    // Replies still on their way belong to the session being left.
    AMFInterface::beginNewSession();
    if (hooks.cancelTimeouts)
        hooks.cancelTimeouts();

    FacadeCollection::loadFacade().startup();
    if (hooks.reloadPage) {
        try {
            hooks.reloadPage();
        } catch (const std::exception& error) {
            platform::log::info("restart", "page reload failed: ", error.what());
        }
    }
}

} // namespace shell
