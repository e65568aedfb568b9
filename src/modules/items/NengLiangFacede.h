// The energy items module: the pop-up and its mediator, built on the first
// start (after its picture set) and reused; each start shows the pop-up,
// dispose takes it away.
#pragma once

#include "modules/items/NengLiangFrame.h"
#include "shell/framework/Facade.h"

#include <memory>

namespace ui {
struct ModuleContext;
}

namespace items {

class NengLiangMed;

class NengLiangFacede : public shell::Facade {
public:
    explicit NengLiangFacede(ui::ModuleContext& context);
    ~NengLiangFacede() override;
    void dispose() override;

    const std::shared_ptr<NengLiangFrame>& popup() const { return m_frame; }

protected:
    void onInit() override;
    void onStart() override;

private:
    ui::ModuleContext& m_context;
    std::shared_ptr<NengLiangFrame> m_frame;
    std::shared_ptr<NengLiangMed> m_med;
};

} // namespace items
