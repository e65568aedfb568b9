/*
 * Opens the pop-up boxes, the animations and the busy indicator, and closes boxes and indicator
 * again. The box openers share one path: make the box, fill in its texts, wire its buttons, then
 * hand it to the pop-up manager. A box holds its own click tokens, while boxes() keeps what must
 * outlast one call, such as the single indicator. GatewayErrorBox goes its own way: it reuses one
 * box and leaves the closing to the call it is given.
 */
#include "ui/boxes/AlertManager.h"

#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/formats/XmlDocument.h"
#include "shell/framework/ModuleServices.h"
#include "shell/language/LanguageRunner.h"
#include "shell/records/GameConfig.h"
#include "shell/root/Application.h"
#include "shell/root/Tovalo.h"
#include "ui/boxes/AlertSWF.h"
#include "ui/boxes/BusyIndicator.h"

#include <charconv>
#include <vector>

namespace ui {
namespace {

using platform::display::MouseEvent;

shell::PopupManager& popups()
{
    return shell::Application::interese()->popupManager();
}

std::string text(std::string_view key)
{
    return shell::LanguageRunner::getLanguageText(key);
}

struct Boxes {
    std::shared_ptr<platform::display::Sprite> loading;
    std::weak_ptr<YesNoAndCancelAlert> yesNo;
    // The box closed by the last press, kept until the next one: the
    // pointer's release still reads its button after the click handler.
    std::shared_ptr<Alert> lastClosed;
};

Boxes& boxes()
{
    static Boxes b;
    return b;
}

// A press runs its button's callback, then drops the box's click listeners
// and takes the box away. The tokens live in the box, never in a listener.
void wire(const std::shared_ptr<Alert>& box,
    std::initializer_list<std::pair<std::shared_ptr<Button>, AlertManager::Callback>> buttons)
{
    // A strong reference inside a listener would let the box keep itself alive through its own
    // buttons.
    std::weak_ptr<Alert> weakBox = box;
    for (const auto& [button, callback] : buttons) {
        // The callback is copied into the listener, since the list's elements are gone once wire
        // returns.
        box->clickTokens.push_back(
            button->addEventListener(MouseEvent::CLICK, [weakBox, callback = callback](platform::Event&) {
                const auto run = callback; // The listener goes below; its copy stays.
                if (run)
                    run();
                // The callback may have opened another box or taken this one away, so the box is
                // looked up now and removed by its address, not as the topmost. Clearing the
                // tokens drops the running listener, so from there on the code uses the local
                // pointer and no captures.
                if (auto shown = weakBox.lock()) {
                    boxes().lastClosed = shown;
                    shown->clickTokens.clear();
                    popups().removePopUp(shown.get());
                }
            }));
    }
}

// Reads a child's text as a whole number and falls back to 0. from_chars skips no blanks and stops
// at the first character that is no digit: "12px" gives 12, " 12" gives 0, and so do an empty text
// and a number too big for int.
int number(const platform::XmlElement& element, std::string_view child)
{
    const std::string text = element.child(child).text();
    int value = 0;
    const auto* begin = text.data();
    std::from_chars(begin, begin + text.size(), value);
    return value;
}

class ToolkitBusyIndicator : public shell::BusyIndicator {
public:
    void showLoading() override { AlertManager::showLoading(); }
    void closeLoading() override { AlertManager::closeLoading(); }
};

} // namespace

void AlertManager::fillMessageAlert(messageAlert& box, std::string_view message, std::string_view title)
{
    box.setMessage(message);
    if (title.empty())
        box.setTitle(text("jing_gao"));
    else if (title == "2")
        box.setTitle(text("ti_shi"));
    else
        box.setTitle(title);
}

void AlertManager::showAlertMessage(std::string_view message, std::string_view title, Callback onOk)
{
    auto box = std::make_shared<messageAlert>();
    fillMessageAlert(*box, message, title);
    wire(box, {{box->btn_ok, std::move(onOk)}});
    popups().addPopUp(box, {.modal = true, .removeOthers = false});
}

void AlertManager::showCancelAndConfimAlert(std::string_view message, std::string_view title, Callback onOk,
    Callback onCancel, std::optional<std::string> okLabel, std::optional<std::string> cancelLabel)
{
    openCancelAndConfimAlert(
        message, title, std::move(onOk), std::move(onCancel), std::move(okLabel), std::move(cancelLabel));
}

std::shared_ptr<ConfimAndCancelAlert> AlertManager::openCancelAndConfimAlert(std::string_view message,
    std::string_view title, Callback onOk, Callback onCancel, std::optional<std::string> okLabel,
    std::optional<std::string> cancelLabel)
{
    auto box = std::make_shared<ConfimAndCancelAlert>(std::move(okLabel), std::move(cancelLabel));
    box->setMessage(message);
    box->setTitle(title.empty() ? text("ti_shi") : std::string(title));
    wire(box, {{box->btn_ok, std::move(onOk)}, {box->btn_cancel, std::move(onCancel)}});
    popups().addPopUp(box, {.modal = true, .removeOthers = false});
    return box;
}

void AlertManager::showYesNoAndCancelAlert(
    std::string_view message, std::string_view title, Callback onYes, Callback onNo, Callback onClose)
{
    auto box = std::make_shared<YesNoAndCancelAlert>();
    // A weak reference, so this record does not keep the box alive; a newer three-way box replaces
    // it.
    boxes().yesNo = box;
    box->setMessage(message);
    box->setTitle(title);
    wire(box,
        {{box->btn_ok, std::move(onYes)}, {box->btn_cancel, std::move(onNo)},
            {box->btn_guanbi, std::move(onClose)}});
    // The boxes this takes away close without running their callbacks.
    popups().addPopUp(box, {.modal = true, .removeOthers = true});
}

void AlertManager::showGifAlert(std::string_view name)
{
    const auto& list = shell::GameConfig::swfXml;
    if (!list.isXml()) {
        platform::log::info("AlertManager", "animation ", name, " asked for before AlertSwf.xml arrived");
        return;
    }
    auto doc = platform::XmlDocument::parse(list.xmlText(), "AlertSwf.xml");
    if (!doc) {
        platform::log::info("AlertManager", "AlertSwf.xml unreadable: ", doc.error());
        return;
    }
    const auto entry = doc->root().child(name);
    // A name the list lacks and an entry without src both end up as an empty path.
    const std::string src = entry ? entry.child("src").text() : std::string();
    if (src.empty()) {
        // Nothing to load: the bare resource folder is no clip.
        platform::log::info("AlertManager", "animation ", name, " is not in AlertSwf.xml");
        return;
    }
    auto popUp = std::make_shared<AlertSWF>();
    popUp->SetSrc(shell::GameConfig::resourcePath + src, number(entry, "frame"), number(entry, "width"),
        number(entry, "height"), std::string(name));
}

const std::shared_ptr<platform::display::Sprite>& AlertManager::loadingIndicator()
{
    auto& loading = boxes().loading;
    if (!loading)
        loading = std::make_shared<PicLoading>();
    return loading;
}

void AlertManager::showLoading(int kind)
{
    if (kind != 1)
        return;
    const auto& indicator = loadingIndicator();
    // The parent tells whether the indicator is on show, since a three-way box can remove it
    // without closeLoading.
    if (indicator->parent() == popups().popUpLayer().get())
        return;
    popups().addPopUp(indicator, {.modal = true, .removeOthers = false});
}

void AlertManager::closeLoading(int kind)
{
    // Asks the slot directly, as loadingIndicator() would make an indicator just to have it
    // removed.
    if (kind != 1 || !boxes().loading)
        return;
    popups().removePopUp(boxes().loading.get());
}

std::shared_ptr<YesNoAndCancelAlert> AlertManager::currentYesNoAlert()
{
    return boxes().yesNo.lock();
}

void GatewayErrorBox::show(const std::string& message, std::function<void()> onOk)
{
    if (!m_box)
        m_box = std::make_shared<messageAlert>();
    m_box->setMessage(message);
    // Set directly, because fillMessageAlert would replace an empty title with the warning text.
    m_box->setTitle("");
    // One press runs the newest call once.
    m_press = m_box->btn_ok->addEventListener(MouseEvent::CLICK, [this, onOk](platform::Event&) {
        // Holds the box while the call runs, which may take it off the stage. When a call is
        // given, closing the box is that call's task.
        auto keep = m_box;
        if (onOk)
            onOk();
        else
            popups().removePopUp(keep.get());
    });
    popups().addPopUp(m_box);
}

void AlertManager::install()
{
    // Static, because the shell is given bare addresses and these objects must still exist after
    // this function returns.
    static ToolkitBusyIndicator indicator;
    static GatewayErrorBox errorBox;
    shell::Application::setBusyIndicator(&indicator);
    shell::Tovalo::setErrorBox(&errorBox);
}

} // namespace ui
