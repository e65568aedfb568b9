/*
 * Draws one formation row and reports to the list that holds it. Filling the row keeps the entry,
 * looks up the formation's name and centres both texts; a later press sends that kept entry back
 * through the list. The row changes its own look but does not unlight its neighbours: that is left
 * to whoever listens on the list.
 */
#include "ui/clubshows/LineupShowElements.h"

#include "data/ClientData.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "ui/clubshows/LineupShowEvent.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/Toolkit.h"

namespace clubshows {

using namespace platform::display;
using platform::Value;

namespace {

// Call it after the text is set, since the position comes from the measured width: a text 60 wide
// in the 140 row starts at 40.
void centred(TextField& field, double y)
{
    field.setX((LineupShowElements::kWidth - field.textWidth()) / 2);
    field.setY(y);
}

} // namespace

LineupShowElements::LineupShowElements(ui::FixedList& list)
    : IListElement("LineupShowElements")
    , m_list(list)
{
    setName("LineupShowElements");
    m_back = std::make_shared<Bitmap>(ui::Toolkit::picture("qh_buttonUnselect"));
    addChild(m_back);
    txt_name
        = ui::DastroComponent::addTextField(this, {.text = "", .size = 20, .color = 0xFFFFFF, .bold = true});
    txt_name->setName("txt_lineupName");
    txt_level = ui::DastroComponent::addTextField(this, {.text = "", .size = 18, .color = 0xFFFFFF});
    txt_level->setName("txt_lineupLevel");
    setMouseChildren(false);
    setButtonMode(true);
    m_press = addEventListener(MouseEvent::CLICK, [this](platform::Event& event) { onPress(event); });
}

LineupShowElements::~LineupShowElements() = default;

void LineupShowElements::setValue(const Value& entry)
{
    m_entry = entry;
    const std::string id = entry["formationId"].toString();
    const data::Lineupsite* layout = data::ClientData::shared().getLineup(id);
    // An unknown formation still makes a row that can be pressed; only its name becomes "--".
    if (!layout)
        platform::log::debug("clubshows", "formation ", id, " is not in the line-up table");
    txt_name->setText(layout ? std::string(layout->name) : std::string("--"));
    txt_level->setText("lv." + entry["formationLevel"].toString());
    centred(*txt_name, 14);
    centred(*txt_level, 39);
    // The event goes out in the middle of filling, so a listener must be on the list before the
    // list gets its data.
    if (entry["formationId"].toString() == "1") {
        setState(false);
        LineupShowEvent lit(LineupShowEvent::SET_STATE);
        lit.row = this;
        m_list.dispatchEvent(lit);
    }
}

void LineupShowElements::setState(bool plain)
{
    m_lit = !plain;
    m_back->setBitmapData(ui::Toolkit::picture(plain ? "qh_buttonUnselect" : "qh_buttonSelected"));
}

void LineupShowElements::onPress(platform::Event&)
{
    // A row that was never filled has no entry to send.
    if (m_entry.isUndefined())
        return;
    LineupShowEvent pressed(LineupShowEvent::CLICK_LINEUP, m_entry);
    pressed.row = this;
    m_list.dispatchEvent(pressed);
}

} // namespace clubshows
