// The server-list screen: the recent server on its wide row, this
// edition's servers in a grid of 2 x 4 a page (a page bar below when there
// are more), and, when the list could not be had, a notice with a retry and
// a way back to the entry screen. Built once, on its first showing.
#pragma once

#include "platform/core/Value.h"
#include "platform/display/TextField.h"
#include "ui/components/Button.h"
#include "ui/kit/BuiltOnce.h"
#include "ui/lists/FixedList.h"
#include "ui/paging/FlipPageBar.h"

#include <memory>
#include <string_view>
#include <vector>

namespace phone {

class LumoraSelect : public ui::BuiltOnce<platform::display::Sprite> {
protected:
    void onBuild() override;

public:
    static constexpr std::string_view kQualifiedName = "com.dastro.lumora::LumoraSelect";
    static constexpr int kColumns = 2;
    static constexpr int kRows = 4;
    static constexpr int kPerPage = kColumns * kRows;

    LumoraSelect();

    // The grid's servers, from the first page.
    void setValue(std::vector<platform::Value> servers);
    // Shows page PAGE (1-based; out of range is brought in).
    void showPage(int page);
    int page() const { return m_page; }
    int pages() const;
    // The recent row: the first stored entry, or nothing.
    void setRecent(const platform::Value& stored);
    // The notice in place of the grid (empty: none) with its retry and back buttons.
    void showNotice(std::string_view text);

    std::shared_ptr<ui::FixedList> fix_list;
    std::shared_ptr<ui::FixedList> fix_zuijin;
    std::shared_ptr<ui::FlipPageBar> pageBar;
    std::shared_ptr<platform::display::TextField> notice;
    std::shared_ptr<ui::Button> btn_retry;
    std::shared_ptr<ui::Button> btn_back;

private:
    std::vector<platform::Value> m_servers;
    int m_page = 1;
};

} // namespace phone
