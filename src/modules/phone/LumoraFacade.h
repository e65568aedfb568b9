// The phone entry module: the entry screen, the server list and the
// publisher-account sign-in and register screens, built on its first start
// and kept for the run. Each mediator puts its own screen on the main layer
// when its action arrives and takes it off itself; dispose takes off
// exactly these four screens.
#pragma once

#include "modules/phone/LumoraLogin.h"
#include "modules/phone/LumoraMain.h"
#include "modules/phone/LumoraRegiest.h"
#include "modules/phone/LumoraSelect.h"
#include "modules/phone/PhoneEntry.h"
#include "shell/framework/Facade.h"

#include <memory>

namespace ui {
struct ModuleContext;
}

namespace phone {

class LumoraFacade : public shell::Facade {
public:
    explicit LumoraFacade(ui::ModuleContext& context);
    ~LumoraFacade() override;

    void dispose() override;

    PhoneEntry* entry() const { return m_entry.get(); }

protected:
    void onInit() override;
    void onStart() override;

private:
    ui::ModuleContext& m_context;
    std::unique_ptr<PhoneEntry> m_entry;
    std::shared_ptr<LumoraMain> m_main;
    std::shared_ptr<LumoraLogin> m_login;
    std::shared_ptr<LumoraSelect> m_select;
    std::shared_ptr<LumoraRegiest> m_register;
    std::shared_ptr<shell::Mediator> m_mainMed;
    std::shared_ptr<shell::Mediator> m_loginMed;
    std::shared_ptr<shell::Mediator> m_selectMed;
    std::shared_ptr<shell::Mediator> m_registerMed;
};

} // namespace phone
