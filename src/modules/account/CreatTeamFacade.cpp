#include "modules/account/CreatTeamFacade.h"

#include "modules/account/CreatTeamMed.h"

namespace account {

CreatTeamFacade::CreatTeamFacade()
    : Facade("creatTeamFacade")
{
}

CreatTeamFacade::~CreatTeamFacade() = default;

void CreatTeamFacade::onInit()
{
    m_frame = std::make_shared<CreatTeamFrame>();
    m_med = std::make_shared<CreatTeamMed>(m_frame);
}

void CreatTeamFacade::onStart()
{
    registerMediator(m_med);
}

void CreatTeamFacade::dispose()
{
    if (!initialized())
        return;
    Facade::dispose();
    removeMediator(CreatTeamMed::kName);
}

} // namespace account
