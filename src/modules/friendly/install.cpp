/*
 * Registers the family's two facades by name with factories that build them from the shared
 * context, and reports whether both registrations succeeded.
 */
#include "modules/friendly/install.h"

#include "modules/friendly/MatchFacde.h"
#include "modules/friendly/SelectMatch.h"
#include "shell/framework/FacadeCollection.h"
#include "ui/kit/ModuleContext.h"

namespace friendly {

bool install(ui::ModuleContext& context)
{
    bool ok = shell::FacadeCollection::install(
        "selectMatchFacade", [&context] { return std::make_unique<SelectMatchFacade>(context); });
    // Called before ok is looked at, so the second facade is registered even when the first
    // failed.
    ok = shell::FacadeCollection::install("matchFacade", [&context] {
        auto facade = std::make_unique<MatchFacde>(context);
        // The pointer stays good after the return, which moves only the owning unique_ptr.
        context.calls.provide<shell::calls::MatchRoad>(&facade->matchRoad());
        return facade;
    }) && ok;
    return ok;
}

} // namespace friendly
