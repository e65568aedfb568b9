/*
 * Holds the module's one shared context and registers a factory for each of its three facades.
 */
#include "modules/account/AccountContext.h"

#include "modules/account/CreatTeamFacade.h"
#include "modules/account/LoadFacade.h"
#include "modules/account/NewUserFacade.h"
#include "shell/framework/FacadeCollection.h"

namespace account {

AccountContext& AccountContext::get()
{
    static AccountContext context;
    return context;
}

bool installAccountModules()
{
    bool ok = shell::FacadeCollection::install("loadFacade", [] { return std::make_unique<LoadFacade>(); });
    // The call stands left of && ok so that it still runs after an earlier install has failed.
    ok = shell::FacadeCollection::install("creatTeamFacade", [] {
        return std::make_unique<CreatTeamFacade>();
    }) && ok;
    ok = shell::FacadeCollection::install("newUserFacade", [] { return std::make_unique<NewUserFacade>(); })
        && ok;
    return ok;
}

} // namespace account
