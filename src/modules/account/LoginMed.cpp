/*
 * Drives the own-account sign-in from showing the screen to leaving it. GOLOGIN puts the frame on
 * the stage, and its arrival there builds the widgets, connects the handlers and resets the
 * fields. The sign-in button and Enter both end in signIn, whose reply goes to onLoginReply, which
 * either navigates on or shows a message. The name sent is held in m_sentName between request and
 * reply, and m_offeredName carries the typed name from onRemove to the next showing.
 */
#include "modules/account/LoginMed.h"

#include "modules/account/SignInHandOff.h"
#include "platform/display/KeyboardEvent.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/records/GameConfig.h"
#include "shell/records/UserConfig.h"
#include "shell/root/Application.h"
#include "ui/boxes/AlertManager.h"
#include "ui/kit/ModuleContext.h"

namespace account {

using platform::Value;
using platform::display::KeyboardEvent;
using platform::display::MouseEvent;

LoginMed::LoginMed(ui::ModuleContext& context, std::shared_ptr<LoginFrame> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
{
    addInterest(shell::ActionCollection::GOLOGIN);
}

// Only the arrival on the stage can be listened for here, since the buttons and fields do not
// exist until the frame is built.
void LoginMed::onRegister()
{
    listen(frame(), platform::Event::ADDED_TO_STAGE, &LoginMed::onAddedToStage);
}

void LoginMed::handleAction(shell::Action& action)
{
    if (action.type() != shell::ActionCollection::GOLOGIN)
        return;
    auto* app = shell::Application::interese();
    app->popupManager().removeAllPopUp();
    // Adding the frame is what sets off onAddedToStage, so the resetting of the fields is left to
    // that handler.
    app->mainFrame()->addChild(framePtr());
}

void LoginMed::onAddedToStage(platform::Event&)
{
    LoginFrame& screen = frame();
    // Must come first: the listeners and resets below go through members that are filled by the
    // build.
    screen.build();
    listen(*screen.btn_login, MouseEvent::CLICK, &LoginMed::onLoginClick);
    listen(*screen.btn_register, MouseEvent::MOUSE_UP, &LoginMed::onRegisterUp);
    listen(*screen.btn_changeId, MouseEvent::CLICK, &LoginMed::onDropClick);
    listen(*screen.txt_password, KeyboardEvent::KEY_DOWN, &LoginMed::onPasswordKey);
    screen.list->setVisible(false);
    // After a restart the name that was being typed (or signed in) is
    // offered again; any other showing starts empty.
    screen.txt_name->setText(m_offeredName);
    m_offeredName.clear();
    screen.txt_password->setText("");
    // The remembered names are read when the list is first opened, not on
    // every showing of the screen.
    m_listFilled = false;
}

void LoginMed::onRemove()
{
    LoginFrame& screen = frame();
    if (auto* parent = screen.parent())
        parent->removeChild(&screen);
    // A screen that was never shown has no fields yet, so they are touched only once it is built.
    if (screen.built()) {
        m_offeredName = screen.txt_name->text();
        screen.txt_password->setText(""); // nothing secret stays in a hidden field
    }
}

void LoginMed::onDropClick(MouseEvent&)
{
    LoginFrame& screen = frame();
    // The list is filled once per showing, which picks up a name remembered since the last one.
    // The choice handler is attached to the list just made, because fillList returns a new one
    // each time.
    if (!m_listFilled) {
        m_listFilled = true;
        listen(*screen.fillList(shell::UserConfig::NameArray()), LoginEvent::ChangId, &LoginMed::onChosen);
    }
    screen.toggleList();
}

void LoginMed::onPasswordKey(KeyboardEvent& event)
{
    if (event.keyCode() != platform::display::Keyboard::ENTER)
        return;
    signIn();
}

void LoginMed::onChosen(LoginEvent& event)
{
    frame().txt_name->setText(event._obj["names"].toString());
    // A password typed for another name must not be sent with the chosen one.
    frame().txt_password->setText("");
    frame().toggleList();
}

void LoginMed::onRegisterUp(MouseEvent&)
{
    dispatchAction(shell::ActionCollection::GORegister);
}

void LoginMed::onLoginClick(MouseEvent&)
{
    signIn();
}

void LoginMed::signIn()
{
    // The name is kept apart from the field, which can be edited before the reply comes. The
    // account remembered is then the one that was sent.
    m_sentName = frame().txt_name->text();
    LoginIn login {m_sentName, frame().txt_password->text(), shell::GameConfig::versionTeam};
    // Emptied only after the password has been copied into the request. The name stays, so after a
    // refusal only the password has to be typed again.
    frame().txt_password->setText("");
    requestLoginIn(
        m_context.gateway, login, callbacks().wrap([this](LoginInResult result) { onLoginReply(result); }));
}

Value LoginMed::remember(const Value& list, const std::string& name)
{
    // The match is exact and case counts: with "anna12" stored, "anna12" changes nothing and
    // "Anna12" is appended. Entries whose "names" is not a string are passed over.
    for (const auto& entry : list.elements()) {
        if (entry["names"].isString() && entry["names"].toString() == name)
            return list;
    }
    Value entry = Value::object();
    entry.set("names", name);
    list.push(entry);
    return list;
}

void LoginMed::onLoginReply(LoginInResult result)
{
    using shell::Step;
    switch (result) {
    case LoginInResult::ClubExists: {
        // Remembered before the navigation starts. The other results leave the stored names as
        // they are.
        shell::UserConfig::setNameArray(remember(shell::UserConfig::NameArray(), m_sentName));
        auto steps = signInHandOff(m_context.gateway);
        // The hand-off steps come first and the loading module is disposed of as the last step of
        // the sequence.
        steps.push_back(Step::dispose("loadFacade"));
        return m_context.navigator.go(std::move(steps));
    }
    case LoginInResult::NoClub:
        return m_context.navigator.go({Step::dispose("loadFacade"), Step::startup("creatTeamFacade")});
    case LoginInResult::Refused:
        return ui::AlertManager::showAlertMessage("用户不存在或密码错误");
    case LoginInResult::Incomplete:
        return ui::AlertManager::showAlertMessage("登录失败，请点击确定重新登录。");
    }
}

} // namespace account
