/*
 * Builds the drawer and the search pop-up as frame and mediator pairs in onInit() and registers
 * the mediators in onStart(), so the getters return null before the first start.
 */
#include "modules/friends/FriendFacade.h"

#include "ui/kit/ModuleContext.h"

namespace friends {

FriendFacade::FriendFacade(ui::ModuleContext& context)
    : Facade("friendFacade")
    , m_context(context)
{
}

FriendFacade::~FriendFacade() = default;

void FriendFacade::onInit()
{
    // Each frame comes before its mediator, which takes it in the constructor.
    m_frame = std::make_shared<FriendFrame>(m_context.pictures.bitmapLoader());
    m_med = std::make_shared<FriendMed>(m_context, m_frame);
    m_search = std::make_shared<mohuAddFriendFrame>(m_context.pictures);
    m_searchMed = std::make_shared<JiBenTianJiaMed>(m_context, m_search);
}

void FriendFacade::onStart()
{
    registerMediator(m_med);
    registerMediator(m_searchMed);
}

void FriendFacade::dispose()
{
    disposeMediators();
}

} // namespace friends
