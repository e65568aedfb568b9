/*
 * Shows the password form as a popup and checks what was typed when a password field loses focus.
 * A GOChangePassWord action makes the mediator clear the main frame and put its own frame up;
 * reaching the stage then builds the fields, connects the listeners and empties the inputs. The
 * fields don't exist before that first build, so code that touches them has to run after it. Going
 * back, or removing the mediator, empties both passwords again.
 */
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

void ChangePassWoradFrame::onBuild()
{
    ui::addPicture(*this, "PassWordBG");
    // The loop fills the members through these pointers, so fields and labels must stay in the
    // same order.
    std::shared_ptr<TextField>* fields[] = {&txt_name, &txt_password, &txt_repassword};
    const char* labels[] = {"账号", "新密码", "确认密码"};
    for (int i = 0; i < 3; ++i) {
        // Rows fall at 230, 300 and 370; the two hints below sit 10 px under the tops of the
        // second and third, at 310 and 380.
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
    : MediatorOf(std::string(kName), std::move(frame))
{
    addInterest(shell::ActionCollection::GOChangePassWord);
}

void ChangePassWordMed::onRegister()
{
    listen(frame(), platform::Event::ADDED_TO_STAGE, &ChangePassWordMed::onAddedToStage);
}

void ChangePassWordMed::handleAction(shell::Action& action)
{
    if (action.type() != shell::ActionCollection::GOChangePassWord)
        return;
    auto* app = shell::Application::interese();
    app->mainFrame()->removeChildren();
    // Clearing comes before addPopUp, or it would take this frame down too.
    app->popupManager().removeAllPopUp();
    app->popupManager().addPopUp(framePtr());
}

void ChangePassWordMed::onAddedToStage(platform::Event&)
{
    frame().build();
    listen(*frame().txt_password, FocusEvent::FOCUS_OUT, &ChangePassWordMed::onPasswordOut);
    listen(*frame().txt_repassword, FocusEvent::FOCUS_OUT, &ChangePassWordMed::onRepeatOut);
    listen(*frame().btn_back, MouseEvent::MOUSE_UP, &ChangePassWordMed::onBackUp);
    frame().txt_name->setText("");
    clearPasswords();
}

void ChangePassWordMed::onRemove()
{
    if (auto* app = shell::Application::interese())
        app->popupManager().removePopUp(&frame());
    // A mediator removed before its screen was ever built has null field pointers.
    if (frame().built())
        clearPasswords();
}

void ChangePassWordMed::clearPasswords()
{
    frame().txt_password->setText("");
    frame().txt_repassword->setText("");
}

void ChangePassWordMed::onPasswordOut(platform::Event&)
{
    const Verdict verdict = checkPassword(frame().txt_password->text());
    RegisterFrame::setHint(*frame().hint_password, verdict.hint, verdict.ok ? 0x00FF00 : 0xFF0000);
}

void ChangePassWordMed::onRepeatOut(platform::Event&)
{
    // Without a verdict the hint keeps its last text and colour.
    if (const auto verdict = checkRepeat(frame().txt_password->text(), frame().txt_repassword->text()))
        RegisterFrame::setHint(*frame().hint_repassword, verdict->hint, verdict->ok ? 0x00FF00 : 0xFF0000);
}

void ChangePassWordMed::onBackUp(MouseEvent&)
{
    shell::Application::interese()->mainFrame()->removeChildren();
    // The name stays in its field here; onAddedToStage empties it at the next showing.
    clearPasswords();
    dispatchAction(shell::ActionCollection::GOLOGIN);
}

} // namespace account
