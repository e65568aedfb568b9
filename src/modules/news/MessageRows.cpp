/*
 * Lays out the rows of the message centre's two lists, fills them from message objects and turns
 * button taps into events. A constructor places the shared parts first and its own columns and
 * buttons after; setValue then stores the message through fill, which draws the read state, and
 * adds what its tab needs. The stored message is the shared state: the title, the kind and every
 * reported tap read it, so it must be set before anything is drawn. Taps leave through the list
 * the row was made for, which has to outlive the row.
 */
#include "modules/news/MessageRows.h"

#include "shell/gateway/Reply.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/ScreenParts.h"

#include <string>

namespace news {

using platform::Value;
using ui::DastroComponent;

namespace {

constexpr uint32_t kText = 0x1B1B1B;
constexpr double kButtonY = 24;

std::shared_ptr<platform::display::TextField> column(
    ui::IListElement& row, double x, double width, double size = 16)
{
    // The y keeps smaller text centred on the same line: size 16 starts at 33, size 14 at 33 + (16
    // - 14) / 2 = 34.
    return DastroComponent::addMultiLineTextField(&row,
        {.x = x,
            .y = 33 + (16 - size) / 2,
            .width = width,
            .height = 24,
            .size = size,
            .color = kText,
            .align = ui::Align::Center,
            .type = ui::FieldType::Dynamic});
}

std::shared_ptr<ui::Button> answerButton(ui::IListElement& row, double x, std::string_view label)
{
    auto button = DastroComponent::createButton(&row,
        {.x = x,
            .y = kButtonY,
            .width = 104,
            .height = 40,
            .skin = "btn7",
            .label = label,
            .size = 18,
            .color = 0});
    return button;
}

} // namespace

// The two kind tables read the same number differently, so they cannot be merged: 7 is "联赛" here
// and "超级杯赛" in systemKindText.
std::string_view matchKindText(int messageType)
{
    switch (messageType) {
    case 1:
        return "战报";
    case 7:
        return "联赛";
    default:
        return "系统消息";
    }
}

std::string_view systemKindText(int messageType)
{
    switch (messageType) {
    case 2:
        return "系统消息";
    case 3:
        return "好友请求";
    case 4:
        return "好友返回";
    case 5:
        return "联赛奖励";
    case 6:
        return "杯赛奖励";
    case 7:
        return "超级杯赛";
    default:
        return "";
    }
}

MessageRow::MessageRow(std::string className, ui::FixedList& list)
    : IListElement(std::move(className))
    , m_list(list)
{
    ui::addPicture(*this, "NewsElementsBG", 0, kRowStep - 2);
    mark = ui::addPicture(*this, "newsWeiDu", 14, 30);
    txt_title = DastroComponent::addMultiLineTextField(this,
        {.x = 60,
            .y = kTitleTop,
            .width = 380,
            .height = 24,
            .size = 16,
            .color = kText,
            .type = ui::FieldType::Dynamic});
    txt_kind = column(*this, 440, 100);
    // The x of 0 is only a start; both derived constructors move the time to its own column.
    txt_time = column(*this, 0, 136, 14);
}

void MessageRow::fill(const Value& message)
{
    m_message = message.isObject() ? message : Value();
    drawRead(shell::readBool(m_message, "read"));
    ui::putText(*txt_time, shell::readText(m_message, "createTime"));
}

void MessageRow::drawRead(bool read)
{
    ui::showPicture(*mark, read ? "newsYiDu" : "newsWeiDu");
    const std::string title = shell::readText(m_message, "messageTitle");
    const std::string html = read ? "<font color='#2e3d4d'>" + title + "</font>"
                                  : "<font color='#1b1b1b'><b>" + title + "</b></font>";
    // A row filled again as it stands lays out nothing anew.
    if (txt_title->htmlText() != html)
        txt_title->setHtmlText(html);
    // Measured after the text is set, since the height depends on it: a title taller than 25 px
    // moves up from 31 to 22 to keep two lines inside the row.
    txt_title->setY(txt_title->textHeight() > 25 ? kTwoLineTitleTop : kTitleTop);
}

void MessageRow::watch(ui::Button& button, std::string_view type)
{
    // The type is kept as a view, not copied, so callers must pass text that lives as long as the
    // row, such as the NewsEvent constants.
    m_taps.watch(button, *this, [this, type, &button] {
        if (!m_message.isObject() || !button.visible() || !button.enable())
            return;
        NewsEvent out(type, m_message);
        // The cast gives null for a match row, which has no answers to grey.
        out.row = dynamic_cast<XiTongElements*>(this);
        m_list.dispatchEvent(out);
    });
}

BiSaiElements::BiSaiElements(ui::FixedList& list)
    : MessageRow("BiSaiElements", list)
{
    txt_desc = column(*this, 540, 100);
    txt_time->setX(640);
    btn_look = answerButton(*this, 770, "查看");
    btn_look->setName("btn_look");
    watch(*btn_look, NewsEvent::LOOKUP);
}

void BiSaiElements::setValue(const Value& message)
{
    fill(message);
    ui::putText(*txt_kind, matchKindText(shell::readInt(m_message, "messageType")));
    ui::putText(*txt_desc, shell::readText(m_message, "messageDesc"));
}

XiTongElements::XiTongElements(ui::FixedList& list)
    : MessageRow("XiTongElements", list)
{
    txt_time->setX(520);
    txt_time->setWidth(124);
    btn_look = answerButton(*this, 770, "查看");
    btn_look->setName("btn_look");
    btn_tongyi = answerButton(*this, 644, "同意");
    btn_tongyi->setName("btn_tongyi");
    // Shares x 770 with "查看"; setValue shows one of the two, and the visibility check in watch
    // keeps the hidden one silent.
    btn_jujue = answerButton(*this, 770, "拒绝");
    btn_jujue->setName("btn_jujue");
    watch(*btn_look, NewsEvent::LOOKUP);
    watch(*btn_tongyi, NewsEvent::TONG_YI);
    watch(*btn_jujue, NewsEvent::JU_JUE);
}

void XiTongElements::setValue(const Value& message)
{
    fill(message);
    const int kind = shell::readInt(m_message, "messageType");
    ui::putText(*txt_kind, systemKindText(kind));
    const bool request = kind == 3;
    btn_look->setVisible(!request);
    btn_tongyi->setVisible(request);
    btn_jujue->setVisible(request);
    // A friend request (3) already read shows both answers greyed; a notice (2) shows "查看" alone,
    // which stays usable after reading.
    const bool open = !shell::readBool(m_message, "read");
    btn_tongyi->setEnable(open);
    btn_jujue->setEnable(open);
}

void XiTongElements::setState()
{
    // Changes the drawing only; the read field of the stored message is not written here.
    drawRead(true);
    btn_tongyi->setEnable(false);
    btn_jujue->setEnable(false);
}

} // namespace news
