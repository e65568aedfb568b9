/*
 * Registers one factory per facade; both hold context by reference, so it must outlive them.
 */
#include "modules/formations/install.h"

#include "modules/formations/TacticsStudyFacade.h"
#include "modules/formations/ZhenxingQianghuaFacade.h"
#include "shell/framework/FacadeCollection.h"
#include "ui/kit/ModuleContext.h"

namespace formations {

bool install(ui::ModuleContext& context)
{
    bool ok = shell::FacadeCollection::install(
        "zhengxingQianghuaFacade", [&context] { return std::make_unique<ZhenxingQianghuaFacade>(context); });
    // The call stands left of && so that it runs even when the first one failed.
    ok = shell::FacadeCollection::install("tacticsStudyFacade", [&context] {
        return std::make_unique<TacticsStudyFacade>(context);
    }) && ok;
    return ok;
}

} // namespace formations
