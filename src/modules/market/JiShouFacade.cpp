/*
 * Builds the market's view and mediators once and registers them at each start, comparing the
 * signed-in club with the last one to decide whether the market's state may stay. All the
 * mediators work on parts of one shared frame, so that frame has to be built before them.
 */
#include "modules/market/JiShouFacade.h"

#include "modules/market/JiShouMeds.h"
#include "shell/records/UserConfig.h"
#include "ui/kit/ModuleContext.h"

namespace market {

JiShouFacade::JiShouFacade(ui::ModuleContext& context)
    : Facade("jishouFacade")
    , m_context(context)
{
}

JiShouFacade::~JiShouFacade() = default;

void JiShouFacade::onInit()
{
    m_frame = std::make_shared<jiShouFrame>(m_context.pictures);
    m_frameMed = std::make_shared<JiShouMed>(m_context, m_frame);
    m_buyMed = std::make_shared<JiaoYiMed>(m_frame->buyHall);
    for (size_t i = 0; i < m_categories.size(); ++i)
        m_categories[i] = std::make_shared<CategoryMed>(m_context, m_frame->buyHall, i);
    m_sell = std::make_shared<ChuShouMed>(m_context, m_frame->sellHall);
}

void JiShouFacade::onStart()
{
    // Registration comes before any selection, so the category mediators already listen when
    // showFirstCategory selects the first button.
    registerMediator(m_frameMed);
    registerMediator(m_buyMed);
    for (const auto& category : m_categories)
        registerMediator(category);
    registerMediator(m_sell);
    const std::string club = shell::UserConfig::obj["uuid"].toString();
    // On the very first start m_shown is false, so the still empty m_club is not taken for another
    // club.
    if (m_shown && club != m_club) {
        // Another club signed in since: nothing of the last club's market stays.
        for (const auto& category : m_categories)
            category->reset();
        m_sell->reset();
        m_frame->tabs->setSelected(m_frame->buyTab);
        m_shown = false;
    }
    m_club = club;
    if (!m_shown)
        showFirstCategory();
}

void JiShouFacade::showFirstCategory()
{
    m_shown = true;
    // The category page hears its button when it reaches the screen, and asks.
    m_frame->buyHall->selectTabList->selectIndex(0);
}

void JiShouFacade::dispose()
{
    disposeMediators();
}

} // namespace market
