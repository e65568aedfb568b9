// Who is signed in, and the client-side state several modules share during
// one run. Everything here lives in memory and is lost when the client
// stops, except the remembered own-account names (NameArray).
#pragma once

#include "platform/core/Value.h"
#include "shell/records/TitleVO.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class LocalStore;
}

namespace shell {

struct UserConfig {
    static inline std::optional<std::string> openid;
    static inline std::optional<std::string> url; // resource base of the loose XML files
    static inline std::optional<std::string> GameConfigUrl; // configuration base
    static inline std::string FontName;
    // The sign-in reply, stored whole; undefined until the first one.
    static inline platform::Value obj;
    static inline std::optional<std::string> kuaike; // "1" guest, "2" account
    static inline std::optional<TitleVO> userDate;
    static inline int taskPoint = 0;
    static inline bool taskCom = false;
    static inline std::optional<std::string> playerID;
    static inline int MissionArrow = 1;
    static inline bool showPaiHang = true;
    static inline int shengyin = 1; // sound switch
    static inline constexpr int qiuYuanQianghuaLV = 11;
    static inline bool ShowVip = true;

    // The mission the tutorial follows ("#1" first sign-in guide, "-1" none).
    // Setting it, to any value, resets taskPoint to 0.
    static const std::optional<std::string>& taskId() { return s_taskId; }
    static void setTaskId(std::string id)
    {
        s_taskId = std::move(id);
        taskPoint = 0;
    }

    // The ten first-visit flags read and write the field of the same name
    // in the sign-in reply; without a reply they read false and writes are lost.
    static bool flag(std::string_view name) { return obj[name].toBoolean(); }
    static void setFlag(std::string_view name, bool value) { obj.set(name, value); }
#define TV_FIRST_VISIT_FLAG(name)                                                                            \
    static bool name()                                                                                       \
    {                                                                                                        \
        return flag(#name);                                                                                  \
    }                                                                                                        \
    static void set_##name(bool value)                                                                       \
    {                                                                                                        \
        setFlag(#name, value);                                                                               \
    }
    TV_FIRST_VISIT_FLAG(battleResult)
    TV_FIRST_VISIT_FLAG(oneTaskResult)
    TV_FIRST_VISIT_FLAG(twoTaskResult)
    TV_FIRST_VISIT_FLAG(threeTaskResult)
    TV_FIRST_VISIT_FLAG(playerResult)
    TV_FIRST_VISIT_FLAG(buildingResult)
    TV_FIRST_VISIT_FLAG(sponsorResult)
    TV_FIRST_VISIT_FLAG(teamInfoResult)
    TV_FIRST_VISIT_FLAG(formationResult)
    TV_FIRST_VISIT_FLAG(playerListResult)
#undef TV_FIRST_VISIT_FLAG

    // The remembered own-account names: store "orbek", key `nameArr`, a list
    // of records each holding the account name `names`, newest last. Reading
    // creates an empty list on a fresh device (and flushes); records of the
    // wrong shape are skipped, and a list that is no list reads as empty.
    // Only the newest kRememberedNames are read and written back.
    static constexpr size_t kRememberedNames = 50;
    static platform::Value NameArray();
    static void setNameArray(const platform::Value& list);
    // The store the names live in; set once at start-up.
    static void setLocalStore(platform::LocalStore* store)
    {
        s_store = store;
    }

    // Back to the state of a fresh process (tests).
    static void reset();

private:
    static inline std::optional<std::string> s_taskId;
    static inline platform::LocalStore* s_store = nullptr;
};

} // namespace shell
