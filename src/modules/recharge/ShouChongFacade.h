// The first-charge reward module ("shouchongFacade"): its pop-up and mediator, built on the first start
// and reused; each start shows the pop-up, dispose takes it away.
#pragma once

#include "modules/recharge/ShouChongFrame.h"
#include "shell/framework/Facade.h"

#include <memory>

namespace ui {
struct ModuleContext;
}

namespace recharge {

class ShouChongMed;

class ShouChongFacade : public shell::Facade {
public:
    explicit ShouChongFacade(ui::ModuleContext& context);
    ~ShouChongFacade() override;
    void dispose() override;

    const std::shared_ptr<ShouChongFrame>& popup() const { return m_frame; }
    const std::shared_ptr<ShouChongMed>& mediator() const { return m_med; }

protected:
    void onInit() override;
    void onStart() override;

private:
    ui::ModuleContext& m_context;
    std::shared_ptr<ShouChongFrame> m_frame;
    std::shared_ptr<ShouChongMed> m_med;
};

} // namespace recharge
