// The energy items pop-up's mediator: shows the pop-up (modal, alone,
// centred) and, each time it comes on the stage, asks for the energy items
// (only the newest answer is drawn), fills the cells up to at least four and
// an even number, uses an item through the shared flow and leaves for the
// shop or the squad, closing the pop-up and the screen beneath first.
#pragma once

#include "modules/items/ItemUse.h"
#include "modules/items/NengLiangFrame.h"
#include "modules/items/requests.h"
#include "shell/framework/CallbackScope.h"
#include "shell/framework/Mediator.h"

#include <cstdint>
#include <string_view>

namespace ui {
struct ModuleContext;
}

namespace items {

class NengLiangMed : public shell::MediatorOf<NengLiangFrame> {
public:
    static constexpr std::string_view kName = "nengLiangMed";

    NengLiangMed(ui::ModuleContext& context, std::shared_ptr<NengLiangFrame> frame);

    void onRegister() override;
    void onRemove() override;

    // ITEMS filled with {baseId: -1} up to at least four and an even number.
    static platform::Value filled(const platform::Value& items);

private:
    void onAddedToStage(platform::Event& event);
    void askList();
    void onList(std::uint64_t request, ItemList list);
    void onUse(platform::Event& event);
    void onShop(platform::display::MouseEvent& event);
    void onClose(platform::display::MouseEvent& event);
    void leaveFor(std::string_view field);

    ui::ModuleContext& m_context;
    ItemUse m_use;
    std::uint64_t m_listRequest = 0;
    shell::CallbackScope m_showing;
    std::vector<platform::ListenerToken> m_listEars;
};

} // namespace items
