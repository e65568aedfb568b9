/*
 * Registers one factory under each facade's name, so that a facade is built when the factory runs.
 * The factories capture context by reference, so it must outlive them.
 */
#include "modules/recharge/install.h"

#include "modules/recharge/ChongZhiFacade.h"
#include "modules/recharge/ShouChongFacade.h"
#include "modules/recharge/VipFacade.h"
#include "shell/framework/FacadeCollection.h"
#include "ui/kit/ModuleContext.h"

namespace recharge {

bool install(ui::ModuleContext& context)
{
    // The results are kept and joined at the end, so one failed registration does not skip the
    // others.
    const bool screen = shell::FacadeCollection::install(
        "chongzhi", [&context] { return std::make_unique<ChongZhiFacade>(context); });
    const bool firstCharge = shell::FacadeCollection::install(
        "shouchongFacade", [&context] { return std::make_unique<ShouChongFacade>(context); });
    const bool vip = shell::FacadeCollection::install(
        "vipFacade", [&context] { return std::make_unique<VipFacade>(context); });
    return screen && firstCharge && vip;
}

} // namespace recharge
