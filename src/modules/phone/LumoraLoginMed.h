// The publisher-account sign-in: on LumoraLogin the screen goes onto the
// main layer with the last account name; confirm sends 2004 with the typed
// name and password on the gateway the entry already switched to; every
// reply remembers the typed name. Cancel goes back to the entry screen,
// register to the register screen.
#pragma once

#include "modules/phone/LumoraLogin.h"
#include "modules/phone/PhoneEntry.h"
#include "platform/display/MouseEvent.h"
#include "shell/framework/Mediator.h"

#include <memory>

namespace phone {

class LumoraLoginMed : public shell::MediatorOf<LumoraLogin> {
public:
    static constexpr std::string_view kName = "lumoraLoginMed";

    LumoraLoginMed(PhoneEntry& entry, std::shared_ptr<LumoraLogin> frame);

    void onRegister() override;
    void onRemove() override;
    void handleAction(shell::Action& action) override;

    // The last account name as stored.
    std::string NameArray() { return m_entry.stores.lastAccountName(); }

private:
    void onAddedToStage(platform::Event& event);
    void onOk(platform::display::MouseEvent& event);
    void onNo(platform::display::MouseEvent& event);
    void onReg(platform::display::MouseEvent& event);
    void onReply(const std::string& name, PublisherSignInResult result);
    void takeOff();

    PhoneEntry& m_entry;
};

} // namespace phone
