// The card carousel of the menu screens: cards in a clipped strip, paged
// four at a time by a previous and a next button, with a page counter. A
// chosen card's id comes out as selectMatchEvent "selectClick" on the
// carousel. Pages move at once, without animation. The mouse wheel over
// the carousel pages as the buttons do (towards the player: next).
//
//   carousel->setValue(cards, 0, 322, 503, 355, 808, 340);
//   carousel->addEventListener(selectMatchEvent::SELECT_CLICK, this, &MatchMed::onCard);
#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "ui/carousel/KaPianFrame.h"
#include "ui/carousel/selectMatchEvent.h"
#include "ui/components/Button.h"

#include <memory>
#include <vector>

namespace ui {

class selectBTN : public platform::display::Sprite {
public:
    static constexpr double kStripStart = 35;
    static constexpr int kCardsPerPage = 4;

    selectBTN();
    ~selectBTN() override;

    // Callers pass at least one card.
    void setValue(const std::vector<std::shared_ptr<KaPianFrame>>& cards, double gap, double leftX,
        double rightX, double buttonsY, double maskWidth, double maskHeight);
    void setPage(int page, int count);
    // Back to the first page.
    void setInit();

    int page() const { return m_page; }
    int pageCount() const { return m_pageCount; }
    const std::shared_ptr<platform::display::TextField>& pageText() const { return m_pageText; }

    std::shared_ptr<platform::display::Sprite> sp;
    std::shared_ptr<Button> btn_left;
    std::shared_ptr<Button> btn_right;

private:
    void onNext(platform::display::MouseEvent& event);
    void onPrevious(platform::display::MouseEvent& event);
    void onWheel(platform::display::MouseEvent& event);
    void onCardChosen(selectMatchEvent& event);
    double lowestX() const;
    void showPage();

    std::shared_ptr<platform::display::Bitmap> m_pageBox;
    std::shared_ptr<platform::display::TextField> m_pageText;
    std::shared_ptr<platform::display::Shape> m_window;
    std::vector<std::shared_ptr<KaPianFrame>> m_cards;
    int m_page = 1;
    int m_pageCount = 0;
    double m_slotWidth = 0;
    double m_gap = 0;
    double m_windowWidth = 0;
};

} // namespace ui
