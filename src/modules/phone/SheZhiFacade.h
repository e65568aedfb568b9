// The settings pop-up ("SheZhiFacade", registry field shezhiFacade; picture
// set 25 before its first start). Its first start builds the pages and the
// mediators of the edition (the system page on every edition, the two
// binding pages on phones); each start registers them and shows the system
// page; `start(action)` (the kit's `calls::Settings`) sends the action to
// the mediators, and the page that hears it takes the pop-up's place. An
// action asked for before the first start has ended (its pictures still on
// their way) is shown as soon as it has. Dispose removes the mediators and
// then every pop-up.
#pragma once

#include "modules/phone/AccountPlatform.h"
#include "modules/phone/SheZhiFrames.h"
#include "shell/framework/Facade.h"
#include "shell/framework/FamilyCalls.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {
struct ModuleContext;
}

namespace phone {

class SheZhiFacade;

class SettingsCalls : public shell::calls::Settings {
public:
    explicit SettingsCalls(SheZhiFacade& facade)
        : m_facade(facade)
    {
    }
    void start(std::string_view action) override;

private:
    SheZhiFacade& m_facade;
};

class SheZhiFacade : public shell::Facade {
public:
    explicit SheZhiFacade(ui::ModuleContext& context);
    ~SheZhiFacade() override;
    void dispose() override;

    // Shows the page of ACTION ("shezhi", "shezhi_login", "shezhi_reg").
    void show(std::string_view action);

protected:
    void onInit() override;
    void onStart() override;

private:
    ui::ModuleContext& m_context;
    AccountPlatform m_account;
    SettingsCalls m_calls;
    std::optional<std::string> m_pending;
    std::shared_ptr<SheZhi_system_frame> m_system;
    std::shared_ptr<SheZhi_login_frame> m_login;
    std::shared_ptr<SheZhi_reg_frame> m_register;
    std::vector<std::shared_ptr<shell::Mediator>> m_meds;
};

} // namespace phone
