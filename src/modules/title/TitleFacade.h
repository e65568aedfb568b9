// The title bar module (`titleFacade`): the view and its mediator, built on
// the first start and kept for the run; each start registers the mediator,
// which puts the bar on the title layer. Its operations for other families
// (calls::TitleBar) send the mediator its actions, so they do nothing
// before the first start and after a dispose. It also owns the recharge
// gate and the share prompt, which other families call through the kit.
//
// The bar is disposed only on the way to a new session (the restart path),
// so a dispose also forgets what the bar showed and recorded.
#pragma once

#include "modules/title/RechargeGate.h"
#include "modules/title/SharePrompt.h"
#include "modules/title/TitleFrame.h"
#include "modules/title/TitleMed.h"
#include "shell/framework/Facade.h"
#include "shell/framework/FamilyCalls.h"

#include <memory>

namespace ui {
struct ModuleContext;
}

namespace title {

class TitleFacade;

// What other families call on the title bar.
class TitleCalls : public shell::calls::TitleBar {
public:
    explicit TitleCalls(TitleFacade& facade)
        : m_facade(facade)
    {
    }
    void update() override;
    void changStatus(std::string_view caption) override;
    void changBangZhu(std::string_view id) override;
    int level() const override;

private:
    TitleFacade& m_facade;
};

class TitleFacade : public shell::Facade {
public:
    explicit TitleFacade(ui::ModuleContext& context);
    ~TitleFacade() override;

    void dispose() override;

    // Null before the first start.
    TitleMed* med() const { return m_med.get(); }
    const std::shared_ptr<TitleFrame>& frame() const { return m_frame; }

protected:
    void onInit() override;
    void onStart() override;

private:
    // Provides OURS for CALL unless something else was provided first.
    template <class Call> void offer(Call& ours);
    // Takes OURS back where it is still the one provided.
    template <class Call> void withdraw(Call& ours);

    ui::ModuleContext& m_context;
    TitleCalls m_calls;
    RechargeGate m_rechargeGate;
    SharePrompt m_sharePrompt;
    std::shared_ptr<TitleFrame> m_frame;
    std::shared_ptr<TitleMed> m_med;
};

} // namespace title
