// The daily-cup module: the sign-up page and the bracket page with their
// mediators, made on the first start and kept. Every start registers the
// bracket's mediator, then the sign-up page's, which asks for the cup's
// state; nothing is on the main layer until that answer is drawn. Dispose
// removes both mediators, which take off exactly the cup's two pages and
// its reward pop-ups, wherever a restart finds them.
#pragma once

#include "modules/cup/CupMeds.h"
#include "shell/framework/Facade.h"

#include <memory>

namespace ui {
struct ModuleContext;
}

namespace cup {

class RiChangBeiSaiFacade : public shell::Facade {
public:
    explicit RiChangBeiSaiFacade(ui::ModuleContext& context);
    ~RiChangBeiSaiFacade() override;
    void dispose() override;

    const std::shared_ptr<BeiSaiBaoMingFrame>& signUpFrame() const { return m_signUpFrame; }
    const std::shared_ptr<BeiSaiSaiChengFrame>& bracketFrame() const { return m_bracketFrame; }
    const std::shared_ptr<RiChangBeiSaiBaoMingMed>& signUpMed() const { return m_signUpMed; }
    const std::shared_ptr<SaiChengMed>& bracketMed() const { return m_bracketMed; }

protected:
    void onInit() override;
    void onStart() override;

private:
    ui::ModuleContext& m_context;
    std::shared_ptr<BeiSaiBaoMingFrame> m_signUpFrame;
    std::shared_ptr<RiChangBeiSaiBaoMingMed> m_signUpMed;
    std::shared_ptr<BeiSaiSaiChengFrame> m_bracketFrame;
    std::shared_ptr<SaiChengMed> m_bracketMed;
};

} // namespace cup
