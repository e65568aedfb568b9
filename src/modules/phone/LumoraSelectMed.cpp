#include "modules/phone/LumoraSelectMed.h"

#include "modules/phone/ServerElements.h"
#include "shell/framework/ActionCollection.h"
#include "shell/records/GameConfig.h"
#include "shell/root/Application.h"
#include "ui/paging/FlipPageEvent.h"

namespace phone {

using platform::Value;
using platform::display::MouseEvent;
namespace ActionCollection = shell::ActionCollection;

LumoraSelectMed::LumoraSelectMed(PhoneEntry& entry, std::shared_ptr<LumoraSelect> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_entry(entry)
{
    addInterest(ActionCollection::LumoraSelect);
}

void LumoraSelectMed::onRegister()
{
    listen(frame(), platform::Event::ADDED_TO_STAGE, &LumoraSelectMed::onAddedToStage);
}

void LumoraSelectMed::onRemove()
{
    ++m_fetch; // a list still on its way is not drawn
    takeOff();
}

void LumoraSelectMed::handleAction(shell::Action& action)
{
    if (action.type() != ActionCollection::LumoraSelect)
        return;
    if (auto* app = shell::Application::interese(); app && !frame().parent())
        app->mainFrame()->addChild(framePtr());
}

void LumoraSelectMed::takeOff()
{
    if (auto* parent = frame().parent())
        parent->removeChild(&frame());
}

void LumoraSelectMed::onAddedToStage(platform::Event&)
{
    LumoraSelect& screen = frame();
    screen.build();
    listen(*screen.fix_list, ServerElements::SELECT, &LumoraSelectMed::onSelect);
    listen(*screen.fix_zuijin, ServerElements::SELECT, &LumoraSelectMed::onSelect);
    listen(*screen.pageBar, ui::FlipPageEvent::FLIP_PAGE_EVENT, &LumoraSelectMed::onPage);
    listen(*screen.btn_retry, MouseEvent::CLICK, &LumoraSelectMed::onRetry);
    listen(*screen.btn_back, MouseEvent::CLICK, &LumoraSelectMed::onBack);
    screen.setRecent(NameArray());
    fetch();
}

void LumoraSelectMed::fetch()
{
    // Nothing of the last visit's list stays while this one is on its way.
    frame().showNotice("");
    frame().setValue({});
    const uint64_t fetch = ++m_fetch;
    m_entry.fetchServerList(callbacks().wrap([this, fetch](platform::Parsed<ServerList> list) {
        if (fetch != m_fetch)
            return;
        if (!list) {
            // The recent row still works; the grid says why it is empty.
            frame().showNotice("服务器列表获取失败，请检查网络后重试");
            return;
        }
        m_edition = gridEntries(*list, shell::GameConfig::id, true);
        frame().setValue(gridEntries(*list, shell::GameConfig::id, PhoneEntry::isTester()));
    }));
}

void LumoraSelectMed::onSelect(shell::BaseEvent& event)
{
    const Value chosen = event.data();
    if (!chosen.isObject())
        return;
    // The stored servers take their current fields from the list, the
    // chosen one first; a recent server chosen goes with its current gateway.
    const Value recent = rememberChoice(NameArray(), chosen, m_edition);
    m_entry.stores.setRecentServers(recent);
    dispatchAction(ActionCollection::LumoraMain, recent[size_t(0)]);
    takeOff();
}

void LumoraSelectMed::onPage(shell::BaseEvent& event)
{
    frame().showPage(event.data().toInt32());
}

void LumoraSelectMed::onRetry(MouseEvent&)
{
    fetch();
}

void LumoraSelectMed::onBack(MouseEvent&)
{
    dispatchAction(ActionCollection::LumoraMain);
    takeOff();
}

} // namespace phone
