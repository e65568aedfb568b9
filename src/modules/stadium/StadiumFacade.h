// The stadium module: its screen, mediator and build dialog are made on the
// first start and kept; every start shows the own stadium anew. Dispose
// takes away exactly the stadium's screen and its dialog.
#pragma once

#include "modules/stadium/StadiumFrame.h"
#include "shell/framework/Facade.h"

#include <memory>

namespace ui {
struct ModuleContext;
}

namespace stadium {

class StadiumMed;

class StadiumFacade : public shell::Facade {
public:
    explicit StadiumFacade(ui::ModuleContext& context);
    ~StadiumFacade() override;
    void dispose() override;

    const std::shared_ptr<StadiumFrame>& stadiumFrame() const { return m_frame; }
    const std::shared_ptr<StadiumMed>& mediator() const { return m_med; }

protected:
    void onInit() override;
    void onStart() override;

private:
    ui::ModuleContext& m_context;
    std::shared_ptr<StadiumFrame> m_frame;
    std::shared_ptr<StadiumMed> m_med;
};

} // namespace stadium
