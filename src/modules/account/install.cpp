/*
 * Registers two factories under their facade names; each captures the context by reference, so it
 * must outlive them.
 */
#include "modules/account/install.h"

#include "modules/account/CreatTeamFacade.h"
#include "modules/account/LoadFacade.h"
#include "shell/framework/FacadeCollection.h"

namespace account {

bool install(ui::ModuleContext& context)
{
    using shell::FacadeCollection;
    bool ok = FacadeCollection::install(
        "loadFacade", [&context] { return std::make_unique<LoadFacade>(context); });
    // The call stands before && so this factory is still installed when the first one failed.
    ok = FacadeCollection::install("creatTeamFacade", [&context] {
        return std::make_unique<CreatTeamFacade>(context);
    }) && ok;
    return ok;
}

} // namespace account
