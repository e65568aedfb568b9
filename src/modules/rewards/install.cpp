/*
 * Registers one factory per facade under a string key and folds the results into a single bool.
 */
#include "modules/rewards/install.h"

#include "modules/rewards/Glimra.h"
#include "modules/rewards/HuoDong.h"
#include "modules/rewards/Liveness.h"
#include "modules/rewards/LoginAward.h"
#include "modules/rewards/SevenDaysReward.h"
#include "shell/framework/FacadeCollection.h"
#include "ui/kit/ModuleContext.h"

namespace rewards {

// The factories capture the context by reference, so it must outlive every call to them.
bool install(ui::ModuleContext& context)
{
    using shell::FacadeCollection;
    bool ok = FacadeCollection::install(
        "livenessFacade", [&context] { return std::make_unique<LivenessFacade>(context); });
    // The call stands left of && so it still runs after an earlier failure; with ok first, one
    // false would skip the later modules.
    ok = FacadeCollection::install("huodong", [&context] { return std::make_unique<HuoDongFacade>(context); })
        && ok;
    ok = FacadeCollection::install("sevenDaysRewardFacade", [&context] {
        return std::make_unique<SevenDaysRewardFacade>(context);
    }) && ok;
    ok = FacadeCollection::install("loginAwardFacade", [&context] {
        return std::make_unique<LoginAwardFacade>(context);
    }) && ok;
    ok = FacadeCollection::install("glimraFacade", [&context] {
        return std::make_unique<GlimraFacade>(context);
    }) && ok;
    return ok;
}

} // namespace rewards
