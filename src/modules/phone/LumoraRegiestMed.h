// The publisher-account registration: on LumoraReg the screen goes onto the
// main layer, emptied; confirm checks the fields, asks the account service
// whether the name is free, registers it and signs in at once with the
// name and password that were registered. Cancel goes back to the sign-in.
#pragma once

#include "modules/phone/LumoraRegiest.h"
#include "modules/phone/PhoneEntry.h"
#include "platform/display/MouseEvent.h"
#include "shell/framework/Mediator.h"

#include <memory>

namespace phone {

class LumoraRegiestMed : public shell::MediatorOf<LumoraRegiest> {
public:
    static constexpr std::string_view kName = "lumoraRegMed";

    LumoraRegiestMed(PhoneEntry& entry, std::shared_ptr<LumoraRegiest> frame);

    void onRegister() override;
    void onRemove() override;
    void handleAction(shell::Action& action) override;

private:
    void onAddedToStage(platform::Event& event);
    void onOk(platform::display::MouseEvent& event);
    void onNo(platform::display::MouseEvent& event);
    void onNameChecked(const std::string& name, const platform::Secret& password, AccountAnswer answer);
    void onRegistered(const std::string& name, const platform::Secret& password, AccountAnswer answer);
    void takeOff();

    PhoneEntry& m_entry;
    // A confirm on its way (name check, registration, sign-in): a second press waits.
    bool m_busy = false;
};

} // namespace phone
