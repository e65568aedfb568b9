// The tactics-study module: its two-tab screen and the two page mediators
// are built on the first start and kept; every start puts the screen up,
// registers both mediators and selects the study tab, so the study page
// opens fresh. Dispose takes away exactly this screen.
#pragma once

#include "modules/formations/StudyFrames.h"
#include "shell/framework/Facade.h"

#include <memory>

namespace ui {
struct ModuleContext;
}

namespace formations {

class TacticsStudyMed;
class KeZhiMed;

class TacticsStudyFacade : public shell::Facade {
public:
    explicit TacticsStudyFacade(ui::ModuleContext& context);
    ~TacticsStudyFacade() override;
    void dispose() override;

    const std::shared_ptr<YanJiuFrame>& yanJiuFrame() const { return m_frame; }
    const std::shared_ptr<TacticsStudyMed>& studyMed() const { return m_study; }
    const std::shared_ptr<KeZhiMed>& keZhiMed() const { return m_keZhi; }

protected:
    void onInit() override;
    void onStart() override;

private:
    ui::ModuleContext& m_context;
    std::shared_ptr<YanJiuFrame> m_frame;
    std::shared_ptr<TacticsStudyMed> m_study;
    std::shared_ptr<KeZhiMed> m_keZhi;
};

} // namespace formations
