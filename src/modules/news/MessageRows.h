// The rows of the message centre's two lists. A match row shows the read
// mark, the title, the kind ("战报", "联赛" or "系统消息") with the result
// text, the time and "查看"; a system row shows the kind ("系统消息",
// "好友请求", "好友返回", "联赛奖励", "杯赛奖励", "超级杯赛") with "查看", or
// for a friend request "同意" and "拒绝", which a read message greys. Every
// button counts a tap only when the pointer moved under 10 px (the list
// scrolls by dragging) and reports it as a NewsEvent on the list.
#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "ui/components/Button.h"
#include "ui/lists/FixedList.h"
#include "ui/lists/IListElement.h"
#include "ui/lists/ListTap.h"
#include "ui/lists/ObjEvent.h"

#include <memory>
#include <string_view>

namespace news {

class XiTongElements;

// What a row's button asks for; `_obj` is the row's message.
class NewsEvent : public ui::ObjEvent {
public:
    static constexpr std::string_view LOOKUP = "LOOKUP"; // "查看" on either tab
    static constexpr std::string_view TONG_YI = "tongyi"; // "同意"
    static constexpr std::string_view JU_JUE = "jujue"; // "拒绝"

    using ObjEvent::ObjEvent;

    // The system row that sent it, to be redrawn as read; null on the match tab.
    XiTongElements* row = nullptr;
};

// The kind column of a match row.
std::string_view matchKindText(int messageType);
// The kind column of a system row; empty for a kind the list does not know.
std::string_view systemKindText(int messageType);

// What both rows share: the separator, the read mark, the title and the time.
class MessageRow : public ui::IListElement {
public:
    static constexpr double kRowStep = 89;
    static constexpr double kTitleTop = 31;
    static constexpr double kTwoLineTitleTop = 22;

    const platform::Value& message() const { return m_message; }

    std::shared_ptr<platform::display::Bitmap> mark;
    std::shared_ptr<platform::display::TextField> txt_title;
    std::shared_ptr<platform::display::TextField> txt_kind;
    std::shared_ptr<platform::display::TextField> txt_time;

protected:
    MessageRow(std::string className, ui::FixedList& list);
    // Fills the common parts from MESSAGE (anything not an object shows an empty row).
    void fill(const platform::Value& message);
    void drawRead(bool read);
    void watch(ui::Button& button, std::string_view type);

    ui::FixedList& m_list;
    platform::Value m_message;
    ui::ListTap m_taps;
};

class BiSaiElements : public MessageRow {
public:
    explicit BiSaiElements(ui::FixedList& list);
    void setValue(const platform::Value& message) override;

    std::shared_ptr<platform::display::TextField> txt_desc;
    std::shared_ptr<ui::Button> btn_look;
};

class XiTongElements : public MessageRow {
public:
    explicit XiTongElements(ui::FixedList& list);
    void setValue(const platform::Value& message) override;
    // Redraws the row as read: the read mark, a plain title, the answers greyed.
    void setState();

    std::shared_ptr<ui::Button> btn_look;
    std::shared_ptr<ui::Button> btn_tongyi;
    std::shared_ptr<ui::Button> btn_jujue;
};

} // namespace news
