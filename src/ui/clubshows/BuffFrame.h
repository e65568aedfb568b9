// The buff page: a scrolling list of buff rows, or its empty-state panel
// ("BuffNews" unless told another) when there is nothing to show, and the
// back button on the bottom bar.
// Its driver makes, replaces and drops the list.
#pragma once

#include "ui/components/Button.h"
#include "ui/components/TabContainer.h"
#include "ui/lists/FixedList.h"
#include "ui/lists/ScrollSpriteContainer.h"

#include <memory>
#include <string>
#include <string_view>

namespace ui {
class BitmapDataLoader;
}

namespace clubshows {

class BuffFrame : public ui::TabContainer {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.UserFrame::BuffFrame";

    explicit BuffFrame(ui::BitmapDataLoader* loader, std::string_view emptyPicture = "BuffNews");

    // The empty state over the list area.
    void addShow();
    void clearShow();
    bool showingEmpty() const { return m_empty && m_empty->parent(); }

    // A new list of rows for RECORDS in the scroll view (the empty state goes).
    void showBuffs(const platform::Value& records);
    // Takes every row off the current list and drops it.
    void dropList();

    std::shared_ptr<ui::Button> btn_back;
    std::shared_ptr<ui::ScrollSpriteContainer> scroll;
    std::shared_ptr<ui::FixedList> fix;

private:
    ui::BitmapDataLoader* m_loader;
    std::string m_emptyPicture;
    std::shared_ptr<platform::display::Sprite> m_empty;
};

} // namespace clubshows
