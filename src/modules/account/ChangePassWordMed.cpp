#include "modules/account/ChangePassWordMed.h"

#include "modules/account/RegisterMed.h"
#include "platform/display/FocusEvent.h"
#include "shell/framework/ActionCollection.h"
#include "shell/root/Application.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/ScreenParts.h"

namespace account {

using namespace platform::display;

ChangePassWoradFrame::ChangePassWoradFrame()
{
    setName("ChangePassWoradFrame");
}

void ChangePassWoradFrame::build()
{
    if (m_built)
        return;
    m_built = true;
    ui::addPicture(*this, "PassWordBG");
    std::shared_ptr<TextField>* fields[] = {&txt_name, &txt_password, &txt_repassword};
    const char* labels[] = {"账号", "新密码", "确认密码"};
    for (int i = 0; i < 3; ++i) {
        const double y = 230 + i * 70;
        ui::addLabel(*this, labels[i], 200, y + 6, 22, 0xFFFFFF);
        *fields[i] = ui::DastroComponent::addInputTextField(this,
            {.x = 330, .y = y, .width = 260, .height = 40, .size = 30, .color = 0x2B2B2B, .maxChars = 12});
    }
    txt_password->setDisplayAsPassword(true);
    txt_repassword->setDisplayAsPassword(true);
    hint_password = ui::addLabel(*this, RegisterFrame::kHint, 620, 310, 18, 0xFFFFFF);
    hint_repassword = ui::addLabel(*this, "", 620, 380, 18, 0xFFFFFF);
    btn_back = ui::DastroComponent::createButton(this,
        {.x = 300, .y = 470, .width = 120, .height = 44, .skin = "regeistBack", .label = "返回", .size = 20});
    btn_ok = ui::DastroComponent::createButton(this,
        {.x = 540, .y = 470, .width = 120, .height = 44, .skin = "CreateId", .label = "确定", .size = 20});
}

ChangePassWordMed::ChangePassWordMed(std::shared_ptr<ChangePassWoradFrame> frame)
    : Mediator(std::string(kName), frame)
    , m_frame(std::move(frame))
{
    addInterest(shell::ActionCollection::GOChangePassWord);
    m_frame->addEventListener(platform::Event::ADDED_TO_STAGE, this, &ChangePassWordMed::onAddedToStage);
}

ChangePassWordMed::~ChangePassWordMed()
{
    m_frame->removeEventListener(platform::Event::ADDED_TO_STAGE, this, &ChangePassWordMed::onAddedToStage);
}

void ChangePassWordMed::handleAction(shell::Action& action)
{
    if (action.type() != shell::ActionCollection::GOChangePassWord)
        return;
    auto* app = shell::Application::interese();
    app->mainFrame()->removeChildren();
    app->popupManager().removeAllPopUp();
    app->popupManager().addPopUp(m_frame);
}

void ChangePassWordMed::onAddedToStage(platform::Event&)
{
    if (!m_frame->built()) {
        m_frame->build();
        m_frame->txt_password->addEventListener(
            FocusEvent::FOCUS_OUT, this, &ChangePassWordMed::onPasswordOut);
        m_frame->txt_repassword->addEventListener(
            FocusEvent::FOCUS_OUT, this, &ChangePassWordMed::onRepeatOut);
        m_frame->btn_back->addEventListener(MouseEvent::MOUSE_UP, this, &ChangePassWordMed::onBackUp);
    }
    m_frame->txt_name->setText("");
    clearPasswords();
}

void ChangePassWordMed::onRemove()
{
    if (auto* app = shell::Application::interese())
        app->popupManager().removePopUp(m_frame.get());
    if (m_frame->built())
        clearPasswords();
}

void ChangePassWordMed::clearPasswords()
{
    m_frame->txt_password->setText("");
    m_frame->txt_repassword->setText("");
}

void ChangePassWordMed::onPasswordOut(platform::Event&)
{
    const Verdict verdict = checkPassword(m_frame->txt_password->text());
    RegisterFrame::setHint(*m_frame->hint_password, verdict.hint, verdict.ok ? 0x00FF00 : 0xFF0000);
}

void ChangePassWordMed::onRepeatOut(platform::Event&)
{
    if (const auto verdict = checkRepeat(m_frame->txt_password->text(), m_frame->txt_repassword->text()))
        RegisterFrame::setHint(*m_frame->hint_repassword, verdict->hint, verdict->ok ? 0x00FF00 : 0xFF0000);
}

void ChangePassWordMed::onBackUp(MouseEvent&)
{
    shell::Application::interese()->mainFrame()->removeChildren();
    clearPasswords();
    dispatchAction(shell::ActionCollection::GOLOGIN);
}

} // namespace account
