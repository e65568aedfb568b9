/*
 * Switches one page between a scrolling buff list and an empty-state panel. The driver decides
 * which: showBuffs() removes the panel and replaces the list but does not look at whether there
 * are records, and addShow() puts up the panel without dropping the list.
 */
#include "ui/clubshows/BuffFrame.h"

#include "ui/clubshows/BuffElements.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/ScreenParts.h"

namespace clubshows {

BuffFrame::BuffFrame(ui::BitmapDataLoader* loader, std::string_view emptyPicture)
    : TabContainer(kQualifiedName)
    , m_loader(loader)
    , m_emptyPicture(emptyPicture)
{
    setName("BuffFrame");
    ui::addPicture(*this, "downBarBG", -4, 444);
    scroll = std::make_shared<ui::ScrollSpriteContainer>(926, 432, 900, 10, 415);
    scroll->setName("scroll_buffs");
    scroll->setY(4);
    addChild(scroll);
    btn_back = ui::DastroComponent::createButton(
        this, {.x = 8, .y = 446, .width = 72, .height = 72, .skin = "btn5", .label = ""});
    btn_back->setName("btn_back");
}

void BuffFrame::addShow()
{
    // The panel is made on first use and kept, so later calls only add it again. Its picture
    // stands at x (898 - 665) / 2 = 116.5.
    if (!m_empty) {
        m_empty = std::make_shared<platform::display::Sprite>();
        m_empty->setName(m_emptyPicture);
        ui::addPicture(*m_empty, m_emptyPicture, (898 - 665) / 2.0, 130);
    }
    if (!m_empty->parent())
        addChild(m_empty);
}

void BuffFrame::clearShow()
{
    if (m_empty && m_empty->parent())
        removeChild(m_empty.get());
}

void BuffFrame::showBuffs(const platform::Value& records)
{
    clearShow();
    dropList();
    fix = makeBuffList(records, m_loader);
    scroll->addContainer(fix);
}

void BuffFrame::dropList()
{
    if (!fix)
        return;
    fix->clear();
    fix->listElementArr.clear();
    fix.reset();
    // The scroll view was given the list too, so it is handed null once the rows are gone and fix
    // is reset.
    scroll->addContainer(nullptr);
    scroll->update(0);
}

} // namespace clubshows
