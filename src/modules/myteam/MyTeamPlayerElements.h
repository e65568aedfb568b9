// A row of the my-team squad page: the head over its quality background with
// the line-up mark and the form, the name in the quality's colour, the
// position-type icon, the best position and the club, the stamina and the
// five catalogue attributes. A tap does nothing.
#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "ui/clubshows/SquadRow.h"
#include "ui/lists/FixedList.h"
#include "ui/pictures/MxBitmap.h"

#include <array>
#include <memory>

namespace ui {
class BitmapDataLoader;
}

namespace myteam {

class MyTeamPlayerElements : public clubshows::SquadRow {
public:
    static constexpr double kWidth = 878;
    static constexpr double kHeight = 138;

    MyTeamPlayerElements(ui::FixedList& list, ui::BitmapDataLoader* loader);

    // ROW is a `gameListResult` entry: {playerid, physical, bestposition,
    // currentposition, playerStatus}.
    void setValue(const platform::Value& row) override;

    std::shared_ptr<ui::MxBitmap> lineupMark;
    std::shared_ptr<platform::display::Bitmap> form;
    std::shared_ptr<platform::display::TextField> txt_physical;
};

} // namespace myteam
