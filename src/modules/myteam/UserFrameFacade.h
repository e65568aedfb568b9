// The my-team module: the screen and its four tab mediators, built on the
// first start and reused. Every start puts the screen on the main layer,
// opens "球队信息" (which asks for the club) and registers the mediators;
// dispose takes them away with exactly the module's own screen.
#pragma once

#include "modules/myteam/UserFrame.h"
#include "shell/framework/Facade.h"

#include <memory>

namespace ui {
struct ModuleContext;
}

namespace myteam {

class MyTeamDetailFrameMed;
class BuffMed;
class LineupShowMed;
class TacticsStudyShowMed;

class UserFrameFacade : public shell::Facade {
public:
    explicit UserFrameFacade(ui::ModuleContext& context);
    ~UserFrameFacade() override;
    void dispose() override;

    const std::shared_ptr<UserFrame>& userFrame() const { return m_frame; }
    const std::shared_ptr<MyTeamDetailFrameMed>& detailMed() const { return m_detailMed; }
    const std::shared_ptr<LineupShowMed>& lineupMed() const { return m_lineupMed; }

protected:
    void onInit() override;
    void onStart() override;

private:
    ui::ModuleContext& m_context;
    std::shared_ptr<UserFrame> m_frame;
    std::shared_ptr<MyTeamDetailFrameMed> m_detailMed;
    std::shared_ptr<BuffMed> m_buffMed;
    std::shared_ptr<LineupShowMed> m_lineupMed;
    std::shared_ptr<TacticsStudyShowMed> m_tacticsMed;
};

} // namespace myteam
