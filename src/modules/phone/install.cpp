/*
 * Registers the phone family's three facades with the shell, each under a fixed name and with a
 * factory that builds it from the module context, which the factories hold by reference.
 */
#include "modules/phone/install.h"

#include "modules/phone/GuangGaoFacade.h"
#include "modules/phone/LumoraFacade.h"
#include "modules/phone/SheZhiFacade.h"
#include "shell/framework/FacadeCollection.h"

namespace phone {

bool install(ui::ModuleContext& context)
{
    using shell::FacadeCollection;
    bool ok
        = FacadeCollection::install("lumora", [&context] { return std::make_unique<LumoraFacade>(context); });
    // The call stands left of && ok, so an earlier failure does not skip this registration.
    ok = FacadeCollection::install("guanggao", [&context] {
        return std::make_unique<GuangGaoFacade>(context);
    }) && ok;
    ok = FacadeCollection::install("shezhiFacade", [&context] {
        return std::make_unique<SheZhiFacade>(context);
    }) && ok;
    return ok;
}

} // namespace phone
