// The tactics-study module's two page mediators. TacticsStudyMed: at every
// selection of its tab asks for the tactics (3080), shows the first, pages
// through levels, toggles and counts manuals, studies (3081: the title bar
// refreshes after every answer; a success plays the animation and shows the
// selected tactic's refreshed row; the refusals show their messages or offer
// the shop). KeZhiMed: the same for the counters (1062, 1063). Each page's
// answers apply only while its tab is shown; the list is sized to each
// answer, and an empty one leaves nothing selected and the study off.
#pragma once

#include "modules/formations/StudyFrames.h"
#include "shell/framework/CallbackScope.h"
#include "shell/framework/Mediator.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace ui {
struct ModuleContext;
}

namespace formations {

// What both pages' mediators do alike: a visit per selection of the tab
// (only its answers apply), the list of each answer with its first row
// shown, a tapped row shown, a study's refusal told or the shop offered, a
// success's rows redrawn with the studied row as the server now has it, and
// back to the tactics screen.
template <class Page> class StudyPageMed : public shell::MediatorOf<Page> {
public:
    void onRegister() override;
    void onRemove() override;

    const std::optional<CurrentStacticsVO>& current() const { return m_vo; }

protected:
    StudyPageMed(std::string_view name, ui::ModuleContext& context, std::shared_ptr<Page> page);

    // A selection of the tab: nothing of the last one shows, and nothing can
    // be studied, until this one's list is drawn; the title reads CAPTION.
    void beginVisit(std::string_view caption);
    virtual void addEvents() = 0;
    // The tab left: its answers and rows go.
    virtual void removeEvents();
    // Shows m_vo on the page.
    virtual void show() = 0;
    // An answered list: sized to its rows, the first shown, each tap shows its row.
    void showList(const StudyList& list);
    // A refused study: MESSAGE floats, or with OFFERS_SHOP, a box offers the shop.
    void refused(std::string_view message, bool offersShop);
    // A study done: the rows as the server now has them, and the row of the
    // studied key SELECTED (the same key / PER) shown afresh.
    void restudied(const std::vector<StudyRow>& rows, int32_t selected, int32_t per);

    ui::ModuleContext& m_context;
    std::optional<CurrentStacticsVO> m_vo;
    // One selection of the tab: its answers.
    shell::CallbackScope m_visit;

private:
    void watchRows();
    void onRow(platform::Event& event);
    void onBack(platform::display::MouseEvent& event);

    std::vector<platform::ListenerToken> m_tabEars;
    platform::ListenerToken m_rowEar;
};

class TacticsStudyMed : public StudyPageMed<TacticsStudyFrame> {
public:
    static constexpr std::string_view kName = "tacticsStudyMed";
    static constexpr int kMaxManuals = 10;

    TacticsStudyMed(ui::ModuleContext& context, std::shared_ptr<TacticsStudyFrame> frame);

    int num() const { return m_num; }
    bool stateBoo() const { return m_stateBoo; }

private:
    void addEvents() override;
    void removeEvents() override;
    void show() override;
    void onPage(platform::Event& event);
    void onState(platform::display::MouseEvent& event);
    void onAdd(platform::display::MouseEvent& event);
    void onCut(platform::display::MouseEvent& event);
    void onStudy(platform::display::MouseEvent& event);
    void showCount();

    int m_num = 0;
    bool m_stateBoo = false;
};

class KeZhiMed : public StudyPageMed<KeZhiFrame> {
public:
    static constexpr std::string_view kName = "kezhiMed";

    KeZhiMed(ui::ModuleContext& context, std::shared_ptr<KeZhiFrame> frame);

private:
    void addEvents() override;
    void show() override;
    void onStudy(platform::display::MouseEvent& event);
};

} // namespace formations
