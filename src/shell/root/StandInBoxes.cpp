/*
 * Draws the plain busy panel and message box from rounded rectangles and centred text, and shows
 * them through the application's popup manager. Each object keeps one sprite and shows it again:
 * the busy panel is made at the first showLoading, the message box in its constructor. A press on
 * the button runs the handler from the latest show and leaves the box up, so taking it down falls
 * to that handler.
 */
#include "shell/root/StandInBoxes.h"

#include "platform/display/MouseEvent.h"
#include "shell/language/LanguageRunner.h"
#include "shell/records/UserConfig.h"
#include "shell/root/Application.h"

namespace shell {

using platform::display::AutoSize;
using platform::display::Sprite;
using platform::display::TextAlign;
using platform::display::TextField;
using platform::display::TextFormat;

namespace {

// Text wraps at the given width. The field ignores the mouse, so a click on a button's caption
// goes to the button under it.
std::shared_ptr<TextField> label(const std::string& text, double size, uint32_t color, double width)
{
    auto field = std::make_shared<TextField>();
    TextFormat format;
    format.font = UserConfig::FontName.empty() ? std::string("Microsoft JhengHei") : UserConfig::FontName;
    format.size = size;
    format.color = color;
    format.align = TextAlign::Center;
    field->setDefaultTextFormat(format);
    field->setWordWrap(true);
    field->setMultiline(true);
    field->setWidth(width);
    field->setAutoSize(AutoSize::Center);
    field->setSelectable(false);
    field->setMouseEnabled(false);
    field->setText(text);
    return field;
}

void panel(Sprite& sprite, double width, double height)
{
    auto& g = sprite.graphics();
    g.clear();
    g.lineStyle(2, 0x6B7F99);
    g.beginFill(0xF4F1E8, 0.97);
    g.drawRoundRect(0, 0, width, height, 16, 16);
    g.endFill();
}

} // namespace

std::shared_ptr<Sprite> makeLoadingPicture()
{
    auto loading = std::make_shared<Sprite>();
    loading->setName("loadingIndicator");
    panel(*loading, 180, 56);
    auto text = label("加载中…", 18, 0x34465E, 180);
    text->setY(15);
    loading->addChild(text);
    return loading;
}

void StandInBusyIndicator::showLoading()
{
    if (!m_panel)
        m_panel = makeLoadingPicture();
    auto& popups = Application::interese()->popupManager();
    // A panel already on the popup layer is left alone, so repeated calls add it once.
    if (m_panel->parent() != popups.popUpLayer().get())
        popups.addPopUp(m_panel, {.modal = true, .removeOthers = false});
}

void StandInBusyIndicator::closeLoading()
{
    // Before the first showLoading there is no panel to remove; afterwards it is kept for the next
    // call.
    if (m_panel)
        Application::interese()->popupManager().removePopUp(m_panel.get());
}

StandInMessageBox::StandInMessageBox()
    : m_box(std::make_shared<Sprite>())
    , m_button(std::make_shared<Sprite>())
{
    m_box->setName("messageAlert");
    panel(*m_box, 400, 200);
    m_message = label("", 18, 0x2B2B2B, 360);
    m_message->setName("txt_message");
    m_message->setX(20);
    m_message->setY(40);
    m_box->addChild(m_message);

    m_button->setName("btn_ok");
    m_button->setButtonMode(true);
    m_button->graphics().beginFill(0x4F7CAC);
    m_button->graphics().drawRoundRect(0, 0, 120, 40, 12, 12);
    m_button->graphics().endFill();
    auto caption = label(LanguageRunner::getLanguageText("QUE_DING"), 18, 0xFFFFFF, 120);
    caption->setY(9);
    m_button->addChild(caption);
    // Centres the button: (400 - 120) / 2 = 140. Its lower edge is at 140 + 40 = 180, 20 above the
    // box's.
    m_button->setX(140);
    m_button->setY(140);
    m_button->addEventListener(platform::display::MouseEvent::CLICK, this, &StandInMessageBox::onPress);
    m_box->addChild(m_button);
}

void StandInMessageBox::show(const std::string& message, std::function<void()> onOk)
{
    m_message->setText(message.empty() ? std::string(" ") : message); // plain text, never HTML
    // One box serves every caller, so a second show replaces both the text and the handler of the
    // first.
    m_onOk = std::move(onOk);
    Application::interese()->popupManager().addPopUp(m_box);
}

void StandInMessageBox::onPress(platform::Event&)
{
    // Calling m_onOk directly would let a nested show overwrite the function while it is still
    // running.
    if (m_onOk) {
        auto onOk = m_onOk; // the handler may show the box again with a new one
        onOk();
    }
}

} // namespace shell
