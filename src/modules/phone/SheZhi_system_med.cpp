/*
 * Runs the system page and holds the helpers that the settings mediators share for showing a page,
 * closing the module and returning to sign-in. The action shezhi refreshes the bind button and
 * shows the page; the clicks then change the sound, open an address, or lead to the login page or
 * a restart. Restart and closing go through the navigator as steps and are not carried out in the
 * click handler itself.
 */
#include "modules/phone/SheZhi_system_med.h"

#include "platform/device/Device.h"
#include "platform/display/MouseEvent.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/EventBus.h"
#include "shell/framework/Navigator.h"
#include "shell/records/GameConfig.h"
#include "shell/records/UserConfig.h"
#include "shell/root/Application.h"
#include "shell/root/SoundMaster.h"
#include "shell/root/Tovalo.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/ModuleContext.h"

namespace phone {

using platform::display::MouseEvent;
using shell::GameConfig;
namespace ActionCollection = shell::ActionCollection;

namespace {

constexpr size_t kTracks = 9;

} // namespace

// The terrace is tested first: (0, 2) gives forumTerrace0 although the region is 2, (1, 3) gives
// forumEdition3, and (1, 1) gives an empty string, which openUrl ignores.
std::string forumUrl(int terrace, int region)
{
    if (terrace == 0)
        return GameConfig::forumTerrace0;
    if (region == 2)
        return GameConfig::forumEdition2;
    if (region == 3)
        return GameConfig::forumEdition3;
    return {};
}

// The old pop-ups go first, because removing them after the add would take the new page away too.
// Without an application nothing is shown.
void showSettingsPage(const std::shared_ptr<platform::display::DisplayObject>& page)
{
    if (auto* app = shell::Application::interese()) {
        app->popupManager().removeAllPopUp();
        app->popupManager().addPopUp(page);
    }
}

void signInAgain(ui::ModuleContext& context)
{
    context.navigator.go({shell::Step::then([] { ui::restartClient(ui::ReloadPage::No); })});
}

void closeSettings(ui::ModuleContext& context)
{
    // The string has to match the registry field of the settings module, by which the step finds
    // what to close.
    context.navigator.go({shell::Step::closerFacade("shezhiFacade")});
}

SheZhi_system_med::SheZhi_system_med(ui::ModuleContext& context, std::shared_ptr<SheZhi_system_frame> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
{
    addInterest(ActionCollection::shezhi);
}

void SheZhi_system_med::onRegister()
{
    SheZhi_system_frame& page = frame();
    listen(*page.btn_close, MouseEvent::CLICK, &SheZhi_system_med::onClose);
    listen(*page.btn_sound, MouseEvent::CLICK, &SheZhi_system_med::onSound);
    // Buttons that this edition does not have are null, so each optional one is tested before it
    // is dereferenced.
    if (page.btn_switch)
        listen(*page.btn_switch, MouseEvent::CLICK, &SheZhi_system_med::onSwitch);
    if (page.btn_bind)
        listen(*page.btn_bind, MouseEvent::CLICK, &SheZhi_system_med::onBind);
    if (page.btn_kefu)
        listen(*page.btn_kefu, MouseEvent::CLICK, &SheZhi_system_med::onKefu);
    if (page.btn_forum)
        listen(*page.btn_forum, MouseEvent::CLICK, &SheZhi_system_med::onForum);
}

void SheZhi_system_med::handleAction(shell::Action& action)
{
    if (action.type() != ActionCollection::shezhi)
        return;
    // Only the exact value "2" leaves the button enabled or not: with "2" it is disabled, while an
    // unset or different value enables it.
    frame().setBindEnabled(shell::UserConfig::kuaike.value_or("") != "2");
    showSettingsPage(framePtr());
}

void SheZhi_system_med::onSwitch(MouseEvent&)
{
    // The event goes out before the restart is asked for.
    shell::EventBus::dispatchEvent("Loginout");
    signInAgain(m_context);
}

void SheZhi_system_med::onBind(MouseEvent&)
{
    dispatchAction(ActionCollection::shezhi_login);
}

void SheZhi_system_med::onSound(MouseEvent&)
{
    // For this run only: nothing is stored.
    const bool on = shell::UserConfig::shengyin != 1;
    // Any value other than 1 counts as off, so a click from 0 stores 1 and the next one stores 0.
    shell::UserConfig::shengyin = on ? 1 : 0;
    // All kTracks volumes get the same value, 1.0 or 0.0, so a volume set for one track before is
    // not restored. Without a sound object the setting and the label still change.
    if (shell::Tovalo::sound)
        shell::Tovalo::sound->setAllVolume(std::vector<double>(kTracks, on ? 1.0 : 0.0));
    frame().showSound(on);
}

void SheZhi_system_med::onKefu(MouseEvent&)
{
    openUrl(GameConfig::kefuUrl.empty() ? GameConfig::defaultKefuUrl : GameConfig::kefuUrl);
}

void SheZhi_system_med::onForum(MouseEvent&)
{
    openUrl(forumUrl(GameConfig::terrace, GameConfig::regionVersion));
}

// With an empty address or no device the click does nothing.
void SheZhi_system_med::openUrl(const std::string& url)
{
    if (!url.empty() && m_context.device)
        m_context.device->openUrl(url);
}

void SheZhi_system_med::onClose(MouseEvent&)
{
    closeSettings(m_context);
}

} // namespace phone
