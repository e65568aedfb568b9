/*
 * Builds the pop-up boxes and paints their surface, either from a loaded picture or as a drawn
 * frame. The base constructor makes the two text fields; a derived constructor then adds its
 * buttons and, for messageAlert, a scroll area, whose presence decides whether setMessage scrolls
 * a long text or shrinks it. m_buttonPlaces records the buttons, so that drawFrame can paint beds
 * for those without a skin when it runs again.
 */
#include "ui/boxes/Alert.h"

#include "platform/core/Event.h"
#include "shell/language/LanguageRunner.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/GDI.h"

#include <algorithm>

namespace ui {
namespace {

using platform::display::TextField;

std::string text(std::string_view key)
{
    return shell::LanguageRunner::getLanguageText(key);
}

constexpr double kButtonY = 220;
constexpr int kButtonWidth = 166;
constexpr int kButtonHeight = 53;
// The plain frame: a pale body (the text is dark), a slate rim and a
// darker band behind the title.
constexpr uint32_t kFrameBody = 0xF3EFE4;
constexpr uint32_t kFrameBand = 0xD9DEE8;
constexpr uint32_t kFrameRim = 0x5A6B86;
constexpr uint32_t kButtonBed = 0xB8C3D6;
constexpr double kBandHeight = 46;
// A message of a box without a scroll area ends above the buttons.
constexpr double kMessageBottom = kButtonY - 6;
// The title keeps this far from the box's sides.
constexpr double kTitleMargin = 24;

constexpr double kTitleSize = 25;
constexpr double kMessageSize = 30;

// Changes the size in both places that hold it: the default format, for text set later, and the
// text already there. The second format carries a size alone, so the text's other attributes stay.
void setTextSize(TextField& field, double size)
{
    platform::display::TextFormat sized;
    sized.size = size;
    auto format = field.defaultTextFormat();
    format.size = size;
    field.setDefaultTextFormat(format);
    field.setTextFormat(sized);
}

// Sets FIELD's text at SIZE, then a point smaller at a time until FITS
// says it fits (a box shown again starts from the full size).
template <typename Fits> void fitText(TextField& field, double size, Fits fits)
{
    setTextSize(field, size);
    // FITS reads the field's live measurements, so each new size must be in the field before the
    // next test. From 30 the sizes go 29, 28 and on to 14, where the loop ends even if the text
    // still does not fit.
    while (!fits() && size > Alert::kSmallestText) {
        size = std::max(Alert::kSmallestText, size - 1);
        setTextSize(field, size);
    }
}

} // namespace

Alert::Alert(std::string_view qualifiedName)
    : Canvas(qualifiedName)
{
    txt_title = DastroComponent::addTextField(this,
        {.x = 230,
            .y = 10,
            .width = 129,
            .size = kTitleSize,
            .color = kTextColor,
            .autoSize = AutoSize::Center});
    txt_title->setName("txt_title");
    txt_message = DastroComponent::addMultiLineTextField(this,
        {.x = 37,
            .y = 110,
            .width = 488,
            .height = 161,
            .size = kMessageSize,
            .color = kTextColor,
            .align = Align::Center,
            .type = FieldType::Dynamic});
    txt_message->setName("txt_message");
    txt_message->setSelectable(false);
    drawFrame();
    // The listener captures this, so its token is a member and goes with the box.
    m_onShow = addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) { drawFrame(); });
}

void Alert::drawFrame()
{
    auto& g = graphics();
    g.clear();
    if (const auto picture = Toolkit::picture("alert_prompt")) {
        GDI::drawBitmap(g, 0, 0, kWidth, kHeight, picture);
        return;
    }
    // The 2-wide rim is centred on its path, so the path runs from 1 to 568: the stroke then
    // covers 0 to 569 and stays inside the box.
    g.lineStyle(2, kFrameRim);
    g.beginFill(kFrameBody);
    g.drawRoundRect(1, 1, kWidth - 2, kHeight - 2, 18, 18);
    g.endFill();
    g.lineStyle();
    g.beginFill(kFrameBand);
    g.drawRoundRect(3, 3, kWidth - 6, kBandHeight, 14, 14);
    g.endFill();
    // A button whose skin is missing shows only its label: a bed marks it.
    for (const auto& place : m_buttonPlaces) {
        if (Toolkit::picture("btnSkin_" + place.skinKey + "_up"))
            continue;
        g.lineStyle(1, kFrameRim);
        g.beginFill(kButtonBed);
        g.drawRoundRect(place.x, kButtonY, kButtonWidth, kButtonHeight, 12, 12);
        g.endFill();
    }
}

std::shared_ptr<Button> Alert::addButton(
    double x, std::string_view skinKey, std::string_view label, double size)
{
    auto button = DastroComponent::createButton(this,
        {.x = x,
            .y = kButtonY,
            .width = kButtonWidth,
            .height = kButtonHeight,
            .skin = skinKey,
            .label = label,
            .size = size,
            .color = 0x000000});
    // The place is recorded before the repaint, or this button's bed would be absent from it. The
    // key is copied, since the view need not outlive the call.
    m_buttonPlaces.push_back({x, std::string(skinKey)});
    drawFrame();
    return button;
}

void Alert::setMessage(std::string_view message)
{
    txt_message->setText(message);
    if (!scroll) {
        // No scroll area to take a long message: it gets smaller instead,
        // raised as a tall one is.
        const double room = kMessageBottom - 83 - 2 * TextField::kGutter;
        // The room is 214 - 83 = 131 less two gutters, counted from the raised position. A text
        // that ends up 90 tall or less goes back to y 110 and ends near 200, still above the
        // buttons.
        fitText(*txt_message, kMessageSize, [&] { return txt_message->textHeight() <= room; });
    }
    const double height = txt_message->textHeight();
    if (scroll) {
        // A height of 111 still shows directly. Both areas are switched at each call, so a reused
        // box can go from a long message to a short one.
        const bool scrolls = height > kScrollAbove;
        txt_message->setVisible(!scrolls);
        scroll->setVisible(scrolls);
        if (scrolls) {
            txt_mess->setText(message);
            // This field is narrower than txt_message (470 against 488), so its lines may break
            // elsewhere and its height must come from its own text.
            txt_mess->setHeight(txt_mess->textHeight() + 2 * platform::display::TextField::kGutter);
            auto content = std::make_shared<platform::display::Sprite>();
            content->addChild(txt_mess);
            scroll->addContainer(content);
        }
    }
    txt_message->setY(height > kRaiseAbove ? 83 : 110);
}

void Alert::setTitle(std::string_view title)
{
    txt_title->setText(title);
    // The field grows about its own centre as the text gets longer.
    fitText(*txt_title, kTitleSize, [&] {
        // Both sides are tested, since the field need not sit in the middle of the box: it must
        // stay between 24 and 569 - 24 = 545.
        return txt_title->x() >= kTitleMargin && txt_title->x() + txt_title->width() <= kWidth - kTitleMargin;
    });
}

messageAlert::messageAlert()
    : Alert(kQualifiedName)
{
    scroll = std::make_shared<MessageScroll>(490, 125, 462, 4, 123);
    scroll->setName("scroll");
    scroll->setX(45);
    scroll->setY(69);
    scroll->setVisible(false);
    addChild(scroll);
    // Made without a parent; setMessage puts it into the scroll area when a message needs it.
    txt_mess = DastroComponent::addMultiLineTextField(nullptr,
        {.x = 0,
            .y = 0,
            .width = 470,
            .height = 1,
            .size = 30,
            .color = kTextColor,
            .type = FieldType::Dynamic});
    txt_mess->setName("txt_mess");
    btn_ok = addButton(200, "tanChuKuang", text("QUE_DING"), 18);
    btn_ok->setName("btn_ok");
}

// A label that was given is used as it is, even an empty one; the language table serves when the
// optional holds nothing.
ConfimAndCancelAlert::ConfimAndCancelAlert(
    std::optional<std::string> okLabel, std::optional<std::string> cancelLabel)
    : Alert(kQualifiedName)
{
    btn_ok = addButton(37, "tanChuKuang", okLabel ? *okLabel : text("yes"), 24);
    btn_ok->setName("btn_ok");
    btn_cancel = addButton(367, "tanChuClear", cancelLabel ? *cancelLabel : text("no"), 24);
    btn_cancel->setName("btn_cancel");
}

YesNoAndCancelAlert::YesNoAndCancelAlert()
    : Alert(kQualifiedName)
{
    btn_ok = addButton(27, "tanChuKuang", text("yes"), 18);
    btn_ok->setName("btn_ok");
    btn_cancel = addButton(202, "tanChuClear", text("no"), 18);
    btn_cancel->setName("btn_cancel");
    btn_guanbi = addButton(377, "tanChuClear", text("quxiao"), 18);
    btn_guanbi->setName("btn_guanbi");
}

} // namespace ui
