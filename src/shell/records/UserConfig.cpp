#include "shell/records/UserConfig.h"

#include "platform/core/Log.h"
#include "platform/store/LocalStore.h"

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
    if (stored.isUndefined()) {
        store->data().set(kNamesKey, platform::Value::array());
        store->flush();
        return names;
    }
    if (!stored.isArray()) {
        platform::log::info("store", "remembered names are not a list; read as none");
        return names;
    }
    for (const auto& record : stored.elements()) {
        if (record["names"].isString())
            names.push(record);
    }
    return names;
}

void UserConfig::setNameArray(const platform::Value& list)
{
    if (!s_store)
        return;
    auto store = s_store->getLocal(kNamesStore);
    store->data().set(kNamesKey, list);
    store->flush();
}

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
