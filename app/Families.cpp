/*
 * Runs the screen families' install functions one after another on one shared context, folding
 * their results into a single bool, and separately builds the channel host.
 */
#include "app/Families.h"

#include "modules/account/install.h"
#include "modules/channel/install.h"
#include "modules/cup/install.h"
#include "modules/formations/install.h"
#include "modules/friendly/install.h"
#include "modules/friends/install.h"
#include "modules/items/install.h"
#include "modules/league/install.h"
#include "modules/mainscreen/install.h"
#include "modules/manage/install.h"
#include "modules/market/install.h"
#include "modules/missions/install.h"
#include "modules/myteam/install.h"
#include "modules/news/install.h"
#include "modules/phone/install.h"
#include "modules/rankings/install.h"
#include "modules/recharge/install.h"
#include "modules/rewards/install.h"
#include "modules/shop/install.h"
#include "modules/signing/install.h"
#include "modules/squad/install.h"
#include "modules/stadium/install.h"
#include "modules/standin/install.h"
#include "modules/tactics/install.h"
#include "modules/title/install.h"
#include "modules/training/install.h"
#include "modules/tutorial/install.h"
#include "shell/framework/Facade.h"

namespace app {

// ClientWiring's constructor calls this once the registry has its family calls; the context must
// stay alive until the registry is cleared, since installed modules hold it.
bool installFamilies(ui::ModuleContext& context)
{
    bool ok = true;
    // The install call stands left of && so that it runs even when ok is already false: if cup
    // returns false, formations is still called, and true && false keeps ok false. With the
    // operands swapped, the first failure would skip the later families and the placeholders.
    ok = account::install(context) && ok;
    ok = cup::install(context) && ok;
    ok = formations::install(context) && ok;
    ok = friendly::install(context) && ok;
    ok = friends::install(context) && ok;
    ok = items::install(context) && ok;
    ok = league::install(context) && ok;
    ok = mainscreen::install(context) && ok;
    ok = missions::install(context) && ok;
    ok = myteam::install(context) && ok;
    ok = news::install(context) && ok;
    ok = phone::install(context) && ok;
    ok = recharge::install(context) && ok;
    ok = rankings::install(context) && ok;
    ok = shop::install(context) && ok;
    ok = signing::install(context) && ok;
    ok = squad::install(context) && ok;
    ok = manage::install(context) && ok;
    ok = market::install(context) && ok;
    ok = rewards::install(context) && ok;
    ok = stadium::install(context) && ok;
    ok = tactics::install(context) && ok;
    ok = title::install(context) && ok;
    ok = training::install(context) && ok;
    ok = tutorial::install(context) && ok;
    // Last: a placeholder for every module no family above has installed.
    ok = standin::install(context) && ok;
    // False says that at least one install failed, not which; the wiring logs a warning and
    // carries on.
    return ok;
}

// The caller owns the host; startRoot asks for one only when the platform has a channel SDK.
std::unique_ptr<shell::Facade> makeChannelHost(ui::ModuleContext& context, platform::ChannelSdk& sdk)
{
    return channel::makeHost(context, sdk);
}

} // namespace app
