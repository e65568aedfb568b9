/*
 * Lays cards side by side in a strip that slides behind a fixed window, four slots to a page.
 * setValue() lays out the controls, window and cards; the click handlers then shift the strip, and
 * its position decides which button is enabled. The wheel goes through the same two handlers as
 * the buttons. The page number is counted alongside and only feeds the text.
 */
#include "ui/carousel/selectBTN.h"

#include "ui/components/DastroComponent.h"
#include "ui/components/Toolkit.h"

#include <string>

namespace ui {

using platform::display::MouseEvent;

selectBTN::selectBTN()
    : Sprite("selectBTN")
    , sp(std::make_shared<Sprite>())
    , m_pageBox(std::make_shared<platform::display::Bitmap>(Toolkit::picture("StoragePage")))
{
    sp->setName("cardStrip");
    sp->setX(kStripStart);
    addChild(sp);
    // The positions and the "1/4" set in this constructor hold only until setValue() replaces
    // them.
    m_pageBox->setX(375);
    m_pageBox->setY(352);
    addChild(m_pageBox);
    btn_left = DastroComponent::createButton(
        this, {.x = 350, .y = 495, .width = 29, .height = 40, .skin = "prev", .label = ""});
    btn_left->setName("previousCards");
    btn_right = DastroComponent::createButton(
        this, {.x = 440, .y = 495, .width = 30, .height = 39, .skin = "next", .label = ""});
    btn_right->setName("nextCards");
    m_pageText = DastroComponent::addTextField(this,
        {.text = "1/4",
            .x = 375,
            .y = 356,
            .width = 128,
            .size = 22,
            .color = 0x000000,
            .autoSize = AutoSize::Center});
    btn_left->addEventListener(MouseEvent::CLICK, this, &selectBTN::onPrevious);
    btn_right->addEventListener(MouseEvent::CLICK, this, &selectBTN::onNext);
    addEventListener(MouseEvent::MOUSE_WHEEL, this, &selectBTN::onWheel);
}

selectBTN::~selectBTN()
{
    // The cards are shared with the caller and may outlive the carousel, so they must not keep a
    // listener that points to it.
    for (const auto& card : m_cards)
        card->removeEventListener(selectMatchEvent::SELECT_CLICK, this, &selectBTN::onCardChosen);
}

void selectBTN::setValue(const std::vector<std::shared_ptr<KaPianFrame>>& cards, double gap, double leftX,
    double rightX, double buttonsY, double maskWidth, double maskHeight)
{
    // An empty list leaves the former cards and layout as they are; the code below reads the first
    // card.
    if (cards.empty())
        return;
    btn_left->setX(leftX);
    btn_left->setY(buttonsY);
    btn_right->setX(rightX);
    btn_right->setY(buttonsY);
    // The counter follows the left button: with leftX 322 and buttonsY 355 the text goes to 420,
    // 360 and its box to 375, 358.
    m_pageText->setX(leftX + 98);
    m_pageText->setY(buttonsY + 5);
    m_pageBox->setX(leftX + 53);
    m_pageBox->setY(buttonsY + 3);

    m_page = 1;
    // Rounds up, so a part-filled page counts: 4 cards give 1 page, 5 give 2 and 9 give 3.
    m_pageCount = int((cards.size() + kCardsPerPage - 1) / kCardsPerPage);
    showPage();
    const bool paged = cards.size() > size_t(kCardsPerPage);
    btn_left->setEnable(paged);
    btn_right->setEnable(paged);
    btn_left->setEnable(false);

    if (m_window)
        removeChild(m_window.get());
    m_window = std::make_shared<platform::display::Shape>();
    m_window->graphics().beginFill(0x000000);
    m_window->graphics().drawRect(kStripStart, 0, maskWidth - 5, maskHeight);
    m_window->graphics().endFill();
    // The window is a child of the carousel, not of the strip, so it stays put while the strip
    // slides. For a mask width of 808 it covers x 35 to 838.
    addChild(m_window);
    sp->setMask(m_window);
    // The wheel finds the strip between the cards too.
    setWheelArea(platform::display::Rectangle {kStripStart, 0, maskWidth - 5, maskHeight});

    m_gap = gap;
    m_windowWidth = maskWidth;
    // Paging measures in slots of the first card's width, so cards are expected to be equally
    // wide.
    m_slotWidth = cards.front()->width();
    // Must run before m_cards is replaced, while the former cards can still be reached. Cards
    // passed in again get their listener back below.
    for (const auto& card : m_cards)
        card->removeEventListener(selectMatchEvent::SELECT_CLICK, this, &selectBTN::onCardChosen);
    m_cards = cards;
    for (size_t i = 0; i < m_cards.size(); ++i) {
        auto& card = m_cards[i];
        card->setX(double(i) * (card->width() + gap));
        sp->addChild(card);
        card->addEventListener(selectMatchEvent::SELECT_CLICK, this, &selectBTN::onCardChosen);
    }
}

void selectBTN::showPage()
{
    setPage(m_page, m_pageCount);
}

void selectBTN::setPage(int page, int count)
{
    m_pageText->setText(std::to_string(page) + "/" + std::to_string(count));
}

void selectBTN::setInit()
{
    sp->setX(kStripStart);
    m_page = 1;
    showPage();
    btn_left->setEnable(false);
    btn_right->setEnable(m_cards.size() > size_t(kCardsPerPage));
}

// The strip position below which no further page follows. With a window of 808 and 200 px cards
// without gaps, 5 cards give 808 + 200 - 1000 = 8 and 9 cards give -792.
double selectBTN::lowestX() const
{
    // L = M + w - W, W from the first card's left edge to the last card's right.
    if (m_cards.empty())
        return 0;
    const auto& last = m_cards.back();
    const double stripWidth = last->x() + last->width() - m_cards.front()->x();
    return m_windowWidth + m_slotWidth - stripWidth;
}

void selectBTN::onNext(MouseEvent&)
{
    const double L = lowestX();
    const double step = kCardsPerPage * (m_slotWidth + m_gap);
    if (sp->x() > L) {
        // Moves by four whole slots, 800 px for 200 px cards. Nine cards go from 35 to -765, still
        // above -792, so next stays on; the second step reaches -1565 and turns it off.
        sp->setX(sp->x() - step);
        btn_right->setEnable(true);
    }
    if (sp->x() < L)
        btn_right->setEnable(false);
    if (sp->x() < 0)
        btn_left->setEnable(true);
    if (m_page + 1 <= m_pageCount)
        ++m_page;
    showPage();
}

void selectBTN::onPrevious(MouseEvent&)
{
    const double L = lowestX();
    const double step = kCardsPerPage * (m_slotWidth + m_gap);
    if (sp->x() < 0) {
        sp->setX(sp->x() + step);
        btn_left->setEnable(true);
    }
    // The first page stands at 35, which is why 0 serves as the border: -765 + 800 = 35 turns the
    // button off.
    if (sp->x() >= 0)
        btn_left->setEnable(false);
    if (sp->x() > L)
        btn_right->setEnable(true);
    if (m_page - 1 >= 0)
        --m_page;
    showPage();
}

void selectBTN::onWheel(MouseEvent& event)
{
    Button* arrow = wheelArrow(event, btn_left.get(), btn_right.get());
    // With no arrow to press, the event travels on to the parents; otherwise it stops here so that
    // nothing further out reacts to the same turn.
    if (!arrow)
        return;
    event.stopPropagation();
    if (arrow == btn_right.get())
        onNext(event);
    else
        onPrevious(event);
}

void selectBTN::onCardChosen(selectMatchEvent& event)
{
    // The card's event is sent from the card, so a new one with the same id is sent from the
    // carousel.
    selectMatchEvent chosen(selectMatchEvent::SELECT_CLICK, event._obj);
    dispatchEvent(chosen);
}

} // namespace ui
