// The rankings screen, built once with its five board pages and their fifty
// row cells: the backdrop, the bottom bar, the board panel and the tab row
// ("世界排名" ... "身价排名"). Each page: the column-header picture, the
// top-three backdrop behind the first rows (page 1 only), ten rows, the page
// bar between the first-page and last-page buttons, the own club's line in
// the rows' columns, the footer note and the back button.
#pragma once

#include "modules/rankings/Boards.h"
#include "modules/rankings/requests.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "ui/components/Button.h"
#include "ui/components/TabContainer.h"
#include "ui/lists/FixedList.h"
#include "ui/lists/IListElement.h"
#include "ui/paging/FlipPageBar.h"
#include "ui/tabs/Tab.h"
#include "ui/tabs/TabNavigator.h"

#include <array>
#include <memory>
#include <vector>

namespace rankings {

// One row of a board: the medal over the place, then a field per column.
class BoardRow : public ui::IListElement {
public:
    static constexpr double kHeight = 26;
    BoardRow(ui::FixedList& list, const BoardInfo& info);
    // RECORD: a row record; the medal follows its `pos` alone.
    void setValue(const platform::Value& record) override;

    std::shared_ptr<platform::display::Bitmap> bit;
    // One field a column, in the board's order (txt_Id, txt_Name, ...).
    std::vector<std::shared_ptr<platform::display::TextField>> fields;

private:
    const BoardInfo& m_info;
};

class BoardPage : public ui::TabContainer {
public:
    explicit BoardPage(const BoardInfo& info);

    const BoardInfo& info() const { return m_info; }
    // Draws a good answer: the own line, the rows, the bar, the backdrop.
    void setValue(const RankPage& page);
    // As at the start of a visit: no rows, an empty own line and bar, the
    // paging controls inert until an answer is drawn.
    void reset();
    // The page bar at CURRENT / TOTAL; with TOTAL 0 and nothing drawn, empty.
    void setBar(int current, int total);
    // The page count the bar holds; 0 before any answer.
    int pageCount() const { return filp->totalCount(); }
    // The own club's line, field by field.
    const std::vector<std::shared_ptr<platform::display::TextField>>& ownLine() const { return m_own; }
    // The row cells on show, in order.
    std::vector<BoardRow*> shownRows() const;

    std::shared_ptr<platform::display::Bitmap> header;
    std::shared_ptr<platform::display::Bitmap> bitMap;
    std::shared_ptr<ui::FixedList> fix;
    std::shared_ptr<ui::FlipPageBar> filp;
    std::shared_ptr<ui::Button> btn_ShouYe;
    std::shared_ptr<ui::Button> btn_WeiYe;
    std::shared_ptr<ui::Button> btn_Back;
    std::shared_ptr<platform::display::TextField> footer;

private:
    const BoardInfo& m_info;
    std::vector<std::shared_ptr<platform::display::TextField>> m_own;
};

class PaiHangBangFrame : public platform::display::Sprite {
public:
    PaiHangBangFrame();

    BoardPage& page(Board which) const { return *pages[std::size_t(which)]; }

    std::shared_ptr<ui::TabNavigator> nav;
    // tab1 ... tab5 and their pages, in board order.
    std::array<std::shared_ptr<ui::Tab>, kBoards> tabs;
    std::array<std::shared_ptr<BoardPage>, kBoards> pages;
};

} // namespace rankings
