// The side-bar pictures module: started once by the root on Android phones,
// before the loading module, and never ended. Its mediator has nothing of
// its own to do. On the desktop the window is the phone's screen: when it
// changes size the bands are laid out again (and the pair of pictures
// chosen again by the new short side).
#pragma once

#include "modules/phone/GuangGaoFrame.h"
#include "shell/framework/Facade.h"

#include "platform/core/EventDispatcher.h"

#include <memory>
#include <string>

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
    void layOut();

    ui::ModuleContext& m_context;
    platform::ListenerToken m_resize;
    std::string m_left; // the picture the left band shows
    std::shared_ptr<GuangGaoFrame> m_frame;
    std::shared_ptr<shell::Mediator> m_med;
    bool m_shown = false;
};

} // namespace phone
