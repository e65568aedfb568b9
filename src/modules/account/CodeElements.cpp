/*
 * Draws one account row and tells a tap from a drag. setValue stores the entry and shows its name.
 * A press lights the row and waits on the stage for the release, which sends the stored entry to
 * the list as a LoginEvent if the pointer hardly moved.
 */
#include "modules/account/CodeElements.h"

#include "modules/account/LoginEvent.h"
#include "modules/account/names.h"
#include "platform/display/Stage.h"
#include "ui/components/ScreenParts.h"

#include <cmath>

namespace account {

using namespace platform::display;

CodeElements::CodeElements(ui::FixedList& list)
    : IListElement("CodeElements")
    , m_list(list)
{
    setName(std::string(names::dropRow));
    ui::addPicture(*this, "loginListLine");
    m_name = ui::addLabel(*this, "", 16, 12, 30, 0x2B2B2B);
    m_select = ui::addPicture(*this, "loginListSelect");
    m_select->setVisible(false);
    setMouseChildren(false);
    // The whole row takes the press, pictures or not.
    graphics().beginFill(0xFFFFFF, 0.01);
    graphics().drawRect(0, 0, kWidth, kHeight);
    graphics().endFill();
    addEventListener(MouseEvent::MOUSE_DOWN, this, &CodeElements::onDown);
}

void CodeElements::setValue(const platform::Value& entry)
{
    m_entry = entry;
    m_name->setText(entry["names"].toString());
}

void CodeElements::onDown(MouseEvent& event)
{
    m_select->setVisible(true);
    m_downX = event.stageX();
    m_downY = event.stageY();
    // The stage hears the release even when the pointer has left the row.
    if (auto* s = stage()) {
        m_upToken = s->addEventListener<MouseEvent>(
            MouseEvent::MOUSE_UP, [this](MouseEvent& up) { onStageUp(up); });
    }
}

void CodeElements::onStageUp(MouseEvent& event)
{
    auto token = std::move(m_upToken); // once per press; gone when this returns
    m_select->setVisible(false);
    // Each axis is tested alone: 9 px across and 9 px down still chooses, 10 px on either one does
    // not.
    if (std::abs(event.stageX() - m_downX) < 10 && std::abs(event.stageY() - m_downY) < 10) {
        LoginEvent chosen(LoginEvent::ChangId, m_entry);
        m_list.dispatchEvent(chosen);
    }
}

} // namespace account
