/*
 * Registers a builder for the missions facade under "missionFacade"; it holds the context by
 * reference, so the context must outlive the registration.
 */
#include "modules/missions/install.h"

#include "modules/missions/MissionFacade.h"
#include "shell/framework/FacadeCollection.h"

namespace missions {

bool install(ui::ModuleContext& context)
{
    return shell::FacadeCollection::install(
        "missionFacade", [&context] { return std::make_unique<MissionFacade>(context); });
}

} // namespace missions
