/*
 * Runs the registration screen: it checks the three fields, sends the request and acts on the
 * answer. The check functions are pure and return a verdict; the show...Check methods apply them
 * to the fields as they stand, paint the hint and report whether the field passed. Losing the
 * focus runs one check for its mark alone, while submit runs them all and sends only if each
 * passes. onReply then moves on to the club creation, marks the name or shows a box.
 */
#include "modules/account/RegisterMed.h"

#include "platform/core/Utf8Length.h"
#include "platform/display/FocusEvent.h"
#include "platform/display/KeyboardEvent.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/framework/Navigator.h"
#include "shell/root/Application.h"
#include "ui/boxes/AlertManager.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/ModuleContext.h"

namespace account {

using platform::display::FocusEvent;
using platform::display::KeyboardEvent;
using platform::display::MouseEvent;

namespace {

constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kWhite = 0xFFFFFF;

// Counts UTF-16 units, not bytes: two Chinese characters take six bytes in UTF-8 but count as 2,
// and so are too short.
bool lengthFits(std::string_view text)
{
    return platform::utf16Length(text) >= 6 && platform::utf16Length(text) <= 12;
}

// The account-name rule the hint states: ASCII letters and digits only.
bool lettersAndDigits(std::string_view text)
{
    // Testing byte by byte is enough, since no byte of a multi-byte UTF-8 character falls in these
    // ranges. An empty text would pass, but the length check has already refused it.
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            return false;
    return true;
}

void showVerdict(platform::display::TextField& hint, const Verdict& verdict)
{
    RegisterFrame::setHint(hint, verdict.hint, verdict.ok ? kGreen : kRed);
}

} // namespace

// The length is judged first, so "ab_" gets the length message, while "abc_12", six long, gets the
// hint about letters and digits.
Verdict checkAccountName(std::string_view name)
{
    if (!lengthFits(name))
        return {false, "用户名长度必须为6-12位"};
    if (!lettersAndDigits(name))
        return {false, std::string(RegisterFrame::kHint)};
    return {true, "输入正确"};
}

// Unlike the account name, a password is held to its length alone: "abc 12" passes.
Verdict checkPassword(std::string_view password)
{
    if (!lengthFits(password))
        return {false, "密码长度必须为6-12位"};
    return {true, "输入正确"};
}

// This compares and does not judge the length: "abc" with "abc" is a match here, and checkPassword
// is what refuses it. No verdict is given when both are empty, so untouched fields are not marked
// as correct.
std::optional<Verdict> checkRepeat(std::string_view password, std::string_view repeat)
{
    if (password.empty() && repeat.empty())
        return std::nullopt;
    if (password != repeat)
        return Verdict {false, "两次输入密码不一致"};
    return Verdict {true, "输入正确"};
}

RegisterMed::RegisterMed(ui::ModuleContext& context, std::shared_ptr<RegisterFrame> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
{
    addInterest(shell::ActionCollection::GORegister);
}

void RegisterMed::onRegister()
{
    listen(frame(), platform::Event::ADDED_TO_STAGE, &RegisterMed::onAddedToStage);
}

void RegisterMed::handleAction(shell::Action& action)
{
    if (action.type() != shell::ActionCollection::GORegister)
        return;
    auto& main = *shell::Application::interese()->mainFrame();
    // Everything in the main frame goes, the sign-in screen included, before this one is put in.
    main.removeChildren();
    main.addChild(framePtr());
}

void RegisterMed::onAddedToStage(platform::Event&)
{
    RegisterFrame& screen = frame();
    // The fields and hints used below exist only after the build.
    screen.build();
    listen(*screen.txt_name, FocusEvent::FOCUS_OUT, &RegisterMed::onNameOut);
    listen(*screen.txt_password, FocusEvent::FOCUS_OUT, &RegisterMed::onPasswordOut);
    listen(*screen.txt_repassword, FocusEvent::FOCUS_OUT, &RegisterMed::onRepeatOut);
    listen(*screen.btn_register, MouseEvent::MOUSE_UP, &RegisterMed::onRegisterUp);
    listen(*screen.btn_back, MouseEvent::MOUSE_UP, &RegisterMed::onBackUp);
    listen(*screen.txt_repassword, KeyboardEvent::KEY_DOWN, &RegisterMed::onRepeatKey);
    screen.txt_name->setText("");
    clearPasswords();
    RegisterFrame::setHint(*screen.hint_name, RegisterFrame::kHint, kWhite);
}

void RegisterMed::onRemove()
{
    RegisterFrame& screen = frame();
    if (auto* parent = screen.parent())
        parent->removeChild(&screen);
    // The fields of a screen that was never shown do not exist, and clearing them would go through
    // empty pointers.
    if (screen.built())
        clearPasswords();
}

void RegisterMed::clearPasswords()
{
    // Emptied fields carry no mark: their hints go back to the rule.
    frame().txt_password->setText("");
    frame().txt_repassword->setText("");
    RegisterFrame::setHint(*frame().hint_password, RegisterFrame::kHint, kWhite);
    // The repeat has no rule of its own to state, so its resting hint is blank.
    RegisterFrame::setHint(*frame().hint_repassword, "", kWhite);
}

bool RegisterMed::showNameCheck()
{
    const Verdict verdict = checkAccountName(frame().txt_name->text());
    showVerdict(*frame().hint_name, verdict);
    return verdict.ok;
}

bool RegisterMed::showPasswordCheck()
{
    const Verdict verdict = checkPassword(frame().txt_password->text());
    showVerdict(*frame().hint_password, verdict);
    return verdict.ok;
}

bool RegisterMed::showRepeatCheck()
{
    const auto verdict = checkRepeat(frame().txt_password->text(), frame().txt_repassword->text());
    if (!verdict) {
        // Nothing typed in either: no verdict, and no mark left from before.
        RegisterFrame::setHint(*frame().hint_repassword, "", kWhite);
        // Counts as not passed, so submit stops on two empty passwords although no mark is shown
        // for the repeat.
        return false;
    }
    showVerdict(*frame().hint_repassword, *verdict);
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

void RegisterMed::onRepeatKey(KeyboardEvent& event)
{
    if (event.keyCode() == platform::display::Keyboard::ENTER)
        submit();
}

void RegisterMed::onRegisterUp(MouseEvent&)
{
    submit();
}

void RegisterMed::submit()
{
    // The fields as they stand now, not as they were when each lost the focus.
    const bool nameOk = showNameCheck();
    const bool passwordOk = showPasswordCheck();
    const bool repeatOk = showRepeatCheck();
    // Each check has run by now and painted its own hint. Joining the calls with && would stop at
    // the first failure and leave the later marks out of date.
    if (!nameOk || !passwordOk || !repeatOk)
        return;
    // One registration in flight: a second tap sends nothing, and the
    // button is off until the answer.
    auto button = frame().btn_register;
    if (m_context.spend.busy(button.get()))
        return;
    // Copied before clearPasswords empties the fields; the other way round, empty passwords would
    // be sent. The name stays in its field, so a refusal of it can be shown beside it.
    const Registration registration {
        frame().txt_name->text(), frame().txt_password->text(), frame().txt_repassword->text()};
    clearPasswords();
    requestRegister(m_context.spend, button.get(), registration,
        callbacks().wrap([this](RegisterResult result) { onReply(result); }),
        [weak = std::weak_ptr<ui::Button>(button)](bool busy) {
            // The button is held weakly, so the callback neither keeps it alive nor touches it
            // once it is gone. Busy turns it off, and the end of the request turns it on again.
            if (auto shown = weak.lock())
                shown->setEnable(!busy);
        });
}

// The two name results mark the name field and leave the screen open for another try, for which
// the passwords must be typed again. Refused changes nothing on this screen.
void RegisterMed::onReply(RegisterResult result)
{
    using shell::Step;
    switch (result) {
    case RegisterResult::Registered:
        // Open boxes are removed before the navigation to the club creation begins.
        shell::Application::interese()->popupManager().removeAllPopUp();
        return m_context.navigator.go({Step::dispose("loadFacade"), Step::startup("creatTeamFacade")});
    case RegisterResult::NameTaken:
        return RegisterFrame::setHint(*frame().hint_name, "用户名重复", kRed);
    case RegisterResult::NameNotAcceptable:
        return RegisterFrame::setHint(*frame().hint_name, "用户名不合法", kRed);
    case RegisterResult::Refused:
        return;
    case RegisterResult::Incomplete:
        return ui::AlertManager::showAlertMessage("登录失败，请点击确定重新登录。");
    }
}

void RegisterMed::onBackUp(MouseEvent&)
{
    // Emptied here because LoginMed only adds its frame on GOLOGIN and does not clear the main
    // frame; this screen would otherwise stay beneath it.
    shell::Application::interese()->mainFrame()->removeChildren();
    dispatchAction(shell::ActionCollection::GOLOGIN);
}

} // namespace account
