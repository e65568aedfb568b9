// The warehouse's mediator: on each tab shown it asks for the warehouse
// when the list shown so far was empty (always on a visit's first tab),
// else shows the kept list of the new tab; it pages four cards at a time,
// uses an item through the shared flow (one use at a time), asks again
// after a use, an expired item or a card's count-down end, and leaves for
// the main screen, the shop or the squad. Only the newest list answer is
// drawn, and none after its tab or the visit was left.
#pragma once

#include "modules/items/ItemUse.h"
#include "modules/items/StorageFrame.h"
#include "modules/items/requests.h"
#include "shell/framework/CallbackScope.h"
#include "shell/framework/Mediator.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace ui {
struct ModuleContext;
}

namespace items {

class StorageMed : public shell::MediatorOf<CangKuFrame> {
public:
    static constexpr std::string_view kName = "storageMed";
    static constexpr int kPageSize = 4;

    StorageMed(ui::ModuleContext& context, std::shared_ptr<CangKuFrame> frame);

    void onRegister() override;
    void onRemove() override;

    int currentPage() const { return m_current; }
    int totalPages() const { return m_total; }
    // The kept list of fenLeiType KIND (1 to 3).
    const platform::Value& kept(int kind) const { return m_kept[size_t(kind - 1)]; }
    const ItemUse& itemUse() const { return m_use; }

private:
    void onTabSelected(platform::Event& event);
    void onTabRemoved(platform::Event& event);
    void askList();
    void onList(std::uint64_t request, ItemList list);
    void showList();
    void showPage();
    void onPrev(platform::display::MouseEvent& event);
    void onNext(platform::display::MouseEvent& event);
    void onUse(platform::Event& event);
    void onUpdate(platform::Event& event);
    void onBack(platform::display::MouseEvent& event);
    void onShop(platform::display::MouseEvent& event);
    void leaveFor(std::string_view field);

    ui::ModuleContext& m_context;
    ItemUse m_use;
    int m_current = 0;
    int m_total = 0;
    int m_first = 0;
    std::string m_title;
    std::array<platform::Value, 3> m_kept;
    platform::Value m_shown;
    std::uint64_t m_listRequest = 0;
    // The callbacks of one tab showing: its list answers.
    shell::CallbackScope m_showing;
    std::vector<platform::ListenerToken> m_pageEars;
};

} // namespace items
