// The formation-strengthening module: its screen and mediator are built on
// the first start and kept; every start asks for the club's formations.
// Dispose takes away exactly this screen.
#pragma once

#include "modules/formations/FormationStrongFrame.h"
#include "shell/framework/Facade.h"

#include <memory>

namespace ui {
struct ModuleContext;
}

namespace formations {

class FormationStrongMed;

class ZhenxingQianghuaFacade : public shell::Facade {
public:
    explicit ZhenxingQianghuaFacade(ui::ModuleContext& context);
    ~ZhenxingQianghuaFacade() override;
    void dispose() override;

    const std::shared_ptr<FormationStrongFrame>& formationStrongFrame() const { return m_frame; }
    const std::shared_ptr<FormationStrongMed>& mediator() const { return m_med; }

protected:
    void onInit() override;
    void onStart() override;

private:
    ui::ModuleContext& m_context;
    std::shared_ptr<FormationStrongFrame> m_frame;
    std::shared_ptr<FormationStrongMed> m_med;
};

} // namespace formations
