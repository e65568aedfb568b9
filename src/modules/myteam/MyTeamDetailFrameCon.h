// The club-information page of the my-team screen: the club's sheet (each
// power with its buff after it, the declaration in 14 points) over the
// background "teamDetailFrame", the declaration's edit button at the
// declaration's right edge, and the bottom bar with back and the challenge
// button, which the my-team screen hides.
#pragma once

#include "platform/display/TextField.h"
#include "ui/clubshows/ClubInfoSheet.h"
#include "ui/components/Button.h"
#include "ui/components/TabContainer.h"

#include <memory>
#include <string_view>

namespace ui {
class BitmapDataLoader;
}

namespace myteam {

class MyTeamDetailFrameCon : public ui::TabContainer {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.UserFrame::MyTeamDetailFrameCon";

    explicit MyTeamDetailFrameCon(ui::BitmapDataLoader* loader);

    // INFO is the `gameInfoResult` of a club record.
    void setValue(const platform::Value& info) { sheet->setValue(info); }

    std::shared_ptr<clubshows::ClubInfoSheet> sheet;
    std::shared_ptr<ui::Button> btn_back;
    std::shared_ptr<ui::Button> btn_TiaoZhan;
    std::shared_ptr<ui::Button> btn_xiugai;
    // The sheet's declaration.
    std::shared_ptr<platform::display::TextField> txt_message;
};

} // namespace myteam
