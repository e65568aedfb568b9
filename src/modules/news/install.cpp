/*
 * Hands the registry one factory per facade, each building its module on the shared context, and
 * folds the outcomes into one result.
 */
#include "modules/news/install.h"

#include "modules/news/Mailbox.h"
#include "modules/news/MessageCentre.h"
#include "modules/news/Report.h"
#include "shell/framework/FacadeCollection.h"
#include "ui/kit/ModuleContext.h"

namespace news {

bool install(ui::ModuleContext& context)
{
    using shell::FacadeCollection;
    // The factories capture the context by reference, so it must outlive every call to them.
    bool ok = FacadeCollection::install(
        NewsFacede::kField, [&context] { return std::make_unique<NewsFacede>(context); });
    // The call stands left of && so it still runs after an earlier failure; one false makes the
    // result false.
    ok = FacadeCollection::install(MatchOverFacade::kField, [&context] {
        return std::make_unique<MatchOverFacade>(context);
    }) && ok;
    ok = FacadeCollection::install(XinWenFacade::kField, [&context] {
        return std::make_unique<XinWenFacade>(context);
    }) && ok;
    return ok;
}

} // namespace news
