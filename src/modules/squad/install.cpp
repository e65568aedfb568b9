/*
 * Registers a factory that builds the facade and provides its squad calls to the context, which is
 * captured by reference and so must outlive the registration.
 */
#include "modules/squad/install.h"

#include "modules/squad/PlayersFacade.h"
#include "shell/framework/FacadeCollection.h"
#include "ui/kit/ModuleContext.h"

namespace squad {

bool install(ui::ModuleContext& context)
{
    return shell::FacadeCollection::install("playersFacade", [&context] {
        auto facade = std::make_unique<PlayersFacade>(context);
        context.calls.provide<shell::calls::Squad>(&facade->squadCalls());
        return facade;
    });
}

} // namespace squad
