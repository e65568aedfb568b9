#include "modules/formations/install.h"

#include "modules/formations/ZhenxingQianghuaFacade.h"
#include "shell/framework/FacadeCollection.h"
#include "ui/kit/ModuleContext.h"

namespace formations {

bool install(ui::ModuleContext& context)
{
    return shell::FacadeCollection::install(
        "zhengxingQianghuaFacade", [&context] { return std::make_unique<ZhenxingQianghuaFacade>(context); });
}

} // namespace formations
