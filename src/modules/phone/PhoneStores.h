// What the phone entry keeps on the device, each written at once:
// the recent servers ("server_2_tovalo"), the gateway of the device's first
// quick registration ("amfUrl_lumora"), the last publisher-account name
// ("lumora1") and the install's own random id, from which the device id
// sent to the account service is made. A first read of an absent key
// stores its empty value.
#pragma once

#include "platform/core/Value.h"

#include <string>

namespace platform {
class LocalStore;
}

namespace phone {

class PhoneStores {
public:
    explicit PhoneStores(platform::LocalStore& store)
        : m_store(store)
    {
    }

    // An array of server entries, the most recent first (anything else reads as empty).
    platform::Value recentServers();
    void setRecentServers(const platform::Value& list);

    std::string rememberedGateway();
    void setRememberedGateway(const std::string& gateway);

    std::string lastAccountName();
    void setLastAccountName(const std::string& name);

    // MD5 hex of this install's random 128-bit id, made and kept on the first call.
    std::string deviceUdid();

private:
    std::string text(const char* store, const char* key);
    void setText(const char* store, const char* key, const std::string& value);

    platform::LocalStore& m_store;
};

} // namespace phone
