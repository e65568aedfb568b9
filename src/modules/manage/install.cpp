/*
 * Registers a factory for the hub's facade; it captures the context by reference, so the context
 * must outlive it.
 */
#include "modules/manage/install.h"

#include "modules/manage/ManageFacade.h"
#include "shell/framework/FacadeCollection.h"

namespace manage {

bool install(ui::ModuleContext& context)
{
    return shell::FacadeCollection::install(
        "manageFacade", [&context] { return std::make_unique<ManageFacade>(context); });
}

} // namespace manage
