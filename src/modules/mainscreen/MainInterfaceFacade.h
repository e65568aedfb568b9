// The main screen ("mainInterfaceFacade"): the tiles and the shortcut bar,
// built on the first start and reused for the life of the client. Each start
// says "mainShow" on the bus and registers both mediators; each close, once
// built (also when it was not showing), removes them and says "mainClose".
#pragma once

#include "modules/mainscreen/MainInterfaceFrame.h"
#include "modules/mainscreen/MainKuoZhanFrame.h"
#include "shell/framework/Facade.h"
#include "shell/framework/FamilyCalls.h"

#include <memory>

namespace ui {
struct ModuleContext;
}

namespace mainscreen {

class MainInterfaceMed;
class MainKuoZhanMed;

class MainInterfaceFacade : public shell::Facade {
public:
    explicit MainInterfaceFacade(ui::ModuleContext& context);
    ~MainInterfaceFacade() override;
    void dispose() override;

    const std::shared_ptr<MainInterfaceFrame>& frame() const { return m_frame; }
    const std::shared_ptr<MainKuoZhanFrame>& bar() const { return m_bar; }

    // What other families call on the main screen.
    shell::calls::MainScreen& mainScreenCalls() { return m_calls; }

protected:
    void onInit() override;
    void onStart() override;

private:
    class Calls : public shell::calls::MainScreen {
    public:
        explicit Calls(MainInterfaceFacade& facade)
            : m_facade(facade)
        {
        }
        void paihang() override;

    private:
        MainInterfaceFacade& m_facade;
    };

    ui::ModuleContext& m_context;
    std::shared_ptr<MainInterfaceFrame> m_frame;
    std::shared_ptr<MainKuoZhanFrame> m_bar;
    std::shared_ptr<MainInterfaceMed> m_med;
    std::shared_ptr<MainKuoZhanMed> m_barMed;
    Calls m_calls {*this};
};

} // namespace mainscreen
