/*
 * Hands the registry a factory for the market's facade; the context is captured by reference and
 * must outlive it.
 */
#include "modules/market/install.h"

#include "modules/market/JiShouFacade.h"
#include "shell/framework/FacadeCollection.h"
#include "ui/kit/ModuleContext.h"

namespace market {

bool install(ui::ModuleContext& context)
{
    return shell::FacadeCollection::install(
        "jishouFacade", [&context] { return std::make_unique<JiShouFacade>(context); });
}

} // namespace market
