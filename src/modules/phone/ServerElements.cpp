/*
 * Builds a server cell once and refills it from an entry on each setValue. The constructor creates
 * the name label and the three pictures, and setValue then changes their text, visibility and
 * position without adding children. The entry is kept whole, so that a click can hand it to the
 * list's listeners. The cell holds the list by reference, so the list must outlive it.
 */
#include "modules/phone/ServerElements.h"

#include "modules/phone/names.h"
#include "shell/framework/BaseEvent.h"
#include "ui/components/ScreenParts.h"
#include "ui/pictures/PicData.h"

#include <algorithm>

namespace phone {

using platform::Value;
using namespace platform::display;

namespace {

constexpr double kMark = 19;
constexpr double kMarkY = (ServerElements::kHeight - kMark) / 2;

// An absent state counts as 0, and any number outside 1 to 3 gives an empty name, which
// showPicture takes as "hide".
std::string_view statePicture(const Value& state)
{
    switch (state.isNullish() ? 0 : state.toInt32()) {
    case 1:
        return "xinfuIco";
    case 2:
        return "weihuIco";
    case 3:
        return "changtongIco";
    default:
        return {};
    }
}

void showPicture(Bitmap& bitmap, std::string_view name)
{
    bitmap.setVisible(!name.empty());
    if (!name.empty())
        bitmap.setBitmapData(ui::PicData::getBitmapData(name));
}

} // namespace

ServerElements::ServerElements(
    ui::FixedList& list, std::string_view background, double width, std::string kind)
    : IListElement(kind)
    , m_list(list)
    , m_width(width)
{
    setName(kind);
    ui::addPicture(*this, background);
    m_state = ui::addPicture(*this, "xinfuIco", 20, kMarkY);
    m_name = ui::addLabel(*this, "", 46, (kHeight - 24) / 2, 16, 0xFFFFFF, names::serverCellName);
    m_recommended = ui::addPicture(*this, "tuijianIco", 0, kMarkY);
    m_busy = ui::addPicture(*this, "huobaoIco", 0, kMarkY);
    // The children take no mouse events, so a click on the label counts as a click on the cell.
    // The nearly transparent rectangle below makes the full width by height area clickable.
    setMouseChildren(false);
    setButtonMode(true);
    setUseHandCursor(true);
    graphics().beginFill(0xFFFFFF, 0.01);
    graphics().drawRect(0, 0, width, kHeight);
    graphics().endFill();
    addEventListener(MouseEvent::CLICK, this, &ServerElements::onClick);
}

void ServerElements::setValue(const Value& entry)
{
    m_entry = entry;
    m_name->setText(entry["name"].isNullish() ? std::string() : entry["name"].toString());
    showPicture(*m_state, statePicture(entry["state"]));
    // The marks follow the name, the recommended one first.
    double x = std::min(m_name->x() + m_name->width() + 8, m_width - 2 * (kMark + 6));
    // With a 100 wide name in a 290 wide cell, x is 46 + 100 + 8 = 154: the recommended mark
    // stands there and the busy one at 179, or at 154 when it is alone. A long name is capped at
    // 290 - 50 = 240, which leaves room for both marks.
    const bool recommended = !entry["tuijian"].isNullish() && entry["tuijian"].toInt32() == 1;
    const bool busy = !entry["huo"].isNullish() && entry["huo"].toInt32() == 1;
    showPicture(*m_recommended, recommended ? "tuijianIco" : "");
    m_recommended->setX(x);
    if (recommended)
        x += kMark + 6;
    showPicture(*m_busy, busy ? "huobaoIco" : "");
    m_busy->setX(x);
}

void ServerElements::onClick(MouseEvent&)
{
    // A cell that has not been given an entry object announces nothing.
    if (!m_entry.isObject())
        return;
    shell::BaseEvent select(SELECT, m_entry, platform::Bubbles::No);
    m_list.dispatchEvent(select);
}

} // namespace phone
