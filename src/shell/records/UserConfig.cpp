/*
 * Reads and writes the remembered account names in the local store and returns the shared static
 * state to its starting values. Both directions keep the newest kRememberedNames entries at the
 * end of the list; without a store, reading gives an empty list and writing does nothing.
 */
#include "shell/records/UserConfig.h"

#include "platform/core/Log.h"
#include "platform/store/LocalStore.h"

#include <vector>

namespace shell {

namespace {

constexpr std::string_view kNamesStore = "orbek";
constexpr std::string_view kNamesKey = "nameArr";

} // namespace

platform::Value UserConfig::NameArray()
{
    platform::Value names = platform::Value::array();
    if (!s_store)
        return names;
    auto store = s_store->getLocal(kNamesStore);
    const platform::Value& stored = store->data()[kNamesKey];
    // The key has never been written: store an empty list at once, so that later runs find one.
    if (stored.isUndefined()) {
        store->data().set(kNamesKey, platform::Value::array());
        store->flush();
        return names;
    }
    if (!stored.isArray()) {
        platform::log::info("store", "remembered names are not a list; read as none");
        return names;
    }
    // The newest come last; a long list (damaged, or planted) costs no more
    // than the few the drop list shows.
    const auto& records = stored.elements();
    std::vector<platform::Value> newest;
    // Walks back from the newest. Records without a text `names` are passed over and do not use up
    // a place among the 50.
    for (auto it = records.rbegin(); it != records.rend() && newest.size() < kRememberedNames; ++it) {
        if ((*it)["names"].isString())
            newest.push_back(*it);
    }
    // The collected records are newest first; reversing them again restores the stored order,
    // newest last.
    for (auto it = newest.rbegin(); it != newest.rend(); ++it)
        names.push(*it);
    return names;
}

void UserConfig::setNameArray(const platform::Value& list)
{
    if (!s_store)
        return;
    platform::Value kept = list;
    if (list.isArray() && list.elements().size() > kRememberedNames) {
        kept = platform::Value::array();
        const auto& records = list.elements();
        // With 60 records this copies indexes 10 to 59. They are counted as they stand; their
        // shape is judged on reading.
        for (size_t i = records.size() - kRememberedNames; i < records.size(); ++i)
            kept.push(records[i]);
    }
    auto store = s_store->getLocal(kNamesStore);
    store->data().set(kNamesKey, kept);
    store->flush();
}

// The store pointer is left alone, so a caller that set one must also take it away.
void UserConfig::reset()
{
    openid.reset();
    url.reset();
    GameConfigUrl.reset();
    FontName.clear();
    obj = platform::Value();
    kuaike.reset();
    userDate.reset();
    s_taskId.reset();
    taskPoint = 0;
    taskCom = false;
    playerID.reset();
    MissionArrow = 1;
    showPaiHang = true;
    shengyin = 1;
    ShowVip = true;
}

} // namespace shell
