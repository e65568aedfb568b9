#include "modules/account/SignInHandOff.h"

#include "modules/account/requests.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/records/UserConfig.h"

namespace account {

void runSignInHandOff()
{
    const bool firstMatchPending = shell::UserConfig::battleResult();
    if (firstMatchPending)
        shell::UserConfig::setTaskId("#1");
    shell::FacadeCollection::startFacade(shell::FacadeCollection::newUserFacade().id());
    if (!firstMatchPending)
        requestLoginAward();
}

} // namespace account
