/*
 * Registers a factory that builds the module's facade; it captures context by reference, so
 * context must outlive it.
 */
#include "modules/tutorial/install.h"

#include "modules/tutorial/NewUserFacade.h"
#include "shell/framework/FacadeCollection.h"

namespace tutorial {

bool install(ui::ModuleContext& context)
{
    return shell::FacadeCollection::install(
        "newUserFacade", [&context] { return std::make_unique<NewUserFacade>(context); });
}

} // namespace tutorial
