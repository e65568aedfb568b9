#include "modules/account/RegisterMed.h"

#include "modules/account/requests.h"
#include "platform/core/Utf8Length.h"
#include "platform/display/FocusEvent.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/root/Application.h"

namespace account {

using platform::display::FocusEvent;
using platform::display::MouseEvent;

namespace {

constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kWhite = 0xFFFFFF;

bool lengthFits(std::string_view text)
{
    return platform::utf16Length(text) >= 6 && platform::utf16Length(text) <= 12;
}

void showVerdict(platform::display::TextField& hint, const Verdict& verdict)
{
    RegisterFrame::setHint(hint, verdict.hint, verdict.ok ? kGreen : kRed);
}

} // namespace

Verdict checkAccountName(std::string_view name)
{
    if (!lengthFits(name))
        return {false, "用户名长度必须为6-12位"};
    return {true, "输入正确"};
}

Verdict checkPassword(std::string_view password)
{
    if (!lengthFits(password))
        return {false, "密码长度必须为6-12位"};
    return {true, "输入正确"};
}

std::optional<Verdict> checkRepeat(std::string_view password, std::string_view repeat)
{
    if (password.empty() && repeat.empty())
        return std::nullopt;
    if (password != repeat)
        return Verdict {false, "两次输入密码不一致"};
    return Verdict {true, "输入正确"};
}

RegisterMed::RegisterMed(std::shared_ptr<RegisterFrame> frame)
    : Mediator(std::string(kName), frame)
    , m_frame(std::move(frame))
{
    addInterest(shell::ActionCollection::GORegister);
    m_frame->addEventListener(platform::Event::ADDED_TO_STAGE, this, &RegisterMed::onAddedToStage);
}

RegisterMed::~RegisterMed()
{
    *m_alive = false;
    m_frame->removeEventListener(platform::Event::ADDED_TO_STAGE, this, &RegisterMed::onAddedToStage);
}

void RegisterMed::handleAction(shell::Action& action)
{
    if (action.type() != shell::ActionCollection::GORegister)
        return;
    auto& main = *shell::Application::interese()->mainFrame();
    main.removeChildren();
    main.addChild(m_frame);
}

void RegisterMed::onAddedToStage(platform::Event&)
{
    if (!m_frame->built()) {
        m_frame->build();
        m_frame->txt_name->addEventListener(FocusEvent::FOCUS_OUT, this, &RegisterMed::onNameOut);
        m_frame->txt_password->addEventListener(FocusEvent::FOCUS_OUT, this, &RegisterMed::onPasswordOut);
        m_frame->txt_repassword->addEventListener(FocusEvent::FOCUS_OUT, this, &RegisterMed::onRepeatOut);
        m_frame->btn_register->addEventListener(MouseEvent::MOUSE_UP, this, &RegisterMed::onRegisterUp);
        m_frame->btn_back->addEventListener(MouseEvent::MOUSE_UP, this, &RegisterMed::onBackUp);
    }
    m_frame->txt_name->setText("");
    clearPasswords();
    RegisterFrame::setHint(*m_frame->hint_name, RegisterFrame::kHint, kWhite);
    RegisterFrame::setHint(*m_frame->hint_password, RegisterFrame::kHint, kWhite);
    RegisterFrame::setHint(*m_frame->hint_repassword, "", kWhite);
}

void RegisterMed::onRemove()
{
    if (auto* parent = m_frame->parent())
        parent->removeChild(m_frame.get());
    if (m_frame->built())
        clearPasswords();
}

void RegisterMed::clearPasswords()
{
    m_frame->txt_password->setText("");
    m_frame->txt_repassword->setText("");
}

bool RegisterMed::showNameCheck()
{
    const Verdict verdict = checkAccountName(m_frame->txt_name->text());
    showVerdict(*m_frame->hint_name, verdict);
    return verdict.ok;
}

bool RegisterMed::showPasswordCheck()
{
    const Verdict verdict = checkPassword(m_frame->txt_password->text());
    showVerdict(*m_frame->hint_password, verdict);
    return verdict.ok;
}

bool RegisterMed::showRepeatCheck()
{
    const auto verdict = checkRepeat(m_frame->txt_password->text(), m_frame->txt_repassword->text());
    if (!verdict)
        return false;
    showVerdict(*m_frame->hint_repassword, *verdict);
    return verdict->ok;
}

void RegisterMed::onNameOut(platform::Event&)
{
    showNameCheck();
}
void RegisterMed::onPasswordOut(platform::Event&)
{
    showPasswordCheck();
}
void RegisterMed::onRepeatOut(platform::Event&)
{
    showRepeatCheck();
}

void RegisterMed::onRegisterUp(MouseEvent&)
{
    // The fields as they stand now, not as they were when each lost the focus.
    const bool nameOk = showNameCheck();
    const bool passwordOk = showPasswordCheck();
    const bool repeatOk = showRepeatCheck();
    if (!nameOk || !passwordOk || !repeatOk)
        return;
    const std::string password = m_frame->txt_password->text();
    const std::string repeat = m_frame->txt_repassword->text();
    clearPasswords();
    std::weak_ptr<bool> alive = m_alive;
    requestRegister(m_frame->txt_name->text(), password, repeat, [this, alive](int result) {
        if (alive.lock())
            onReply(result);
    });
}

void RegisterMed::onReply(int result)
{
    if (result == 1) {
        shell::Application::interese()->popupManager().removeAllPopUp();
        shell::FacadeCollection::loadFacade().dispose();
        shell::FacadeCollection::creatTeamFacade().startup();
    } else if (result == 2) {
        RegisterFrame::setHint(*m_frame->hint_name, "用户名重复", kRed);
    } else if (result == 3) {
        RegisterFrame::setHint(*m_frame->hint_name, "用户名不合法", kRed);
    }
}

void RegisterMed::onBackUp(MouseEvent&)
{
    shell::Application::interese()->mainFrame()->removeChildren();
    dispatchAction(shell::ActionCollection::GOLOGIN);
}

} // namespace account
