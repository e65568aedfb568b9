/*
 * Registers a factory for TitleFacade that holds CONTEXT by reference, so CONTEXT must outlive the
 * factory.
 */
#include "modules/title/install.h"

#include "modules/title/TitleFacade.h"
#include "shell/framework/FacadeCollection.h"

namespace title {

bool install(ui::ModuleContext& context)
{
    return shell::FacadeCollection::install(
        "titleFacade", [&context] { return std::make_unique<TitleFacade>(context); });
}

} // namespace title
