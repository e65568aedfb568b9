/*
 * Turns the current configuration and account records into one outcome, then carries it out.
 * decide() only reads and returns, so its table can be checked without a page or a screen; open()
 * holds the side effects, one per outcome.
 */
#include "modules/title/RechargeGate.h"

#include "platform/core/Log.h"
#include "platform/device/PageBridge.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/Navigator.h"
#include "shell/records/GameConfig.h"
#include "shell/records/PublicGameConfig.h"
#include "shell/records/UserConfig.h"
#include "ui/boxes/AlertManager.h"

namespace title {

using shell::GameConfig;
using shell::calls::AdmitIos;
using shell::calls::FullNotice;

RechargeGate::RechargeGate(platform::PageBridge& page, shell::Navigator& navigator, shell::FamilyCalls& calls)
    : m_page(page)
    , m_navigator(navigator)
    , m_calls(calls)
{
}

// The order of the checks matters: client 0 returns before the account is looked at, and a nonzero
// shoufei on the other clients returns before any account can reach the screen.
RechargeGate::Outcome RechargeGate::decide(AdmitIos admitIos, FullNotice fullNotice)
{
    if (GameConfig::client == 0)
        return GameConfig::shoufei == 0 ? Outcome::PageBuyDialog : Outcome::RechargeScreen;
    // Phone side. A switch that is neither open nor closed is not open:
    // payments stay shut rather than falling through to the account checks.
    if (GameConfig::shoufei != 0)
        return Outcome::ClosedNotice;
    // A missing record counts as not bound.
    const bool bound = shell::UserConfig::kuaike.value_or("") == "2";
    if (bound && GameConfig::iosOrAnd == 2)
        return Outcome::RechargeScreen;
    if (bound && GameConfig::iosOrAnd == 1 && admitIos == AdmitIos::Yes)
        return Outcome::RechargeScreen;
    // Terrace 1 needs no binding, but only callers with the full notice get through: Yes gives the
    // screen, No falls to GuestNotice.
    if (fullNotice == FullNotice::Yes && GameConfig::terrace == 1)
        return Outcome::RechargeScreen;
    // Bound accounts can end here too, such as iosOrAnd 1 with admitIos No.
    return fullNotice == FullNotice::Yes ? Outcome::GuestBindNotice : Outcome::GuestNotice;
}

void RechargeGate::open(AdmitIos admitIos, FullNotice fullNotice)
{
    switch (decide(admitIos, fullNotice)) {
    case Outcome::PageBuyDialog: {
        // The page runs the purchase; the new balance shows at the next summary.
        const auto answer = m_page.call("dialogBuy",
            {shell::UserConfig::openid.value_or(""), shell::PublicGameConfig::serverid.value_or(""),
                GameConfig::buyDialogToken.reveal()});
        // A failed call is only logged; the player sees no notice.
        if (!answer.ok)
            platform::log::info("recharge", "the page's buy dialog: ", answer.error);
        return;
    }
    case Outcome::RechargeScreen:
        m_navigator.go({shell::Step::startFacade("chongzhi")});
        return;
    case Outcome::ClosedNotice:
        ui::AlertManager::showAlertMessage(kClosed, "2");
        return;
    case Outcome::GuestBindNotice:
        // The callback keeps a plain this, so the gate must still exist when the box is answered.
        // The settings facade is started before the step that asks it for the binding page.
        ui::AlertManager::showAlertMessage(kGuestBind, "2", [this] {
            m_navigator.go({shell::Step::startFacade("shezhiFacade"), shell::Step::then([this] {
                                m_calls.settings().start(shell::ActionCollection::shezhi_login);
                            })});
        });
        return;
    case Outcome::GuestNotice:
        ui::AlertManager::showAlertMessage(kGuest, "2");
        return;
    }
}

} // namespace title
