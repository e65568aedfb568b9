// The side-bar pictures module: started once by the root on Android phones,
// before the loading module, and never ended. Its mediator has nothing of
// its own to do.
#pragma once

#include "modules/phone/GuangGaoFrame.h"
#include "shell/framework/Facade.h"

#include <memory>

namespace ui {
struct ModuleContext;
}

namespace phone {

class GuangGaoFacade : public shell::Facade {
public:
    explicit GuangGaoFacade(ui::ModuleContext& context);
    ~GuangGaoFacade() override;

    void dispose() override;
    const std::shared_ptr<GuangGaoFrame>& frame() const { return m_frame; }

protected:
    void onInit() override;
    void onStart() override;

private:
    ui::ModuleContext& m_context;
    std::shared_ptr<GuangGaoFrame> m_frame;
    std::shared_ptr<shell::Mediator> m_med;
    bool m_shown = false;
};

} // namespace phone
