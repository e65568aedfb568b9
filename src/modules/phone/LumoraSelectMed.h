// The server-list screen's mediator: on LumoraSelect the screen goes onto
// the main layer; each showing fetches the list afresh (only the latest
// fetch is drawn) and reads the recent servers. A chosen server goes back to
// the entry screen and to the front of the recent servers; a list that
// cannot be had shows a notice with a retry and a way back.
#pragma once

#include "modules/phone/LumoraSelect.h"
#include "modules/phone/PhoneEntry.h"
#include "platform/display/MouseEvent.h"
#include "shell/framework/BaseEvent.h"
#include "shell/framework/Mediator.h"

#include <memory>
#include <vector>

namespace phone {

class LumoraSelectMed : public shell::MediatorOf<LumoraSelect> {
public:
    static constexpr std::string_view kName = "lumoraSelectMed";

    LumoraSelectMed(PhoneEntry& entry, std::shared_ptr<LumoraSelect> frame);

    void onRegister() override;
    void onRemove() override;
    void handleAction(shell::Action& action) override;

    // The recent servers as stored.
    platform::Value NameArray() { return m_entry.stores.recentServers(); }

private:
    void onAddedToStage(platform::Event& event);
    void fetch();
    void onSelect(shell::BaseEvent& event);
    void onPage(shell::BaseEvent& event);
    void onRetry(platform::display::MouseEvent& event);
    void onBack(platform::display::MouseEvent& event);
    void takeOff();

    PhoneEntry& m_entry;
    uint64_t m_fetch = 0;
    // This edition's entries of the last list, hidden ones too.
    std::vector<platform::Value> m_edition;
};

} // namespace phone
