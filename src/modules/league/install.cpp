/*
 * Registers factories for the daily league, the selection and the big league; they capture the
 * context by reference, so it must outlive them. True comes back only when all three registrations
 * succeed.
 */
#include "modules/league/install.h"

#include "modules/league/BigLeague.h"
#include "modules/league/BigPageMeds.h"
#include "modules/league/DailyLeague.h"
#include "modules/league/LeagueSelect.h"
#include "shell/framework/FacadeCollection.h"
#include "ui/kit/ModuleContext.h"

namespace league {

bool install(ui::ModuleContext& context)
{
    bool ok = shell::FacadeCollection::install(
        kDailyField, [&context] { return std::make_unique<RiChangLianSaiFacade>(context); });
    // The call stands left of `&& ok`, so an earlier failure does not skip it.
    ok = shell::FacadeCollection::install(kSelectField, [&context] {
        return std::make_unique<LianSaiSelectFacade>(context);
    }) && ok;
    dls::providePages(context);
    ok = shell::FacadeCollection::install(kBigLeagueField, [&context] {
        return std::make_unique<daLianSaiFacade>(context);
    }) && ok;
    return ok;
}

} // namespace league
