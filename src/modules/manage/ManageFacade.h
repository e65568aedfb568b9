// The club-management hub module ("manageFacade"): built at its first
// start, registered at each start; its close removes its mediator, which
// takes its own view off the main layer and nothing else.
#pragma once

#include "modules/manage/ManageFrame.h"
#include "shell/framework/Facade.h"

#include <memory>

namespace ui {
struct ModuleContext;
}

namespace manage {

class ManageFacade : public shell::Facade {
public:
    explicit ManageFacade(ui::ModuleContext& context);
    ~ManageFacade() override;
    void dispose() override;

    const std::shared_ptr<ManageFrame>& frame() const { return m_frame; }

protected:
    void onInit() override;
    void onStart() override;

private:
    ui::ModuleContext& m_context;
    std::shared_ptr<ManageFrame> m_frame;
    std::shared_ptr<shell::Mediator> m_med;
};

} // namespace manage
