// The big league (`daLianSaiFacade`, registry field "daliansaiFacade"): one
// league's screen, with the season header and the tab set of an own league
// (six tabs) or another league (five, without "赛程及规则"). The pages are
// slots (ui::PageSlots, slot names in kPageSlots), which this family fills
// itself (BigPageMeds.h); a slot nobody fills shows an empty page. Entered only from the selection
// screen, to which its back button returns.
#pragma once

#include "shell/framework/Facade.h"
#include "shell/framework/Mediator.h"
#include "ui/components/Button.h"
#include "ui/components/TabContainer.h"
#include "ui/kit/PageSlots.h"
#include "ui/tabs/TabNavigator.h"

#include <array>
#include <memory>
#include <string_view>

namespace ui {
struct ModuleContext;
}

namespace league {

inline constexpr std::string_view kBigLeagueField = "daliansaiFacade";

// The tabs left to right: label, the slot its page comes from, and whether
// it shows for the own league only.
struct LeagueTab {
    std::string_view label;
    std::string_view slot;
    bool ownOnly;
};
inline constexpr std::array<LeagueTab, 6> kPageSlots = {{
    {"赛程及规则", "daLianSai.guize", true},
    {"积分榜", "daLianSai.jifen", false},
    {"本轮比赛", "daLianSai.saicheng", false},
    {"球员数据", "daLianSai.qiuyuan", false},
    {"奖励规则", "daLianSai.jiangli", false},
    {"历届数据", "daLianSai.lijie", false},
}};
// The page mediators' registration order after "med", as slot indexes:
// scorers, next fixture and rules, earlier seasons, rewards, fixtures, table.
inline constexpr std::array<size_t, 6> kRegistrationOrder = {3, 0, 5, 4, 2, 1};

// A page no family has filled yet: the light panel alone.
class EmptyLeaguePage : public ui::TabContainer {
public:
    EmptyLeaguePage();
};

class DaLianSaiFrame : public platform::display::Sprite {
public:
    // PAGES in the order of kPageSlots.
    explicit DaLianSaiFrame(const std::array<std::shared_ptr<ui::TabContainer>, 6>& pages);

    // The tabs of the league kind, in table order, onto an empty tab row.
    void setpage(bool haveMe);
    // The header: the season title and the champion, as sent.
    void setValue(const std::string& num, const std::string& name);
    // Takes every tab off the row.
    void clearTabs();

    std::shared_ptr<ui::TabNavigator> teamNavegite;
    std::array<std::shared_ptr<ui::Tab>, 6> tabs; // kPageSlots order
    std::shared_ptr<platform::display::TextField> txt_title, txt_champion;
    std::shared_ptr<ui::Button> btn_back;
};

// The frame's mediator: the frame on the main layer, the header asked for,
// the first tab of the kind selected; the back button while it is shown.
class DaLianSaiMed : public shell::MediatorOf<DaLianSaiFrame> {
public:
    static constexpr std::string_view kName = "med";
    DaLianSaiMed(ui::ModuleContext& context, std::shared_ptr<DaLianSaiFrame> frame);
    void onRegister() override;

private:
    void onAdded(platform::Event& event);
    void onRemoved(platform::Event& event);
    void onBack(platform::Event& event);

    ui::ModuleContext& m_context;
    platform::ListenerToken m_back;
};

class daLianSaiFacade : public shell::Facade {
public:
    explicit daLianSaiFacade(ui::ModuleContext& context);
    ~daLianSaiFacade() override;
    void dispose() override;

    const std::shared_ptr<DaLianSaiFrame>& frame() const { return m_frame; }
    // The page of slot INDEX (kPageSlots order).
    const std::shared_ptr<ui::TabContainer>& page(size_t index) const { return m_pages[index].page; }

protected:
    void onInit() override;
    void onStart() override;

private:
    ui::ModuleContext& m_context;
    std::array<ui::SlotPage, 6> m_pages;
    std::shared_ptr<DaLianSaiFrame> m_frame;
    std::shared_ptr<DaLianSaiMed> m_med;
};

} // namespace league
