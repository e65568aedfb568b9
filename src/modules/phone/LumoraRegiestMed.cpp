/*
 * Carries a registration through name check, registration and sign-in, each step begun from the
 * reply to the one before. m_busy goes up at confirm and has to come down wherever that chain
 * ends, or confirm would stay dead. The name and password travel inside the callbacks, because the
 * fields can be emptied or changed while a reply is awaited.
 */
#include "modules/phone/LumoraRegiestMed.h"

#include "shell/framework/ActionCollection.h"
#include "shell/root/Application.h"
#include "ui/boxes/AlertManager.h"

namespace phone {

using platform::display::MouseEvent;
namespace ActionCollection = shell::ActionCollection;

LumoraRegiestMed::LumoraRegiestMed(PhoneEntry& entry, std::shared_ptr<LumoraRegiest> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_entry(entry)
{
    addInterest(ActionCollection::LumoraReg);
}

void LumoraRegiestMed::onRegister()
{
    listen(frame(), platform::Event::ADDED_TO_STAGE, &LumoraRegiestMed::onAddedToStage);
}

void LumoraRegiestMed::onRemove()
{
    // Whatever became of a chain under way, the mediator starts with confirm open when it is
    // registered again.
    m_busy = false;
    takeOff();
}

void LumoraRegiestMed::handleAction(shell::Action& action)
{
    if (action.type() != ActionCollection::LumoraReg)
        return;
    if (auto* app = shell::Application::interese(); app && !frame().parent())
        app->mainFrame()->addChild(framePtr());
}

void LumoraRegiestMed::takeOff()
{
    if (auto* parent = frame().parent())
        parent->removeChild(&frame());
    // clear() builds the screen, so one that was never built is left alone.
    if (frame().built())
        frame().clear(); // no password stays in a hidden screen
}

void LumoraRegiestMed::onAddedToStage(platform::Event&)
{
    LumoraRegiest& screen = frame();
    screen.build();
    screen.clear();
    listen(*screen.btn_ok, MouseEvent::CLICK, &LumoraRegiestMed::onOk);
    listen(*screen.btn_no, MouseEvent::CLICK, &LumoraRegiestMed::onNo);
    screen.setLive(true);
}

void LumoraRegiestMed::onOk(MouseEvent&)
{
    // A press during a running chain is dropped, not kept for later.
    if (m_busy)
        return;
    LumoraRegiest& screen = frame();
    const std::string name = screen.txt_name->text();
    const std::string password = screen.txt_pass->text();
    // The checks stop at the first failure, and their order matters: two empty passwords are
    // equal, so the comparison must come after the test for empty ones.
    if (name.empty())
        return ui::AlertManager::showAlertMessage("用户名不能为空", kTitle);
    if (password.empty() || screen.txt_pass2->text().empty())
        return ui::AlertManager::showAlertMessage("密码不能为空", kTitle);
    if (password != screen.txt_pass2->text())
        return ui::AlertManager::showAlertMessage("密码不统一", kTitle);
    // Raised only once the fields have passed, since the returns above do not lower it.
    m_busy = true;
    const platform::Secret secret(password);
    m_entry.account.checkName(AccountPlatform::now(), name,
        callbacks().wrap(
            [this, name, secret](AccountAnswer answer) { onNameChecked(name, secret, std::move(answer)); }));
}

void LumoraRegiestMed::onNameChecked(
    const std::string& name, const platform::Secret& password, AccountAnswer answer)
{
    if (answer.outcome != Outcome::Done) {
        // Lowered ahead of the messages because each path below returns, including the one where
        // the code has no text and nothing is shown.
        m_busy = false;
        if (answer.outcome == Outcome::NoAnswer)
            return ui::AlertManager::showAlertMessage(kNoAnswer, kTitle);
        if (const std::string text = nameCheckFailureText(answer.code); !text.empty())
            ui::AlertManager::showAlertMessage(text, kTitle);
        return;
    }
    // m_busy stays up here, as the same attempt goes on with the name that was just checked.
    m_entry.account.registerAccount(AccountPlatform::now(), name, password,
        callbacks().wrap([this, name, password](
                             AccountAnswer answer) { onRegistered(name, password, std::move(answer)); }));
}

// Last step of the chain. Both callbacks given to signIn lower m_busy, so confirm opens again
// whichever of them is called.
void LumoraRegiestMed::onRegistered(
    const std::string& name, const platform::Secret& password, AccountAnswer answer)
{
    if (answer.outcome != Outcome::Done) {
        m_busy = false;
        if (answer.outcome == Outcome::NoAnswer)
            ui::AlertManager::showAlertMessage(kNoAnswer, kTitle);
        return; // a refused registration shows nothing: the player may confirm again
    }
    // The sign-in takes what was registered, not what the fields hold now.
    m_entry.signIn(PublisherSignIn::account(name, password),
        callbacks().wrap([this](PublisherSignInResult result) {
            // Comes down before the hand-off and whatever the result, so a sign-in that is not
            // accepted leaves the screen up with confirm open.
            m_busy = false;
            if (m_entry.handOff(result))
                takeOff();
        }),
        callbacks().wrap([this] { m_busy = false; }));
}

void LumoraRegiestMed::onNo(MouseEvent&)
{
    dispatchAction(ActionCollection::LumoraLogin);
    // Also empties the form, so the typed name is not carried over to the sign-in screen.
    takeOff();
}

} // namespace phone
