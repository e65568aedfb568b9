/*
 * Registers three facades by name, each with a factory that builds it on the given context; the
 * factories hold that context by reference, so it must outlive them.
 */
#include "modules/friends/install.h"

#include "modules/friends/FriendFacade.h"
#include "modules/friends/TuiJian.h"
#include "modules/friends/YaoQing.h"
#include "shell/framework/FacadeCollection.h"
#include "ui/kit/ModuleContext.h"

namespace friends {

bool install(ui::ModuleContext& context)
{
    using shell::FacadeCollection;
    bool ok = FacadeCollection::install(
        "friendFacade", [&context] { return std::make_unique<FriendFacade>(context); });
    // Standing left of `&& ok`, this call still runs when an earlier one failed.
    ok = FacadeCollection::install("tuijianFacade", [&context] {
        return std::make_unique<TuiJianFacade>(context);
    }) && ok;
    ok = FacadeCollection::install("zellyaoqingFacade", [&context] {
        return std::make_unique<YaoQingFacade>(context);
    }) && ok;
    return ok;
}

} // namespace friends
