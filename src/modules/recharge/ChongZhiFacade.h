// The recharge module ("chongzhi"): the screen and its mediator, built on
// the first start and reused, and the payment road, which lives as long as
// the module (the run) so that a purchase's outcome is still handled after
// the screen closed.
#pragma once

#include "modules/recharge/ChongZhiFrame.h"
#include "modules/recharge/PaymentRoad.h"
#include "shell/framework/Facade.h"

#include <memory>

namespace ui {
struct ModuleContext;
}

namespace recharge {

class ChongZhiMed;

class ChongZhiFacade : public shell::Facade {
public:
    explicit ChongZhiFacade(ui::ModuleContext& context);
    ~ChongZhiFacade() override;
    void dispose() override;

    const std::shared_ptr<ChongZhiFrame>& screen() const { return m_frame; }
    PaymentRoad& road() { return m_road; }

protected:
    void onInit() override;
    void onStart() override;

private:
    ui::ModuleContext& m_context;
    PaymentRoad m_road;
    std::shared_ptr<ChongZhiFrame> m_frame;
    std::shared_ptr<ChongZhiMed> m_med;
};

} // namespace recharge
