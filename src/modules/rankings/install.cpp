/*
 * Registers the factory for the rankings facade; it captures the context by reference, so the
 * context must outlive the registration.
 */
#include "modules/rankings/install.h"

#include "modules/rankings/PaiHangBangFacade.h"
#include "shell/framework/FacadeCollection.h"
#include "ui/kit/ModuleContext.h"

namespace rankings {

bool install(ui::ModuleContext& context)
{
    return shell::FacadeCollection::install(
        "paihangbang", [&context] { return std::make_unique<PaiHangBangFacade>(context); });
}

} // namespace rankings
