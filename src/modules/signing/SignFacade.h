// The signing market module: the market screen and, in the same module,
// the premium-card exchange pop-up. Both are built on the first start and
// reused; every start registers the market's mediator, then the
// exchange's. Dispose takes away exactly the module's own views.
#pragma once

#include "modules/signing/KaPianDuiHuan.h"
#include "modules/signing/SignFrame.h"
#include "modules/signing/SignMed.h"
#include "shell/framework/Facade.h"

#include <memory>

namespace ui {
struct ModuleContext;
}

namespace signing {

class SignFacade : public shell::Facade {
public:
    explicit SignFacade(ui::ModuleContext& context);
    ~SignFacade() override;
    void dispose() override;

    const std::shared_ptr<SignFrame>& frame() const { return m_frame; }
    const std::shared_ptr<SignMed>& med() const { return m_med; }
    const std::shared_ptr<KaPianDuiHuanFrame>& exchangeFrame() const { return m_exchangeFrame; }
    const std::shared_ptr<KaPianDuiHuanMed>& exchangeMed() const { return m_exchangeMed; }

protected:
    void onInit() override;
    void onStart() override;

private:
    ui::ModuleContext& m_context;
    std::shared_ptr<SignFrame> m_frame;
    std::shared_ptr<SignMed> m_med;
    std::shared_ptr<KaPianDuiHuanFrame> m_exchangeFrame;
    std::shared_ptr<KaPianDuiHuanMed> m_exchangeMed;
};

} // namespace signing
