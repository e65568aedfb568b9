// Using an item, as the warehouse and the energy items pop-up both do: the
// energy-overflow warning, the pre-check 3018 with its replace question,
// then the use 3041 with its messages. One use at a time per screen: while
// one is under way (a question open or a request out) another press does
// nothing; each use keeps its own item to the end.
//
//   m_use.start({entry["itemUUid"], type, baseId}, [this](ItemUse::End end) { ... });
#pragma once

#include "platform/core/Value.h"
#include "shell/framework/CallbackScope.h"

#include <functional>
#include <string>

namespace ui {
struct ModuleContext;
}

namespace items {

class ItemUse {
public:
    struct Item {
        platform::Value itemuuid; // sent back as `itemuuid`
        int type = 0; // the item table's `type`
        std::string baseId; // the item table's key
    };
    // How a use ended, for the screen to follow up.
    enum class End {
        Used, // the list comes again
        Expired, // the list comes again
        ToSquad, // "前往阵容" pressed: the screen leaves for the squad
        Stopped, // "否", a refusal, or no answer
    };
    using OnEnd = std::function<void(End)>;

    explicit ItemUse(ui::ModuleContext& context);
    ItemUse(const ItemUse&) = delete;
    ItemUse& operator=(const ItemUse&) = delete;

    // Starts using ITEM; false, and nothing done, while a use is under way.
    bool start(Item item, OnEnd onEnd);
    bool busy() const { return m_busy; }
    // The screen went: whatever is under way ends silently.
    void cancel();

    // The club's energy cap.
    static constexpr int kEnergyCap = 10000;
    // Whether using ITEM with ENERGY points asks first.
    static bool overflows(const std::string& baseId, int energy);

private:
    void preCheck(const Item& item, const OnEnd& onEnd);
    void use(const Item& item, const OnEnd& onEnd);
    void finish(const OnEnd& onEnd, End end);

    ui::ModuleContext& m_context;
    shell::CallbackScope m_scope;
    bool m_busy = false;
};

} // namespace items
