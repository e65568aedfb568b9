/*
 * Registers one factory per module name. The factories hold the context by reference, so it must
 * outlive them.
 */
#include "modules/shop/install.h"

#include "modules/shop/ShopFacade.h"
#include "modules/shop/SponsorFacade.h"
#include "shell/framework/FacadeCollection.h"
#include "ui/kit/ModuleContext.h"

namespace shop {

bool install(ui::ModuleContext& context)
{
    const bool shop = shell::FacadeCollection::install(
        "shopFacade", [&context] { return std::make_unique<ShopFacade>(context); });
    const bool sponsors = shell::FacadeCollection::install(
        "sponsorFacade", [&context] { return std::make_unique<SponsorFacade>(context); });
    // Both installs have run by now, so a failed first one does not skip the second.
    return shop && sponsors;
}

} // namespace shop
