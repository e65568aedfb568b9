// The mediators of the my-team tabs. Each hangs on its page's selection
// from construction, so a tab's request goes out whenever it is selected;
// only the reply of the latest visit is drawn, and none after the tab was
// left or the module closed. Every back button closes the module and opens
// the club-management hub.
#pragma once

#include "modules/myteam/MyTeamDetailListCon.h"
#include "modules/myteam/UserFrame.h"
#include "modules/myteam/requests.h"
#include "shell/framework/CallbackScope.h"
#include "shell/framework/Mediator.h"
#include "ui/boxes/AlertInputTxt.h"
#include "ui/clubshows/LineupShowList.h"

#include <memory>
#include <string_view>
#include <vector>

namespace ui {
struct ModuleContext;
}

namespace myteam {

// What every tab's mediator shares: the selection hooks, the back button,
// the visit's callbacks.
template <class Page> class TabMed : public shell::MediatorOf<Page> {
public:
    TabMed(std::string name, ui::ModuleContext& context, std::shared_ptr<Page> page);
    void onRemove() override;

protected:
    virtual void onSelected() = 0;
    virtual void onLeft() { }
    void armBack(ui::Button& back);
    void leave();

    ui::ModuleContext& m_context;
    // The callbacks of one visit of the tab.
    shell::CallbackScope m_visit;

private:
    platform::ListenerToken m_back;
    std::vector<platform::ListenerToken> m_tabEars;
};

class MyTeamDetailFrameMed : public TabMed<MyTeamDetailFrameCon> {
public:
    static constexpr std::string_view kName = "teamDetailFrameMed";
    MyTeamDetailFrameMed(ui::ModuleContext& context, std::shared_ptr<MyTeamDetailFrameCon> page);
    void handleAction(shell::Action& action) override;
    void onRemove() override;

    const platform::Value& lastBody() const { return m_body; }
    // The declaration box while it is open.
    const std::shared_ptr<ui::AlertInputTxt>& declarationBox() const { return m_box; }

private:
    void onSelected() override;
    void onLeft() override;
    void askDetail();
    void openDeclaration();
    void sendDeclaration();
    void closeDeclaration();

    platform::Value m_body;
    std::shared_ptr<ui::AlertInputTxt> m_box;
    platform::ListenerToken m_edit;
    bool m_editWired = false;
    std::vector<platform::ListenerToken> m_boxEars;
};

class BuffMed : public TabMed<clubshows::BuffFrame> {
public:
    static constexpr std::string_view kName = "buffMed";
    BuffMed(ui::ModuleContext& context, std::shared_ptr<clubshows::BuffFrame> page);

private:
    void onSelected() override;
    void onLeft() override;
};

class LineupShowMed : public TabMed<clubshows::LineupShowFrame> {
public:
    static constexpr std::string_view kName = "lineupShowMed";
    LineupShowMed(ui::ModuleContext& context, std::shared_ptr<clubshows::LineupShowFrame> page);

    // The highlighted formation row, or null.
    clubshows::LineupShowElements* lineupItem() const { return m_rows.lit(); }

private:
    void onSelected() override;

    clubshows::LineupShowList m_rows;
};

class TacticsStudyShowMed : public TabMed<clubshows::TacticsShowFrame> {
public:
    static constexpr std::string_view kName = "tacticsShowMed";
    TacticsStudyShowMed(ui::ModuleContext& context, std::shared_ptr<clubshows::TacticsShowFrame> page);

private:
    void onSelected() override;
};

// The squad page's mediator. The screen has no tab for that page, so the
// module never makes this mediator; whoever adds the page's tab makes and
// registers it. Each selection asks the information tab for a fresh club
// record and draws the one held meanwhile (no rows before any); every
// record that arrives while the page is selected draws its whole squad anew.
class MyTeamDetailListMed : public TabMed<MyTeamDetailListCon> {
public:
    static constexpr std::string_view kName = "myTeamDetailListMed";
    MyTeamDetailListMed(ui::ModuleContext& context, std::shared_ptr<MyTeamDetailListCon> page);
    void handleAction(shell::Action& action) override;
    void onRemove() override;

private:
    void onSelected() override;
    void onLeft() override;

    platform::Value m_body;
    bool m_selected = false;
    platform::ListenerToken m_sign;
};

} // namespace myteam
