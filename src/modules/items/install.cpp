/*
 * Registers a maker for each of the two facades; both are tried even if the first fails, and the
 * makers hold the context by reference, so it must outlive them.
 */
#include "modules/items/install.h"

#include "modules/items/NengLiangFacede.h"
#include "modules/items/StorageFacade.h"
#include "shell/framework/FacadeCollection.h"
#include "ui/kit/ModuleContext.h"

namespace items {

bool install(ui::ModuleContext& context)
{
    const bool storage = shell::FacadeCollection::install(
        "storageFacade", [&context] { return std::make_unique<StorageFacade>(context); });
    const bool energy = shell::FacadeCollection::install(
        "nengLiangFacade", [&context] { return std::make_unique<NengLiangFacede>(context); });
    return storage && energy;
}

} // namespace items
