// The my-team squad page: a scrolling list of the club's players, one row
// each, with "签约新球员" (the signing market) and the back button on the
// bottom bar. Its driver makes, replaces and drops the list.
#pragma once

#include "ui/components/Button.h"
#include "ui/components/TabContainer.h"
#include "ui/lists/FixedList.h"
#include "ui/lists/ScrollSpriteContainer.h"

#include <memory>
#include <string_view>

namespace ui {
class BitmapDataLoader;
}

namespace myteam {

class MyTeamDetailListCon : public ui::TabContainer {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.UserFrame::MyTeamDetailListCon";

    explicit MyTeamDetailListCon(ui::BitmapDataLoader* loader);

    // A new list of rows for the squad ENTRIES in the scroll view, in place
    // of the one shown before.
    void showSquad(const platform::Value& entries);
    // Takes every row off the current list and drops it.
    void dropList();

    std::shared_ptr<ui::Button> btn_TiaoZhan;
    std::shared_ptr<ui::Button> btn_back;
    std::shared_ptr<ui::ScrollSpriteContainer> scorll;
    std::shared_ptr<ui::FixedList> fix;

private:
    ui::BitmapDataLoader* m_loader;
};

} // namespace myteam
