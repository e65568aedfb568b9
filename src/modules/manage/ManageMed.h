// The hub's mediator ("manageMed"): puts the hub on the main layer; each
// time it shows, the title bar's caption reads "球队管理" and the carousel is
// back on its first page; a card closes the hub and opens its module, the
// back button the main screen. Removed, it takes away its own view only.
#pragma once

#include "modules/manage/ManageFrame.h"
#include "shell/framework/Mediator.h"
#include "ui/carousel/selectMatchEvent.h"

#include <memory>
#include <string_view>
#include <vector>

namespace ui {
struct ModuleContext;
}

namespace manage {

class ManageMed : public shell::MediatorOf<ManageFrame> {
public:
    static constexpr std::string_view kName = "manageMed";

    ManageMed(ui::ModuleContext& context, std::shared_ptr<ManageFrame> frame);

    void onRegister() override;
    void onRemove() override;

private:
    void onAddedToStage(platform::Event& event);
    void onRemovedFromStage(platform::Event& event);
    void select_click(ui::selectMatchEvent& event);
    void onBack(platform::display::MouseEvent& event);

    ui::ModuleContext& m_context;
    // The card and back listeners of the time the hub is shown.
    std::vector<platform::ListenerToken> m_shown;
};

} // namespace manage
