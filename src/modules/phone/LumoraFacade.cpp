/*
 * Builds the four entry screens with a mediator for each, and registers those mediators on start.
 * All four mediators work through one PhoneEntry.
 */
#include "modules/phone/LumoraFacade.h"

#include "modules/phone/LumoraLoginMed.h"
#include "modules/phone/LumoraRegiestMed.h"
#include "modules/phone/LumoraSelectMed.h"
#include "modules/phone/lumoraMed.h"

namespace phone {

LumoraFacade::LumoraFacade(ui::ModuleContext& context)
    : Facade("lumora")
    , m_context(context)
{
}

LumoraFacade::~LumoraFacade() = default;

void LumoraFacade::onInit()
{
    // Comes first because the mediators below hold it by reference. It is also declared ahead of
    // them in the class, so the facade lets go of its mediators before the entry is destroyed.
    m_entry = std::make_unique<PhoneEntry>(m_context);
    m_main = std::make_shared<LumoraMain>();
    m_login = std::make_shared<LumoraLogin>();
    m_select = std::make_shared<LumoraSelect>();
    m_register = std::make_shared<LumoraRegiest>();
    m_mainMed = std::make_shared<lumoraMed>(*m_entry, m_main);
    m_loginMed = std::make_shared<LumoraLoginMed>(*m_entry, m_login);
    m_selectMed = std::make_shared<LumoraSelectMed>(*m_entry, m_select);
    m_registerMed = std::make_shared<LumoraRegiestMed>(*m_entry, m_register);
}

void LumoraFacade::onStart()
{
    // A mediator hears its screen reach the stage only from onRegister on, so a screen shown
    // before this would stay unwired.
    registerMediator(m_mainMed);
    registerMediator(m_registerMed);
    registerMediator(m_loginMed);
    registerMediator(m_selectMed);
}

void LumoraFacade::dispose()
{
    // Each mediator takes its own screen off as it goes.
    disposeMediators();
}

} // namespace phone
