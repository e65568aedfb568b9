// The shortcut bar's mediator ("kuozhanMed"): registered with the main
// screen, it puts the bar on the main layer above the tiles and starts the
// friend drawer, whose view lies above both; removed, it takes the bar away.
// The bar's buttons, requests and online reward are still to come.
#pragma once

#include "modules/mainscreen/MainKuoZhanFrame.h"
#include "shell/framework/Mediator.h"

#include <memory>
#include <string_view>

namespace ui {
struct ModuleContext;
}

namespace mainscreen {

class MainKuoZhanMed : public shell::MediatorOf<MainKuoZhanFrame> {
public:
    static constexpr std::string_view kName = "kuozhanMed";

    MainKuoZhanMed(ui::ModuleContext& context, std::shared_ptr<MainKuoZhanFrame> frame);

    void onRegister() override;
    void onRemove() override;

    // The bar's rankings entry (other families ask for it).
    void paihang();

private:
    [[maybe_unused]] ui::ModuleContext& m_context; // for the bar's requests
};

} // namespace mainscreen
