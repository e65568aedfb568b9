/*
 * Registers the makers of signFacade and qiuTanFacade; both keep the context by reference, so it
 * must outlive them.
 */
#include "modules/signing/install.h"

#include "modules/signing/QiuTan.h"
#include "modules/signing/SignFacade.h"
#include "shell/framework/FacadeCollection.h"
#include "ui/kit/ModuleContext.h"

namespace signing {

bool install(ui::ModuleContext& context)
{
    bool ok = shell::FacadeCollection::install(
        "signFacade", [&context] { return std::make_unique<SignFacade>(context); });
    // The call stands before "&& ok", so it runs even if the first failed.
    ok = shell::FacadeCollection::install("qiuTanFacade", [&context] {
        return std::make_unique<QiuTanFacade>(context);
    }) && ok;
    return ok;
}

} // namespace signing
