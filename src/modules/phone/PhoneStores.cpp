/*
 * Reads and writes the phone entry's small records in named local stores. Each read checks the
 * type of what it finds, so damaged or foreign data comes back as an empty value instead of
 * reaching the callers. The text records share one pair of helpers, text and setText, while the
 * recent servers have their own pair because they hold an array. Nothing is cached here: every
 * call opens its store again, and every write is flushed before the call returns.
 */
#include "modules/phone/PhoneStores.h"

#include "modules/phone/ServerList.h"
#include "platform/core/Log.h"
#include "platform/formats/Md5.h"
#include "platform/store/LocalStore.h"

#include <array>
#include <random>

namespace phone {

using platform::Value;

namespace {

constexpr const char* kRecentStore = "server_2_tovalo";
constexpr const char* kRecentKey = "nameArr";
// Serves both as the store's name and as the key inside it.
constexpr const char* kGatewayStore = "amfUrl_lumora";
constexpr const char* kNameStore = "lumora1";
constexpr const char* kNameKey = "name_lumora";
constexpr const char* kDeviceStore = "tovalo_install";
constexpr const char* kDeviceKey = "installId";

// Accepts exactly what freshInstallId makes: 32 lower-case hex digits. Changing one without the
// other would replace the stored id on every call.
bool isInstallId(const std::string& id)
{
    if (id.size() != 32)
        return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

std::string freshInstallId()
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device device; // the system's random source
    std::string id;
    // Four 32-bit words of eight hex digits each give the 32 characters; shifts from 28 down to 0
    // write the highest digit first.
    for (int i = 0; i < 4; ++i) {
        const uint32_t word = device();
        for (int shift = 28; shift >= 0; shift -= 4)
            id += kHex[(word >> shift) & 0xF];
    }
    return id;
}

} // namespace

Value PhoneStores::recentServers()
{
    auto store = m_store.getLocal(kRecentStore);
    const Value& stored = store->data()[kRecentKey];
    if (stored.isUndefined()) {
        store->data().set(kRecentKey, Value::array());
        store->flush();
        return Value::array();
    }
    if (!stored.isArray()) {
        platform::log::info("phone", "the recent servers are not a list; read as none");
        return Value::array();
    }
    Value out = Value::array();
    // Non-objects are skipped and the length is capped in the returned copy only; the stored array
    // stays as it was.
    for (const Value& entry : stored.elements())
        if (entry.isObject() && out.length() < kMaxServerEntries)
            out.push(entry);
    return out;
}

void PhoneStores::setRecentServers(const Value& list)
{
    auto store = m_store.getLocal(kRecentStore);
    store->data().set(kRecentKey, list);
    store->flush();
}

std::string PhoneStores::text(const char* name, const char* key)
{
    auto store = m_store.getLocal(name);
    const Value& stored = store->data()[key];
    if (stored.isUndefined()) {
        store->data().set(key, "");
        store->flush();
        return {};
    }
    return stored.isString() ? stored.asString() : std::string();
}

void PhoneStores::setText(const char* name, const char* key, const std::string& value)
{
    auto store = m_store.getLocal(name);
    store->data().set(key, value);
    store->flush();
}

std::string PhoneStores::rememberedGateway()
{
    return text(kGatewayStore, kGatewayStore);
}

void PhoneStores::setRememberedGateway(const std::string& gateway)
{
    setText(kGatewayStore, kGatewayStore, gateway);
}

std::string PhoneStores::lastAccountName()
{
    return text(kNameStore, kNameKey);
}

void PhoneStores::setLastAccountName(const std::string& name)
{
    setText(kNameStore, kNameKey, name);
}

std::string PhoneStores::deviceUdid()
{
    std::string id = text(kDeviceStore, kDeviceKey);
    // On a first run text() has just stored "", which fails this check, so a new id replaces it. A
    // damaged id is replaced the same way, and the device id changes with it.
    if (!isInstallId(id)) {
        id = freshInstallId();
        setText(kDeviceStore, kDeviceKey, id);
    }
    return platform::md5Hex(id);
}

} // namespace phone
