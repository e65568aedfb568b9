#include "modules/account/LoginMed.h"

#include "modules/account/SignInHandOff.h"
#include "modules/account/requests.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/records/UserConfig.h"
#include "shell/root/Application.h"
#include "ui/boxes/AlertManager.h"

namespace account {

using platform::Value;
using platform::display::MouseEvent;

LoginMed::LoginMed(std::shared_ptr<LoginFrame> frame)
    : Mediator(std::string(kName), frame)
    , m_frame(std::move(frame))
{
    addInterest(shell::ActionCollection::GOLOGIN);
    m_frame->addEventListener(platform::Event::ADDED_TO_STAGE, this, &LoginMed::onAddedToStage);
}

LoginMed::~LoginMed()
{
    *m_alive = false;
    m_frame->removeEventListener(platform::Event::ADDED_TO_STAGE, this, &LoginMed::onAddedToStage);
}

void LoginMed::handleAction(shell::Action& action)
{
    if (action.type() != shell::ActionCollection::GOLOGIN)
        return;
    auto* app = shell::Application::interese();
    app->popupManager().removeAllPopUp();
    app->mainFrame()->addChild(m_frame);
}

void LoginMed::onAddedToStage(platform::Event&)
{
    if (!m_frame->built()) {
        m_frame->build();
        m_frame->btn_login->addEventListener(MouseEvent::CLICK, this, &LoginMed::onLoginClick);
        m_frame->btn_register->addEventListener(MouseEvent::MOUSE_UP, this, &LoginMed::onRegisterUp);
        m_frame->btn_changeId->addEventListener(MouseEvent::CLICK, this, &LoginMed::onDropClick);
    }
    m_frame->list->setVisible(false);
    m_frame->txt_name->setText("");
    m_frame->txt_password->setText("");
    m_frame->fillList(shell::UserConfig::NameArray())
        ->addEventListener(LoginEvent::ChangId, this, &LoginMed::onChosen);
}

void LoginMed::onRemove()
{
    if (auto* parent = m_frame->parent())
        parent->removeChild(m_frame.get());
    if (m_frame->built())
        m_frame->txt_password->setText(""); // nothing secret stays in a hidden field
}

void LoginMed::onDropClick(MouseEvent&)
{
    m_frame->toggleList();
}

void LoginMed::onChosen(LoginEvent& event)
{
    m_frame->txt_name->setText(event._obj["names"].toString());
    m_frame->txt_password->setText("");
    m_frame->toggleList();
}

void LoginMed::onRegisterUp(MouseEvent&)
{
    dispatchAction(shell::ActionCollection::GORegister);
}

void LoginMed::onLoginClick(MouseEvent&)
{
    m_sentName = m_frame->txt_name->text();
    const std::string password = m_frame->txt_password->text();
    m_frame->txt_password->setText("");
    std::weak_ptr<bool> alive = m_alive;
    requestLoginIn(m_sentName, password, [this, alive](int result) {
        if (alive.lock())
            onLoginReply(result);
    });
}

Value LoginMed::remember(const Value& list, const std::string& name)
{
    for (const auto& entry : list.elements()) {
        if (entry["names"].isString() && entry["names"].toString() == name)
            return list;
    }
    Value entry = Value::object();
    entry.set("names", name);
    list.push(entry);
    return list;
}

void LoginMed::onLoginReply(int result)
{
    if (result == 1) {
        const std::string name = m_sentName;
        runSignInHandOff();
        shell::FacadeCollection::loadFacade().dispose(); // may remove this mediator; touch only locals after
        shell::UserConfig::setNameArray(remember(shell::UserConfig::NameArray(), name));
    } else if (result == 2) {
        shell::FacadeCollection::loadFacade().dispose();
        shell::FacadeCollection::creatTeamFacade().startup();
    } else {
        ui::AlertManager::showAlertMessage("用户不存在或密码错误");
    }
}

} // namespace account
