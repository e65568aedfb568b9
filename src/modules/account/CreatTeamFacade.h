// The club-creation wizard module: built on its first start, each start
// puts the wizard on the main layer afresh.
#pragma once

#include "modules/account/CreatTeamFrame.h"
#include "shell/framework/Facade.h"

#include <memory>

namespace ui {
struct ModuleContext;
}

namespace account {

class CreatTeamFacade : public shell::Facade {
public:
    explicit CreatTeamFacade(ui::ModuleContext& context);
    ~CreatTeamFacade() override;
    void dispose() override;
    const std::shared_ptr<CreatTeamFrame>& frame() const { return m_frame; }

protected:
    void onInit() override;
    void onStart() override;

private:
    ui::ModuleContext& m_context;
    std::shared_ptr<CreatTeamFrame> m_frame;
    std::shared_ptr<shell::Mediator> m_med;
};

} // namespace account
