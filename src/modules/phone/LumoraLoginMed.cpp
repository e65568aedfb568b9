/*
 * Runs the sign-in screen from the action that shows it to the hand-off after the reply. The
 * action only adds the screen to the main frame; reaching the stage is what fills in the name and
 * wires the buttons. Confirm goes through PhoneEntry, while cancel and register dispatch the next
 * screen's action and take this one off.
 */
#include "modules/phone/LumoraLoginMed.h"

#include "shell/framework/ActionCollection.h"
#include "shell/root/Application.h"
#include "ui/boxes/AlertManager.h"

namespace phone {

using platform::display::MouseEvent;
namespace ActionCollection = shell::ActionCollection;

LumoraLoginMed::LumoraLoginMed(PhoneEntry& entry, std::shared_ptr<LumoraLogin> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_entry(entry)
{
    addInterest(ActionCollection::LumoraLogin);
}

void LumoraLoginMed::onRegister()
{
    listen(frame(), platform::Event::ADDED_TO_STAGE, &LumoraLoginMed::onAddedToStage);
}

void LumoraLoginMed::onRemove()
{
    takeOff();
}

void LumoraLoginMed::handleAction(shell::Action& action)
{
    if (action.type() != ActionCollection::LumoraLogin)
        return;
    // A repeated action while the screen is up does nothing, so a name being typed is not replaced
    // by the stored one.
    if (auto* app = shell::Application::interese(); app && !frame().parent())
        app->mainFrame()->addChild(framePtr());
}

void LumoraLoginMed::takeOff()
{
    // The parent check lets this run on a screen that is already off, as when onRemove follows a
    // cancel.
    if (auto* parent = frame().parent())
        parent->removeChild(&frame());
}

void LumoraLoginMed::onAddedToStage(platform::Event&)
{
    LumoraLogin& screen = frame();
    // Fields and buttons exist only after the build, so it has to precede the text and the
    // listeners.
    screen.build();
    // The password typed last stays; the name is the one stored last.
    screen.txt_name->setText(NameArray());
    listen(*screen.btn_ok, MouseEvent::CLICK, &LumoraLoginMed::onOk);
    listen(*screen.btn_no, MouseEvent::CLICK, &LumoraLoginMed::onNo);
    listen(*screen.btn_reg, MouseEvent::CLICK, &LumoraLoginMed::onReg);
    screen.setLive(true);
}

void LumoraLoginMed::onOk(MouseEvent&)
{
    // Copied now because the reply comes later, when the field may read differently: onReply
    // stores the name that was sent.
    const std::string name = frame().txt_name->text();
    const std::string password = frame().txt_pass->text();
    if (name.empty() || password.empty())
        return ui::AlertManager::showAlertMessage("请输入用户名和密码", kTitle);
    m_entry.signIn(PublisherSignIn::account(name, platform::Secret(password)),
        callbacks().wrap([this, name](PublisherSignInResult result) { onReply(name, result); }));
}

void LumoraLoginMed::onReply(const std::string& name, PublisherSignInResult result)
{
    m_entry.stores.setLastAccountName(name);
    // A false from handOff leaves the screen up with its fields as they are, ready for another
    // try.
    if (m_entry.handOff(result))
        takeOff();
}

void LumoraLoginMed::onNo(MouseEvent&)
{
    dispatchAction(ActionCollection::LumoraMain);
    takeOff();
}

void LumoraLoginMed::onReg(MouseEvent&)
{
    dispatchAction(ActionCollection::LumoraReg);
    takeOff();
}

} // namespace phone
