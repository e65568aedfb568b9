// The club-creation wizard's screen: the badge-and-jersey page over the
// star page, the prompt line and the forward button above both. The pages
// are built afresh each time the screen is shown (buildPages) and emptied
// when the wizard finishes.
#pragma once

#include "modules/account/CreationRows.h"
#include "platform/display/TextField.h"
#include "ui/charts/rodaUi.h"
#include "ui/choice/SelectBtn.h"
#include "ui/components/Button.h"
#include "ui/components/Canvas.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class TweenEngine;
}

namespace ui {
class PictureKit;
}

namespace account {

class CreatTeamFrame : public ui::Canvas {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.creatTeam::CreatTeamFrame";
    static constexpr std::string_view kPlaceholder = "请输入球队名称";

    // The carousels slide on TWEENS and load their pictures through the
    // bitmap loader of PICTURES.
    CreatTeamFrame(platform::TweenEngine& tweens, ui::PictureKit& pictures);

    // ROWS feed all three carousels (the star carousel only the rows with a
    // star); NAME is the name field's first text.
    void buildPages(const std::vector<CreationRow>& rows, const std::string& name, bool iosPhone);
    void emptyPages();
    // The star card and radar for a row.
    void showStar(const CreationRow& row);

    std::shared_ptr<platform::display::Sprite> selectIcon;
    std::shared_ptr<platform::display::Sprite> selectQiuXing;
    std::shared_ptr<ui::SelectBtn> badgeCarousel;
    std::shared_ptr<ui::SelectBtn> jerseyCarousel;
    std::shared_ptr<ui::SelectBtn> starCarousel;
    std::shared_ptr<ui::rodaUi> radar;
    std::shared_ptr<platform::display::TextField> txt_prompt;
    std::shared_ptr<platform::display::TextField> txt_name;
    std::shared_ptr<platform::display::TextField> txt_starName;
    std::shared_ptr<platform::display::TextField> txt_starInfo;
    std::shared_ptr<platform::display::TextField> txt_starDesc;
    std::shared_ptr<ui::Button> btn_forward;

private:
    void buildStarPage(const std::vector<CreationRow>& rows, const std::string& name, bool iosPhone);
    void buildIconPage(const std::vector<CreationRow>& rows);
    std::shared_ptr<ui::SelectBtn> makeCarousel() const;

    platform::TweenEngine& m_tweens;
    ui::PictureKit& m_pictures;
};

// The carousel items of a page: one per row, the picture under "create/".
std::vector<ui::SelectBtn::Item> carouselItems(
    const std::vector<std::string>& files, double x, double y, double width, double height);

} // namespace account
