#include "app/Families.h"

#include "modules/account/install.h"

namespace app {

bool installFamilies(ui::ModuleContext& context)
{
    bool ok = true;
    ok = account::install(context) && ok;
    return ok;
}

} // namespace app
