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

namespace ui {
struct ModuleContext;
}

namespace formations {

class TacticsStudyMed : public shell::MediatorOf<TacticsStudyFrame> {
public:
    static constexpr std::string_view kName = "tacticsStudyMed";
    static constexpr int kMaxManuals = 10;

    TacticsStudyMed(ui::ModuleContext& context, std::shared_ptr<TacticsStudyFrame> frame);

    void onRegister() override;
    void onRemove() override;

    int num() const { return m_num; }
    bool stateBoo() const { return m_stateBoo; }
    const std::optional<CurrentStacticsVO>& current() const { return m_vo; }

private:
    void addEvents();
    void removeEvents();
    void onList(StudyList list);
    void onRow(platform::Event& event);
    void onPage(platform::Event& event);
    void onState(platform::display::MouseEvent& event);
    void onAdd(platform::display::MouseEvent& event);
    void onCut(platform::display::MouseEvent& event);
    void onStudy(platform::display::MouseEvent& event);
    void onBack(platform::display::MouseEvent& event);
    void showCount();

    ui::ModuleContext& m_context;
    int m_num = 0;
    bool m_stateBoo = false;
    std::optional<CurrentStacticsVO> m_vo;
    // One selection of the tab: its answers.
    shell::CallbackScope m_visit;
    std::vector<platform::ListenerToken> m_tabEars;
    platform::ListenerToken m_rowEar;
};

class KeZhiMed : public shell::MediatorOf<KeZhiFrame> {
public:
    static constexpr std::string_view kName = "kezhiMed";

    KeZhiMed(ui::ModuleContext& context, std::shared_ptr<KeZhiFrame> frame);

    void onRegister() override;
    void onRemove() override;

    const std::optional<CurrentStacticsVO>& current() const { return m_vo; }

private:
    void addEvents();
    void removeEvents();
    void onList(StudyList list);
    void onRow(platform::Event& event);
    void onStudy(platform::display::MouseEvent& event);
    void onBack(platform::display::MouseEvent& event);

    ui::ModuleContext& m_context;
    std::optional<CurrentStacticsVO> m_vo;
    shell::CallbackScope m_visit;
    std::vector<platform::ListenerToken> m_tabEars;
    platform::ListenerToken m_rowEar;
};

} // namespace formations
