/*
 * Gives the registry a maker for the main screen's facade and its calls.
 */
#include "modules/mainscreen/install.h"

#include "modules/mainscreen/MainInterfaceFacade.h"
#include "shell/framework/FacadeCollection.h"
#include "ui/kit/ModuleContext.h"

namespace mainscreen {

bool install(ui::ModuleContext& context)
{
    return shell::FacadeCollection::install("mainInterFaceFacade", [&context] {
        auto facade = std::make_unique<MainInterfaceFacade>(context);
        // The pointer stays good after the return, which moves only the facade's ownership.
        context.calls.provide<shell::calls::MainScreen>(&facade->mainScreenCalls());
        return facade;
    });
}

} // namespace mainscreen
