// The VIP levels module ("vipFacade"): its pop-up and mediator, built on the first start
// and reused; each start shows the pop-up, dispose takes it away.
#pragma once

#include "modules/recharge/VipFrame.h"
#include "shell/framework/Facade.h"

#include <memory>

namespace ui {
struct ModuleContext;
}

namespace recharge {

class VipMed;

class VipFacade : public shell::Facade {
public:
    explicit VipFacade(ui::ModuleContext& context);
    ~VipFacade() override;
    void dispose() override;

    const std::shared_ptr<VipFrame>& popup() const { return m_frame; }

protected:
    void onInit() override;
    void onStart() override;

private:
    ui::ModuleContext& m_context;
    std::shared_ptr<VipFrame> m_frame;
    std::shared_ptr<VipMed> m_med;
};

} // namespace recharge
