// The missions module: the strip on the main screen and the detail pop-up.
// The registry starts it with every start of the main screen and closes it
// with every close; the mission list it keeps (and asks for again on every
// "UPTASK") lives for the run.
#pragma once

#include "modules/missions/MissionBoard.h"
#include "modules/missions/MissionDetailAlert.h"
#include "modules/missions/MissionFrame.h"
#include "shell/framework/Facade.h"

#include <memory>

namespace ui {
struct ModuleContext;
}

namespace missions {

class MissionFrameMed;
class MissionDetailMed;

class MissionFacade : public shell::Facade {
public:
    explicit MissionFacade(ui::ModuleContext& context);
    ~MissionFacade() override;
    void dispose() override;

    const std::shared_ptr<MissionFrame>& strip() const { return m_strip; }
    const std::shared_ptr<MissionDetailAlert>& detail() const { return m_detail; }
    MissionBoard& board() { return m_board; }

protected:
    void onInit() override;
    void onStart() override;

private:
    ui::ModuleContext& m_context;
    MissionBoard m_board;
    std::shared_ptr<MissionFrame> m_strip;
    std::shared_ptr<MissionDetailAlert> m_detail;
    std::shared_ptr<MissionFrameMed> m_stripMed;
    std::shared_ptr<MissionDetailMed> m_detailMed;
};

} // namespace missions
