#include "modules/training/install.h"

#include "modules/training/QiuYuanQiangHuaFacade.h"
#include "shell/framework/FacadeCollection.h"
#include "ui/kit/ModuleContext.h"

namespace training {

bool install(ui::ModuleContext& context)
{
    return shell::FacadeCollection::install(
        "qiuYuanQiangHuaFacade", [&context] { return std::make_unique<QiuYuanQiangHuaFacade>(context); });
}

} // namespace training
