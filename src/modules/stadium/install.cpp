/*
 * Registers a maker for the stadium's facade as "stadiumFacade"; the maker holds context by
 * reference, so context must outlive it.
 */
#include "modules/stadium/install.h"

#include "modules/stadium/StadiumFacade.h"
#include "shell/framework/FacadeCollection.h"
#include "ui/kit/ModuleContext.h"

namespace stadium {

bool install(ui::ModuleContext& context)
{
    return shell::FacadeCollection::install(
        "stadiumFacade", [&context] { return std::make_unique<StadiumFacade>(context); });
}

} // namespace stadium
