// The my-team squad page: a scrolling list of the club's players, one row
// each, with "签约新球员" (the signing market) and the back button on the
// bottom bar. Its driver makes, replaces and drops the list.
#pragma once

#include "ui/clubshows/SquadRow.h"

#include <memory>
#include <string_view>

namespace ui {
class BitmapDataLoader;
}

namespace myteam {

class MyTeamDetailListCon : public clubshows::SquadPage {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.UserFrame::MyTeamDetailListCon";

    explicit MyTeamDetailListCon(ui::BitmapDataLoader* loader);

    // A new list of rows for the squad ENTRIES in the scroll view, in place
    // of the one shown before.
    void showSquad(const platform::Value& entries);
};

} // namespace myteam
