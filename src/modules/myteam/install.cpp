/*
 * Registers the "userFrame" facade through a factory that captures the context by reference, so
 * the context must outlive the factory.
 */
#include "modules/myteam/install.h"

#include "modules/myteam/UserFrameFacade.h"
#include "shell/framework/FacadeCollection.h"
#include "ui/kit/ModuleContext.h"

namespace myteam {

bool install(ui::ModuleContext& context)
{
    return shell::FacadeCollection::install(
        "userFrame", [&context] { return std::make_unique<UserFrameFacade>(context); });
}

} // namespace myteam
