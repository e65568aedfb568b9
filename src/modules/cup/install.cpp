/*
 * Registers the daily cup's facade by name, handing over a factory instead of a built object.
 */
#include "modules/cup/install.h"

#include "modules/cup/RiChangBeiSaiFacade.h"
#include "shell/framework/FacadeCollection.h"
#include "ui/kit/ModuleContext.h"

namespace cup {

bool install(ui::ModuleContext& context)
{
    // The factory holds the context by reference, so the context must outlive any later call of
    // it.
    return shell::FacadeCollection::install(
        "richangBeiSai", [&context] { return std::make_unique<RiChangBeiSaiFacade>(context); });
}

} // namespace cup
