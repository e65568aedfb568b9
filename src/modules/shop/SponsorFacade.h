// The sponsors module: the screen and its mediator, built on the first
// start and kept (the rows go on counting down while the screen is
// closed). Each start registers the mediator, which puts the screen on the
// main layer and asks for the price and the list; dispose takes away
// exactly the sponsors' screen.
#pragma once

#include "modules/shop/SponsorFrame.h"
#include "shell/framework/Facade.h"

#include <memory>

namespace ui {
struct ModuleContext;
}

namespace shop {

class SponsorMed;

class SponsorFacade : public shell::Facade {
public:
    explicit SponsorFacade(ui::ModuleContext& context);
    ~SponsorFacade() override;
    void dispose() override;

    const std::shared_ptr<SponsorFrame>& screen() const { return m_frame; }
    const std::shared_ptr<SponsorMed>& med() const { return m_med; }

protected:
    void onInit() override;
    void onStart() override;

private:
    ui::ModuleContext& m_context;
    std::shared_ptr<SponsorFrame> m_frame;
    std::shared_ptr<SponsorMed> m_med;
};

} // namespace shop
