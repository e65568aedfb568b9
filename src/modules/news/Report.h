// The stored match report (the body of 1034) shown in a module's own
// five-tab result display. Two modules own such a display: the message
// centre, whose match rows open reports, and the stored-report viewer
// ("matchOverFacade") that the mailbox starts for a letter about a match.
// A stored report is only read: no replay, rematch, change of opponent or
// share prompt; its pages show the buffs the report recorded. Every back
// button closes the owner module and starts the module the report came
// from (FacadeCollection::nextFacade): the message centre, or the main
// screen with the mailbox over it.
#pragma once

#include "shell/framework/Facade.h"
#include "shell/framework/Mediator.h"
#include "ui/kit/OwnFrames.h"
#include "ui/matchshows/ResultFrame.h"
#include "ui/matchshows/ResultMeds.h"

#include <memory>
#include <string_view>

namespace ui {
struct ModuleContext;
}

namespace news {

using matchshows::MatchResultTabFrame;

// The back road of a report owned by the module of OWNER_FIELD.
void leaveReport(ui::ModuleContext& context, std::string_view ownerField);

// A report page's mediator whose back buttons take the back road.
template <class Base> class ReportRoad : public Base {
public:
    template <class... Args>
    explicit ReportRoad(std::string_view ownerField, Args&&... args)
        : Base(std::forward<Args>(args)...)
        , m_owner(ownerField)
    {
    }

protected:
    void back() override { leaveReport(this->m_context, m_owner); }

    std::string_view m_owner;
};

// "详细数据": filled as soon as a report comes; "GOMatchResult" puts the
// owner's display on the main layer in place of the owner's other screens
// and opens it on this page.
class LookNewsMed : public ReportRoad<matchshows::ResultPageMed<matchshows::MatchResultDetailCon>> {
public:
    static constexpr std::string_view kName = "result2Med";

    LookNewsMed(ui::ModuleContext& context, std::string_view ownerField,
        std::shared_ptr<MatchResultTabFrame> frame, ui::OwnFrames& own);
    void handleAction(shell::Action& action) override;

    // The reports shown so far, for tests to wait on.
    int shown() const { return m_shown; }

private:
    void onSelected() override;
    void onBackTap(platform::Event& event);

    std::shared_ptr<MatchResultTabFrame> m_frame;
    ui::OwnFrames& m_own;
    int m_shown = 0;
};

// The five page mediators of one owner's display.
struct ReportPages {
    ReportPages(ui::ModuleContext& context, std::string_view ownerField,
        std::shared_ptr<MatchResultTabFrame> frame, ui::OwnFrames& own);

    std::shared_ptr<LookNewsMed> detail;
    std::shared_ptr<ReportRoad<matchshows::ResultLineupMed>> mine;
    std::shared_ptr<ReportRoad<matchshows::MatchBuffMed>> mineBuff;
    std::shared_ptr<ReportRoad<matchshows::ResultLineupMed>> enemy;
    std::shared_ptr<ReportRoad<matchshows::MatchBuffMed>> enemyBuff;
};

// The viewer's mediator without a view: asks for a report and, when the
// server has it, clears the way (the mailbox, every pop-up, the main
// screen) and shows it; when not, the box "战报没找到" over what stays.
class MatchOverMed : public shell::Mediator {
public:
    static constexpr std::string_view kName = "matchOverMed";

    explicit MatchOverMed(ui::ModuleContext& context);
    // MESSAGE: {messageType, messageUUid}.
    void look_up(const platform::Value& message);

private:
    ui::ModuleContext& m_context;
};

class MatchOverFacade : public shell::Facade {
public:
    static constexpr std::string_view kField = "matchOverFacade";

    explicit MatchOverFacade(ui::ModuleContext& context);
    void dispose() override;

    std::shared_ptr<MatchOverMed> matchOverMed;
    std::shared_ptr<MatchResultTabFrame> matchResultFrame;
    const std::shared_ptr<ReportPages>& pages() const { return m_pages; }

protected:
    void onInit() override;
    void onStart() override;

private:
    ui::ModuleContext& m_context;
    ui::OwnFrames m_own;
    std::shared_ptr<ReportPages> m_pages;
};

} // namespace news
