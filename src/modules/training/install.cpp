/*
 * Registers a factory for each of the three training facades under its name and reports whether
 * all were accepted.
 */
#include "modules/training/install.h"

#include "modules/training/Honor.h"
#include "modules/training/QiuYuanQiangHuaFacade.h"
#include "modules/training/WeiZhiXunLian.h"
#include "shell/framework/FacadeCollection.h"
#include "ui/kit/ModuleContext.h"

namespace training {

bool install(ui::ModuleContext& context)
{
    bool ok = shell::FacadeCollection::install(
        "qiuYuanQiangHuaFacade", [&context] { return std::make_unique<QiuYuanQiangHuaFacade>(context); });
    // The call stands left of `&& ok`, so it runs even when an earlier one failed; swapped, one
    // failure would skip the rest.
    ok = shell::FacadeCollection::install("weiZhixunLianFacade", [&context] {
        return std::make_unique<WeiZhiXunLianFacade>(context);
    }) && ok;
    ok = shell::FacadeCollection::install("honor", [&context] {
        return std::make_unique<HonorFacade>(context);
    }) && ok;
    return ok;
}

} // namespace training
