// The tutorial module ("newUserFacade"): the door to the running game and
// the guide overlay. Built once at its first start; each start registers
// its mediator, which loads the guide files and then starts the main screen
// and the title bar. Only the restart path disposes it: the overlay leaves
// the tutorial layer and the files still on their way start nothing.
//
// While it exists it provides the kit's tutorial call (`HelpNewUser`, the
// step cue 1055), which needs no start.
#pragma once

#include "modules/tutorial/NewUserMed.h"
#include "modules/tutorial/newUserFrame.h"
#include "shell/framework/Facade.h"
#include "shell/framework/FamilyCalls.h"

#include <memory>

namespace ui {
struct ModuleContext;
}

namespace tutorial {

class NewUserFacade : public shell::Facade {
public:
    explicit NewUserFacade(ui::ModuleContext& context);
    ~NewUserFacade() override;
    void dispose() override;

    const std::shared_ptr<newUserFrame>& frame() const { return m_frame; }
    NewUserMed* med() const { return m_med.get(); }

protected:
    void onInit() override;
    void onStart() override;

private:
    class Calls : public shell::calls::Tutorial {
    public:
        explicit Calls(ui::ModuleContext& context)
            : m_context(context)
        {
        }
        void HelpNewUser() override;

    private:
        ui::ModuleContext& m_context;
    };

    ui::ModuleContext& m_context;
    Calls m_calls;
    std::shared_ptr<newUserFrame> m_frame;
    std::shared_ptr<NewUserMed> m_med;
};

} // namespace tutorial
