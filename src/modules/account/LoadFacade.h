// The loading module: the first module of every run and of every restart.
// It owns the loading, sign-in and registration screens, built on its first
// start and kept for the life of the process.
#pragma once

#include "modules/account/LoadFrame.h"
#include "modules/account/LoginFrame.h"
#include "modules/account/RegisterFrame.h"
#include "shell/framework/Facade.h"

#include <memory>

namespace ui {
struct ModuleContext;
}

namespace account {

class LoadFacade : public shell::Facade {
public:
    explicit LoadFacade(ui::ModuleContext& context);
    ~LoadFacade() override;

    void dispose() override;

    const std::shared_ptr<LoadFrame>& loadFrame() const { return m_loadFrame; }
    const std::shared_ptr<LoginFrame>& loginFrame() const { return m_loginFrame; }
    const std::shared_ptr<RegisterFrame>& registerFrame() const { return m_registerFrame; }

protected:
    void onInit() override;
    void onStart() override;

private:
    ui::ModuleContext& m_context;
    std::shared_ptr<LoadFrame> m_loadFrame;
    std::shared_ptr<LoginFrame> m_loginFrame;
    std::shared_ptr<RegisterFrame> m_registerFrame;
    std::shared_ptr<shell::Mediator> m_loadMed;
    std::shared_ptr<shell::Mediator> m_loginMed;
    std::shared_ptr<shell::Mediator> m_registerMed;
    std::shared_ptr<shell::Mediator> m_changePassWordMed;
};

} // namespace account
