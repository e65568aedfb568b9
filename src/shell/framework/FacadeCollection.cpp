#include "shell/framework/FacadeCollection.h"

#include "platform/core/Log.h"

#include <map>

namespace shell {

namespace {

using Sets = std::vector<int>;
// Differs from an empty Sets {}: with no value startFacade ignores the module, while an empty list
// means there is nothing to fetch.
constexpr std::nullopt_t kNoCase = std::nullopt;

// A module whose real facade has not been installed: named, and otherwise inert.
class StandInFacade : public Facade {
public:
    using Facade::Facade;
};

// Owns the modules but only borrows the three services, which must outlive their use here or be
// set to null first. A non-empty module list is also the mark that the modules have been built.
struct Registry {
    std::vector<std::unique_ptr<Facade>> modules; // in table order
    std::map<std::string, FacadeCollection::FacadeFactory, std::less<>> installed;
    PictureSetService* pictureSets = nullptr;
    FamilyCalls* calls = nullptr;
    ErrorBox* errorBox = nullptr;
};

// Created on first use, so an install that runs during static initialisation already finds it.
Registry& registry()
{
    static Registry instance;
    return instance;
}

// Without a picture collection every set "arrives" at once; an empty list
// never calls back, as the real one behaves.
class ImmediatePictureSets : public PictureSetService {
public:
    // Calls back before returning, so a module started through it is running when startFacade
    // returns. The failure callback is left unnamed because this fetch cannot fail.
    void getCanves(
        const std::vector<int>& sets, std::function<void()> onAllArrived, std::function<void()>) override
    {
        if (!sets.empty() && onAllArrived)
            onAllArrived();
    }
};

// Builds the modules once. A factory must not look up modules itself: while the list is still
// empty, that would start the building again.
void createModules()
{
    auto& r = registry();
    if (!r.modules.empty())
        return;
    for (const auto& entry : FacadeCollection::table()) {
        auto it = r.installed.find(entry.field);
        std::unique_ptr<Facade> facade = it != r.installed.end() && it->second ? it->second() : nullptr;
        if (!facade)
            facade = std::make_unique<StandInFacade>(entry.moduleName);
        r.modules.push_back(std::move(facade));
    }
}

// Finds a row and its module together. On a miss it leaves the module pointer as it was, so
// callers set it to null beforehand.
const ModuleEntry* entryOfId(std::string_view id, Facade** module)
{
    createModules();
    const auto& table = FacadeCollection::table();
    for (size_t i = 0; i < table.size(); ++i) {
        // Compares the id the facade gives itself, so an installed facade must be constructed with
        // the name its callers use.
        if (registry().modules[i]->id() == id) {
            *module = registry().modules[i].get();
            return &table[i];
        }
    }
    return nullptr;
}

} // namespace

// Both point into the registry without owning, so clear() has to null them along with the modules.
Facade* FacadeCollection::lastFacade = nullptr;
Facade* FacadeCollection::nextFacade = nullptr;

const std::vector<ModuleEntry>& FacadeCollection::table()
{
    // A field and its module name can differ in case, as missionFacade and MissionFacade do, and
    // comparisons are exact, so byField and byId need their own spelling. The sets matter for the
    // first start only: shopFacade waits for 300 and 30001 once, and later starts go straight
    // through.
    static const std::vector<ModuleEntry> entries = {
        {"lumora", "lumora", "LumoraFacade", Sets {}, true, false},
        {"chongzhi", "chongzhi", "ChongZhiFacade", Sets {24}, true, true},
        {"loadFacade", "loadFacade", "LoadFacade", kNoCase, false, false},
        {"titleFacade", "titleFacade", "TitleFacade", Sets {}, false, true},
        {"mainInterFaceFacade", "mainInterfaceFacade", "MainInterfaceFacade", Sets {}, true, true},
        {"tacticsFacade", "tacticsFacade", "TacticsFacade", Sets {}, true, true},
        {"playersFacade", "playersFacade", "PlayersFacade", Sets {}, true, true},
        {"matchFacade", "matchFacade", "MatchFacde", Sets {}, true, true},
        {"sponsorFacade", "sponsorFacade", "SponsorFacade", Sets {}, true, true},
        {"newsFacade", "newsFacade", "NewsFacede", Sets {}, true, true},
        {"signFacade", "signFacade", "SignFacade", Sets {}, true, true},
        {"stadiumFacade", "stadiumFacade", "StadiumFacade", Sets {}, true, true},
        {"storageFacade", "storageFacade", "StorageFacade", Sets {}, true, true},
        {"userFrame", "userFrame", "UserFrameFacade", Sets {201, 203, 2030, 2031, 2032}, true, true},
        {"shopFacade", "shopFacade", "ShopFacade", Sets {300, 30001}, true, true},
        {"friendFacade", "friendFacade", "FriendFacade", Sets {}, false, true},
        {"paihangbang", "paihangbang", "PaiHangBangFacade", Sets {14}, true, false},
        {"creatTeamFacade", "creatTeamFacade", "CreatTeamFacade", Sets {}, true, true},
        {"newUserFacade", "newUserFacade", "NewUserFacade", Sets {}, true, false},
        {"vipFacade", "vipFacade", "VipFacade", Sets {301}, true, true},
        {"loginAwardFacade", "loginAwardFacade", "LoginAwardFacade", Sets {302}, true, true},
        {"livenessFacade", "livenessFacade", "LivenessFacade", Sets {200, 204, 2040}, true, true},
        {"selectMatchFacade", "selectMatchFacade", "SelectMatchFacade", Sets {}, true, true},
        {"manageFacade", "manageFacade", "ManageFacade", Sets {207, 20100, 20101, 20102, 20103, 20104, 20105},
            true, true},
        {"glimraFacade", "glimraFacade", "GlimraFacade", Sets {2011, 20110, 20111, 20112, 20113, 20114}, true,
            true},
        {"jishouFacade", "jishouFacade", "JiShouFacade", Sets {2012, 20120, 20121, 20122, 20123}, true, true},
        {"tacticsStudyFacade", "tacticsStudyFacade", "TacticsStudyFacade",
            Sets {2020, 2021, 2022, 2023, 2024, 2025, 2026, 2027, 2028, 205, 2050, 2051, 2052}, true, true},
        {"zhengxingQianghuaFacade", "zhengxingQianghuaFacade", "ZhenxingQianghuaFacade", Sets {303}, true,
            true},
        {"guanggao", "guanggao", "GuangGaoFacade", kNoCase, false, false},
        {"missionFacade", "MissionFacade", "MissionFacade", Sets {}, false, true},
        {"tuijianFacade", "tuijianFacade", "TuiJianFacade", Sets {}, true, true},
        {"zellyaoqingFacade", "zellyaoqingFacade", "YaoQingFacade",
            Sets {2013, 20130, 20131, 20132, 20133, 20134}, true, true},
        {"daliansaiFacade", "daLianSaiFacade", "daLianSaiFacade", Sets {6, 7, 8, 17, 18, 19, 20, 22, 26},
            true, true},
        {"xinwenFacade", "xinwenFacade", "XinWenFacade", Sets {2014}, true, true},
        {"qiuYuanQiangHuaFacade", "qiuYuanQiangHuaFacade", "QiuYuanQiangHuaFacade", Sets {2015}, true, true},
        {"weiZhixunLianFacade", "weiZhixunLianFacade", "WeiZhiXunLianFacade", Sets {2016}, true, true},
        {"nengLiangFacade", "nengLiangFacade", "NengLiangFacede", Sets {2017}, false, true},
        {"qiuTanFacade", "qiuTanFacade", "QiuTanFacade", Sets {2018}, true, true},
        // The stored-report viewer asks for an empty list of sets, which never
        // calls back: its first startFacade does not start it.
        {"matchOverFacade", "matchOverFacade", "MatchOverFacade", Sets {}, true, true},
        {"sevenDaysRewardFacade", "sevenDaysRewardFacade", "SevenDaysRewardFacade", Sets {2019}, true, true},
        {"richangliansaiFacade", "RiChangLianSaiFacade", "RiChangLianSaiFacade",
            Sets {5, 6, 7, 8, 10, 12, 15, 16}, true, true},
        {"huodong", "huodong", "HuoDongFacade", Sets {11}, true, true},
        {"richangBeiSai", "richangBeiSai", "RiChangBeiSaiFacade", Sets {13}, true, true},
        {"honor", "honor", "HonorFacade", Sets {}, true, true},
        {"lianSaiSelect", "LianSaiSelectFacade", "LianSaiSelectFacade", Sets {21}, true, true},
        {"shezhiFacade", "SheZhiFacade", "SheZhiFacade", Sets {25}, true, true},
        {"shouchongFacade", "shouchongFacade", "ShouChongFacade", Sets {28}, true, true},
    };
    return entries;
}

// Puts a factory on record for a table field; a second install before the modules are built
// replaces the first. An unknown field gives false.
bool FacadeCollection::install(std::string_view field, FacadeFactory factory)
{
    auto& r = registry();
    // Once built, modules may already be held by pointer elsewhere, so they are not swapped.
    if (!r.modules.empty())
        return false;
    for (const auto& entry : table()) {
        if (field == entry.field) {
            r.installed.insert_or_assign(std::string(field), std::move(factory));
            return true;
        }
    }
    return false;
}

// Tells whether a factory is on record, not whether it produced a facade.
bool FacadeCollection::installed(std::string_view field)
{
    return registry().installed.count(field) != 0;
}

void FacadeCollection::setPictureSetService(PictureSetService* service)
{
    registry().pictureSets = service;
}

void FacadeCollection::setFamilyCalls(FamilyCalls* calls)
{
    registry().calls = calls;
}

void FacadeCollection::setErrorBox(ErrorBox* box)
{
    // Null is allowed; a failed fetch is then only logged.
    registry().errorBox = box;
}

namespace {

// Fetches MODULE's sets and starts it; when they fail, a box offers the
// same fetch again (the game leaves the module unopened without a word).
void fetchSetsThenStart(Facade* module, const std::vector<int>& sets)
{
    static ImmediatePictureSets immediate;
    // Looked up on each call, so a retry uses whichever service is set by then.
    PictureSetService* service = registry().pictureSets ? registry().pictureSets : &immediate;
    // The callbacks hold the bare module pointer, so they must not run after clear() has destroyed
    // the modules. A start that arrives when the module is already running does no harm, as
    // startup() then does nothing.
    service->getCanves(
        sets, [module] { module->startup(); },
        [module, sets] {
            // The module is still uninitialized here, so a later startFacade fetches again even if
            // the box is never answered.
            platform::log::warn("registry", "the picture sets of ", module->id(), " did not load");
            if (auto* box = registry().errorBox)
                box->show(std::string(FacadeCollection::kSetsFailedMessage),
                    [module, sets] { fetchSetsThenStart(module, sets); });
        });
}

} // namespace

Facade* FacadeCollection::byField(std::string_view field)
{
    // Even a look-up of an unknown field builds the modules and so ends the time for installing.
    createModules();
    const auto& entries = table();
    for (size_t i = 0; i < entries.size(); ++i) {
        if (field == entries[i].field)
            return registry().modules[i].get();
    }
    return nullptr;
}

Facade* FacadeCollection::byId(std::string_view id)
{
    Facade* module = nullptr;
    entryOfId(id, &module);
    return module;
}

void FacadeCollection::startFacade(std::string_view id)
{
    // Comes before the look-up, so the title bar hears of every id, including those that start
    // nothing.
    if (auto* calls = registry().calls)
        calls->titleBar().changBangZhu(id);

    Facade* module = nullptr;
    const ModuleEntry* entry = entryOfId(id, &module);
    // The second test asks whether the row has a list at all, not whether the list has entries.
    if (!entry || !entry->pictureSets)
        return;
    // Recorded before the fetch, so lastFacade may name a module that is still waiting for its
    // pictures.
    if (entry->recordedAsLast)
        lastFacade = module;

    const bool isMainScreen = module == &mainInterFaceFacade();
    // The main screen never has picture sets, so it always starts here at once.
    if (!module->initialized() && (!entry->pictureSets->empty() || module == &matchOverFacade())) {
        // For userFrame the first start waits here for its five sets. After a dispose
        // initialized() is still true, so the next start takes the other branch. matchOverFacade
        // comes here with an empty list and stays unstarted until something else calls its
        // startup().
        fetchSetsThenStart(module, *entry->pictureSets);
    } else {
        module->startup();
    }
    // The mission module goes with the main screen and starts after it. It is not the main screen
    // itself, so the recursion ends after one level.
    if (isMainScreen)
        startFacade(missionFacade().id());
}

void FacadeCollection::closerFacade(std::string_view id)
{
    Facade* module = nullptr;
    const ModuleEntry* entry = entryOfId(id, &module);
    // A row without a close case is left running, and an unknown id is ignored.
    if (!entry || !entry->closerHasCase)
        return;
    // Called whether or not the module is running, so each dispose() must tolerate a stopped
    // module.
    module->dispose();
    // Closing the main screen takes the friend module down as well, although starting it does not
    // bring that one up.
    if (module == &mainInterFaceFacade()) {
        closerFacade(missionFacade().id());
        closerFacade(friendFacade().id());
    }
}

void FacadeCollection::clear()
{
    auto& r = registry();
    // Destroyed while the services are still set. With the list empty, install() accepts factories
    // again and the next look-up builds a new set of modules.
    r.modules.clear();
    r.installed.clear();
    r.pictureSets = nullptr;
    r.calls = nullptr;
    r.errorBox = nullptr;
    lastFacade = nullptr;
    nextFacade = nullptr;
}

} // namespace shell
