// The club-management hub: a card per part of running the club (club
// information, squad, sponsors, and the market on the web edition or a
// filler card on phones) in one page of the card carousel, over the panel
// of picture set 207, with the back button in the bottom bar. Built once,
// the cards for the edition of that moment.
#pragma once

#include "ui/carousel/selectBTN.h"
#include "ui/components/Button.h"
#include "ui/components/Canvas.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {
class PictureKit;
}

namespace manage {

// A card: its key, the picture set whose picture it shows, and the registry
// field of the module it opens (none: the card does nothing).
struct ManageCard {
    std::string_view key;
    int pictureSet;
    std::optional<std::string_view> opens;
};

// The cards of an edition (CLIENT 1 phones, 0 web), in order.
std::vector<ManageCard> cardsFor(int client);

class ManageFrame : public ui::Canvas {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.manage::ManageFrame";

    explicit ManageFrame(ui::PictureKit& pictures);

    const std::vector<ManageCard>& cards() const { return m_cards; }

    std::shared_ptr<ui::selectBTN> carousel;
    std::shared_ptr<ui::Button> btn_back;

private:
    std::vector<ManageCard> m_cards;
};

} // namespace manage
