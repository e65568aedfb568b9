/*
 * Stacks two looks of a card face under a picture and turns pointer events on the face into a
 * choice event. showPressed() keeps exactly one look visible, and the press, release, roll-out and
 * click handlers go through it. The click is heard on the face but reported from the card itself,
 * so listeners attach to the card.
 */
#include "ui/carousel/KaPianFrame.h"

#include "ui/carousel/selectMatchEvent.h"
#include "ui/components/GDI.h"

namespace ui {

using platform::display::MouseEvent;

KaPianFrame::KaPianFrame(BitmapDataRef picture, std::string id)
    : Sprite("KaPianFrame")
    , _id(std::move(id))
    , m_face(std::make_shared<Sprite>())
    , m_normalLook(std::make_shared<platform::display::Bitmap>(Toolkit::picture("selectMatchBtn0")))
    , m_pressedLook(std::make_shared<platform::display::Bitmap>(Toolkit::picture("selectMatchBtn1")))
    , m_picture(std::make_shared<Sprite>())
{
    m_face->setName("cardFace");
    // The picture starts at y 0 and ends at 287, so a 300 px face set 12 lower shows a rim below
    // it.
    m_face->setY(12);
    m_face->addChild(m_normalLook);
    m_face->addChild(m_pressedLook);
    m_pressedLook->setVisible(false);
    addChild(m_face);
    GDI::drawBitmap(m_picture->graphics(), 20, 0, 158, 287, picture);
    m_picture->setName("cardPicture");
    m_picture->setMouseEnabled(false);
    m_picture->setMouseChildren(false);
    addChild(m_picture);
    m_face->addEventListener(MouseEvent::MOUSE_DOWN, this, &KaPianFrame::onDown);
    m_face->addEventListener(MouseEvent::MOUSE_UP, this, &KaPianFrame::onUp);
    // Leaving the card while pressed counts as a release; otherwise the pressed look would stay
    // on.
    m_face->addEventListener(MouseEvent::ROLL_OUT, this, &KaPianFrame::onUp);
    m_face->addEventListener(MouseEvent::CLICK, this, &KaPianFrame::onClick);
}

KaPianFrame::~KaPianFrame() = default;

void KaPianFrame::showPressed(bool pressed)
{
    m_normalLook->setVisible(!pressed);
    m_pressedLook->setVisible(pressed);
}

void KaPianFrame::onDown(MouseEvent&)
{
    showPressed(true);
}

void KaPianFrame::onUp(MouseEvent&)
{
    showPressed(false);
}

void KaPianFrame::onClick(MouseEvent&)
{
    showPressed(false);
    selectMatchEvent chosen(selectMatchEvent::SELECT_CLICK, _id);
    dispatchEvent(chosen);
}

} // namespace ui
