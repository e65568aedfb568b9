// The squad list screen: every player as a card in one scrolling column,
// the squad count and cap on the bottom bar, and the buttons back, "前往签约"
// and "扩展上限". Its children are made on the first registration (creat);
// the cards of one showing are made from its list reply and dropped when
// the screen leaves the display.
#pragma once

#include "ui/components/Button.h"
#include "ui/components/Canvas.h"
#include "ui/lists/FixedList.h"
#include "ui/lists/ScrollSpriteContainer.h"

#include <memory>
#include <string_view>
#include <vector>

namespace ui {
class PictureKit;
}

namespace squad {

class PlayersListElements;

class PlayersListFrame : public ui::Canvas {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.players::PlayersListFrame";
    static constexpr double kRowStep = 125;
    static constexpr double kScrollX = 30;
    static constexpr double kScrollY = 84;
    static constexpr double kScrollWidth = 900;
    static constexpr double kScrollHeight = 466;
    static constexpr int kBarHeight = 420;

    explicit PlayersListFrame(ui::PictureKit& pictures);

    // Makes the children once; later calls do nothing.
    void creat();
    bool created() const { return m_created; }

    // A new list of one card per entry, in order, in the scroll view.
    void showPlayers(const platform::Value& entries);
    // Takes every card away and drops the list.
    void dropList();
    // The cards of the list on show, in order.
    std::vector<PlayersListElements*> cards() const;

    std::shared_ptr<ui::ScrollSpriteContainer> scroll;
    std::shared_ptr<platform::display::TextField> txt_count;
    std::shared_ptr<ui::Button> btn_back;
    std::shared_ptr<ui::Button> btn_sign;
    std::shared_ptr<ui::Button> btn_raise;
    // The list of this showing; null between showings.
    std::shared_ptr<ui::FixedList> fix;
    // The gold cost of the next cap raise.
    int xuhuafei = 0;

private:
    ui::PictureKit& m_pictures;
    bool m_created = false;
};

} // namespace squad
