// The friends module: the friend drawer and the friend search pop-up, made
// on the first start and kept for the life of the client. Every start puts
// the drawer on top of the main layer and registers both mediators; dispose
// takes away exactly the drawer and the pop-up.
#pragma once

#include "modules/friends/AddFriend.h"
#include "modules/friends/FriendFrame.h"
#include "modules/friends/FriendMed.h"
#include "shell/framework/Facade.h"

#include <memory>

namespace ui {
struct ModuleContext;
}

namespace friends {

class FriendFacade : public shell::Facade {
public:
    explicit FriendFacade(ui::ModuleContext& context);
    ~FriendFacade() override;
    void dispose() override;

    const std::shared_ptr<FriendFrame>& drawer() const { return m_frame; }
    const std::shared_ptr<FriendMed>& med() const { return m_med; }
    const std::shared_ptr<mohuAddFriendFrame>& search() const { return m_search; }
    const std::shared_ptr<JiBenTianJiaMed>& searchMed() const { return m_searchMed; }

protected:
    void onInit() override;
    void onStart() override;

private:
    ui::ModuleContext& m_context;
    std::shared_ptr<FriendFrame> m_frame;
    std::shared_ptr<FriendMed> m_med;
    std::shared_ptr<mohuAddFriendFrame> m_search;
    std::shared_ptr<JiBenTianJiaMed> m_searchMed;
};

} // namespace friends
