// The daily cup's screens, built once with the module and reused: the
// sign-up page (the rules, the weekly board of twelve rows, the own line,
// the window text, the sign-up or enter button, the two reward buttons and
// back), its two reward pop-ups, and the bracket page (the rules, the three
// reward lines, seven match boxes read from both sides to the centre, the
// winner or the group badge over the final, the connectors, the two view
// buttons and back).
#pragma once

#include "modules/cup/requests.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "ui/components/Button.h"
#include "ui/components/Canvas.h"
#include "ui/lists/FixedList.h"
#include "ui/lists/IListElement.h"
#include "ui/pictures/MxBitmap.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ui {
class PictureKit;
}

namespace cup {

// A weekly-board row: the club's name and its score, as sent.
class BaoMingElements : public ui::IListElement {
public:
    static constexpr double kHeight = 24;
    explicit BaoMingElements(ui::FixedList& list);
    // ENTRY: {name, winer}.
    void setValue(const platform::Value& entry) override;

    std::shared_ptr<platform::display::TextField> txt_name;
    std::shared_ptr<platform::display::TextField> txt_winer;
};

class BeiSaiBaoMingFrame : public ui::Canvas {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.ui.match.pvp.BeiSai::BeiSaiBaoMingFrame";
    BeiSaiBaoMingFrame();

    // Draws the cup's state: the board, the own line, the window text and the button.
    void setValue(const CupState& state);
    // The sign-up button reads "报名" (and asks the server) or "进入".
    bool signsUp() const { return btn_baoming->label() == "报名"; }

    std::shared_ptr<ui::FixedList> board;
    std::shared_ptr<platform::display::TextField> txt_myrank;
    std::shared_ptr<platform::display::TextField> txt_myname;
    std::shared_ptr<platform::display::TextField> txt_mywiner;
    std::shared_ptr<platform::display::TextField> txt_noRank;
    std::array<std::shared_ptr<platform::display::TextField>, 2> txt_window;
    std::shared_ptr<ui::Button> btn_baoming;
    std::shared_ptr<ui::Button> btn_jiangli;
    std::shared_ptr<ui::Button> btn_jiangli2;
    std::shared_ptr<ui::Button> btn_back;
};

// A reward pop-up's frame: the large dialog, its body and title pictures, the close button.
class RewardAlert : public platform::display::Sprite {
public:
    static constexpr double kWidth = 730;
    static constexpr double kHeight = 480;
    RewardAlert(std::string_view name, std::string_view body, std::string_view title);

    std::shared_ptr<ui::Button> btn_close;
};

// The weekly board's rewards: six bands of places.
class JiFenJiangLiAlert : public RewardAlert {
public:
    JiFenJiangLiAlert();
    // TEXTS: the rewards of places 1, 2, 3, 4-5, 6-10 and 11-20.
    void setValue(const std::array<std::string, 6>& texts);

    std::array<std::shared_ptr<platform::display::TextField>, 6> lines;
};

// The cup's placing rewards and its rules.
class BeiSaiJiangLiAlert : public RewardAlert {
public:
    BeiSaiJiangLiAlert();
    // TEXTS: the rewards of rows "1" to "6" (champion ... others).
    void setValue(const std::array<std::string, 6>& texts);

    std::array<std::shared_ptr<platform::display::TextField>, 3> lines;
    std::shared_ptr<platform::display::TextField> txt_lower;
    std::shared_ptr<platform::display::TextField> txt_rules;
};

// One match box: the first side's badge and name at the top, the second's
// below, the score between, the not-started picture in front. Each name is
// a link to the view of 64 around that side: a click sends "show64" with
// the side's index on LINKS (the bracket page).
class SaiChengElements : public platform::display::Sprite {
public:
    static constexpr double kWidth = 160;
    static constexpr double kHeight = 64;
    static constexpr uint32_t kOwn = 0x0066FF;
    static constexpr uint32_t kLost = 0x666666;
    static constexpr uint32_t kPlain = 0x000000;

    SaiChengElements(ui::PictureKit* pictures, platform::EventDispatcher& links);
    // MATCH, or none: an empty box.
    void setValue(const std::optional<Match>& match);

    std::shared_ptr<ui::MxBitmap> badge1;
    std::shared_ptr<ui::MxBitmap> badge2;
    std::shared_ptr<platform::display::TextField> name1;
    std::shared_ptr<platform::display::TextField> name2;
    std::shared_ptr<platform::display::TextField> txt_score;
    std::shared_ptr<platform::display::Bitmap> notStarted;

private:
    ui::PictureKit* m_pictures;
    std::vector<platform::ListenerToken> m_links;
};

class BeiSaiSaiChengFrame : public ui::Canvas {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.ui.match.pvp.BeiSai::BeiSaiSaiChengFrame";
    explicit BeiSaiSaiChengFrame(ui::PictureKit* pictures);

    // The three reward lines: the champion's, the runner-up's, the semi-finalists'.
    void setHeaders(const std::array<std::string, 3>& rewards);
    // Ready for the view of INDEX (64 or 8): every box empty.
    void setTime(int index);
    // Draws a view's answer. The name links of all seven boxes arrive on
    // this frame as "show64" (shell::BaseEvent, the side's index as data).
    void setValue(const Bracket& view);
    bool connectorsShown(std::string_view name) const;

    // The first column (left upper, left lower, right upper, right lower),
    // the second (left, right) and the final.
    std::array<std::shared_ptr<SaiChengElements>, 4> firstColumn;
    std::array<std::shared_ptr<SaiChengElements>, 2> secondColumn;
    std::shared_ptr<SaiChengElements> finalBox;
    std::array<std::shared_ptr<platform::display::TextField>, 3> headers;
    std::shared_ptr<platform::display::Bitmap> saichengBg2;
    std::shared_ptr<ui::MxBitmap> winnerBadge;
    std::shared_ptr<platform::display::TextField> winnerName;
    std::shared_ptr<ui::MxBitmap> groupBadge;
    std::shared_ptr<platform::display::Sprite> connectors;
    std::shared_ptr<ui::Button> btn_back;
    std::shared_ptr<ui::Button> btn_baqiang;
    std::shared_ptr<ui::Button> btn_liushisi;

private:
    void emptyBoxes();
    void connector(std::string_view name, double x, double y);

    ui::PictureKit* m_pictures;
};

} // namespace cup
