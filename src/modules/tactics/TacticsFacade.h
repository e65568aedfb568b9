// The tactics module: one screen and its mediator, built on the first start
// and kept; every start reloads the line-up. Dispose takes away exactly the
// tactics screen, so a screen of another module on the main layer stays.
#pragma once

#include "modules/tactics/TacticsFrame.h"
#include "shell/framework/Facade.h"

#include <memory>

namespace ui {
struct ModuleContext;
}

namespace tactics {

class TacticsMed;

class TacticsFacade : public shell::Facade {
public:
    explicit TacticsFacade(ui::ModuleContext& context);
    ~TacticsFacade() override;
    void dispose() override;

    const std::shared_ptr<TacticsFrame>& tacticsFrame() const { return m_frame; }
    const std::shared_ptr<TacticsMed>& mediator() const { return m_med; }

protected:
    void onInit() override;
    void onStart() override;

private:
    ui::ModuleContext& m_context;
    std::shared_ptr<TacticsFrame> m_frame;
    std::shared_ptr<TacticsMed> m_med;
};

} // namespace tactics
