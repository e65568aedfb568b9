// The registry of the 47 feature modules and the navigation between them.
//
//   FacadeCollection::startFacade(FacadeCollection::shopFacade().id());
//   FacadeCollection::closerFacade(FacadeCollection::mainInterFaceFacade().id());
//
// startFacade sets the title bar's help, records the module as the last one
// opened (all but the title bar, the missions, the friend drawer and the
// energy pop-up), fetches the module's picture sets on its first start and
// then starts it; starting the main screen also starts the missions.
// closerFacade disposes it; closing the main screen also closes the missions
// and the friend drawer. Starting or disposing a module directly skips all
// of that.
//
// Modules are created on first use, in table order. The shell knows no
// module class: each real module installs its facade under its field name at
// start-up (install), before the registry is first used; a field nobody
// installed holds a stand-in facade of the right name.
#pragma once

#include "shell/framework/Facade.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/framework/ModuleServices.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

struct ModuleEntry {
    const char* field; // the registry's field name, as liveness rows name it
    const char* moduleName; // the facade's name; its id is this followed by "_id"
    const char* facadeClass; // the facade class of the module
    // Picture sets fetched before the first start; nullopt where startFacade has no case.
    std::optional<std::vector<int>> pictureSets;
    bool recordedAsLast;
    bool closerHasCase;
};

class FacadeCollection {
public:
    using FacadeFactory = std::function<std::unique_ptr<Facade>()>;

    // The fixed module table, in declared order.
    static const std::vector<ModuleEntry>& table();

    // Installs the real module under FIELD; must run before the registry is
    // first used. Returns false for an unknown field or once modules exist.
    static bool install(std::string_view field, FacadeFactory factory);
    // Whether a family installed a real module under FIELD.
    static bool installed(std::string_view field);

    // What the registry uses: the picture sets, the title bar's help (through
    // the families' calls) and a box for a family whose sets did not load,
    // whose button fetches them again. Null: the stand-ins (sets arrive at
    // once, no help, a log line).
    static void setPictureSetService(PictureSetService* service);
    static void setFamilyCalls(FamilyCalls* calls);
    static void setErrorBox(ErrorBox* box);
    static constexpr std::string_view kSetsFailedMessage = "资源加载失败，请点击确定重试。";

    static void startFacade(std::string_view id);
    static void closerFacade(std::string_view id);

    // The module of a field name or of an id; null when there is none.
    static Facade* byField(std::string_view field);
    static Facade* byId(std::string_view id);

    static Facade* lastFacade;
    static Facade* nextFacade;

#define TV_MODULE_FIELD(field)                                                                               \
    static Facade& field()                                                                                   \
    {                                                                                                        \
        return *byField(#field);                                                                             \
    }
    TV_MODULE_FIELD(lumora)
    TV_MODULE_FIELD(chongzhi)
    TV_MODULE_FIELD(loadFacade)
    TV_MODULE_FIELD(titleFacade)
    TV_MODULE_FIELD(mainInterFaceFacade)
    TV_MODULE_FIELD(tacticsFacade)
    TV_MODULE_FIELD(playersFacade)
    TV_MODULE_FIELD(matchFacade)
    TV_MODULE_FIELD(sponsorFacade)
    TV_MODULE_FIELD(newsFacade)
    TV_MODULE_FIELD(signFacade)
    TV_MODULE_FIELD(stadiumFacade)
    TV_MODULE_FIELD(storageFacade)
    TV_MODULE_FIELD(userFrame)
    TV_MODULE_FIELD(shopFacade)
    TV_MODULE_FIELD(friendFacade)
    TV_MODULE_FIELD(paihangbang)
    TV_MODULE_FIELD(creatTeamFacade)
    TV_MODULE_FIELD(newUserFacade)
    TV_MODULE_FIELD(vipFacade)
    TV_MODULE_FIELD(loginAwardFacade)
    TV_MODULE_FIELD(livenessFacade)
    TV_MODULE_FIELD(selectMatchFacade)
    TV_MODULE_FIELD(manageFacade)
    TV_MODULE_FIELD(glimraFacade)
    TV_MODULE_FIELD(jishouFacade)
    TV_MODULE_FIELD(tacticsStudyFacade)
    TV_MODULE_FIELD(zhengxingQianghuaFacade)
    TV_MODULE_FIELD(guanggao)
    TV_MODULE_FIELD(missionFacade)
    TV_MODULE_FIELD(tuijianFacade)
    TV_MODULE_FIELD(zellyaoqingFacade)
    TV_MODULE_FIELD(daliansaiFacade)
    TV_MODULE_FIELD(xinwenFacade)
    TV_MODULE_FIELD(qiuYuanQiangHuaFacade)
    TV_MODULE_FIELD(weiZhixunLianFacade)
    TV_MODULE_FIELD(nengLiangFacade)
    TV_MODULE_FIELD(qiuTanFacade)
    TV_MODULE_FIELD(matchOverFacade)
    TV_MODULE_FIELD(sevenDaysRewardFacade)
    TV_MODULE_FIELD(richangliansaiFacade)
    TV_MODULE_FIELD(huodong)
    TV_MODULE_FIELD(richangBeiSai)
    TV_MODULE_FIELD(honor)
    TV_MODULE_FIELD(lianSaiSelect)
    TV_MODULE_FIELD(shezhiFacade)
    TV_MODULE_FIELD(shouchongFacade)
#undef TV_MODULE_FIELD

    // Drops every module and installation, back to before first use: the
    // client stopping (modules hold what they were handed), and tests.
    static void clear();
    static void resetForTests()
    {
        clear();
    }
};

} // namespace shell
