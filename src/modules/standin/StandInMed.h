// A placeholder screen's mediator: shows the screen as a pop-up when the
// main screen is still up, else in its place, and clears the tutorial's
// overlay ("new_Clear"); the back button closes the module and opens the
// main screen when it is not up.
#pragma once

#include "modules/standin/StandInFrame.h"
#include "shell/framework/Mediator.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform::display {
class MouseEvent;
}

namespace ui {
struct ModuleContext;
}

namespace standin {

class StandInMed : public shell::MediatorOf<StandInFrame> {
public:
    static constexpr std::string_view kName = "standInMed";

    // FIELD is the module's registry field.
    StandInMed(ui::ModuleContext& context, std::string field, std::shared_ptr<StandInFrame> frame);

    void onRegister() override;
    void onRemove() override;

private:
    void onBack(platform::display::MouseEvent& event);

    ui::ModuleContext& m_context;
    std::string m_field;
};

} // namespace standin
