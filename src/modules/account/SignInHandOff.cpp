/*
 * Turns the sign-in record into a list of steps to run later; the record is read once, here, so a
 * change to it afterwards does not alter which steps are in the list.
 */
#include "modules/account/SignInHandOff.h"

#include "modules/account/requests.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/records/UserConfig.h"

namespace account {

std::vector<shell::Step> signInHandOff(shell::Gateway& gateway)
{
    using shell::Step;
    const bool firstMatchPending = shell::UserConfig::battleResult();
    std::vector<Step> steps;
    if (firstMatchPending)
        steps.push_back(Step::then([] { shell::UserConfig::setTaskId("#1"); }));
    steps.push_back(Step::startFacade("newUserFacade"));
    if (!firstMatchPending) {
        // Holds the gateway by reference, so it must still exist when this step runs.
        steps.push_back(Step::then([&gateway] {
            requestLoginAward(gateway, [](bool canClaim) {
                if (canClaim)
                    shell::FacadeCollection::startFacade(shell::FacadeCollection::loginAwardFacade().id());
            });
        }));
    }
    return steps;
}

} // namespace account
