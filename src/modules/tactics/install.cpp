/*
 * Registers the maker of the tactics facade; it holds the context by reference, so the context
 * must outlive it.
 */
#include "modules/tactics/install.h"

#include "modules/tactics/TacticsFacade.h"
#include "shell/framework/FacadeCollection.h"
#include "ui/kit/ModuleContext.h"

namespace tactics {

bool install(ui::ModuleContext& context)
{
    return shell::FacadeCollection::install(
        "tacticsFacade", [&context] { return std::make_unique<TacticsFacade>(context); });
}

} // namespace tactics
