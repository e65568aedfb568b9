// The module registry as a whole: every row of the registry against the
// game's table, and every installed family's screens built headless on the
// real client, their frames' qualified names unique and well formed, and
// every picture they ask for found in the art list.
#include "harness/FamilyTest.h"
#include "harness/StandInServer.h"

#include "platform/core/Log.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/EventBus.h"
#include "shell/framework/FacadeCollection.h"
#include "ui/components/Canvas.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <typeinfo>

namespace {

using shell::FacadeCollection;

// Only Yes expects recordedAsLast to be true. No and NoCase both expect false; the difference
// between them is for the reader of the table.
enum class Rec { Yes, No, NoCase };
// An absent list is not the same as an empty one: Sets {} is a row with a case that names no sets,
// while this is a row without any. The comparison below tells them apart, and so does the choice
// of start in the screens test.
constexpr std::nullopt_t kNoCase = std::nullopt;
using Sets = std::vector<int>;

// One expected row. The strings are compared letter by letter, so spellings such as "MatchFacde"
// and "NewsFacede" belong to the expectation, and tidying them here would fail the test.
struct Row {
    const char* field;
    const char* moduleName;
    const char* facadeClass;
    // Order counts as well as content, since vectors are compared element by element: the list
    // that puts 205 after 2028 must stay that way round.
    std::optional<std::vector<int>> sets;
    Rec recorded;
    bool closer;
};

// The game's module table, row for row.
const Row kTable[] = {
    {"lumora", "lumora", "LumoraFacade", Sets {}, Rec::Yes, false},
    {"chongzhi", "chongzhi", "ChongZhiFacade", Sets {24}, Rec::Yes, true},
    {"loadFacade", "loadFacade", "LoadFacade", kNoCase, Rec::NoCase, false},
    {"titleFacade", "titleFacade", "TitleFacade", Sets {}, Rec::No, true},
    {"mainInterFaceFacade", "mainInterfaceFacade", "MainInterfaceFacade", Sets {}, Rec::Yes, true},
    {"tacticsFacade", "tacticsFacade", "TacticsFacade", Sets {}, Rec::Yes, true},
    {"playersFacade", "playersFacade", "PlayersFacade", Sets {}, Rec::Yes, true},
    {"matchFacade", "matchFacade", "MatchFacde", Sets {}, Rec::Yes, true},
    {"sponsorFacade", "sponsorFacade", "SponsorFacade", Sets {}, Rec::Yes, true},
    {"newsFacade", "newsFacade", "NewsFacede", Sets {}, Rec::Yes, true},
    {"signFacade", "signFacade", "SignFacade", Sets {}, Rec::Yes, true},
    {"stadiumFacade", "stadiumFacade", "StadiumFacade", Sets {}, Rec::Yes, true},
    {"storageFacade", "storageFacade", "StorageFacade", Sets {}, Rec::Yes, true},
    {"userFrame", "userFrame", "UserFrameFacade", Sets {201, 203, 2030, 2031, 2032}, Rec::Yes, true},
    {"shopFacade", "shopFacade", "ShopFacade", Sets {300, 30001}, Rec::Yes, true},
    {"friendFacade", "friendFacade", "FriendFacade", Sets {}, Rec::No, true},
    {"paihangbang", "paihangbang", "PaiHangBangFacade", Sets {14}, Rec::Yes, false},
    {"creatTeamFacade", "creatTeamFacade", "CreatTeamFacade", Sets {}, Rec::Yes, true},
    {"newUserFacade", "newUserFacade", "NewUserFacade", Sets {}, Rec::Yes, false},
    {"vipFacade", "vipFacade", "VipFacade", Sets {301}, Rec::Yes, true},
    {"loginAwardFacade", "loginAwardFacade", "LoginAwardFacade", Sets {302}, Rec::Yes, true},
    {"livenessFacade", "livenessFacade", "LivenessFacade", Sets {200, 204, 2040}, Rec::Yes, true},
    {"selectMatchFacade", "selectMatchFacade", "SelectMatchFacade", Sets {}, Rec::Yes, true},
    {"manageFacade", "manageFacade", "ManageFacade", Sets {207, 20100, 20101, 20102, 20103, 20104, 20105},
        Rec::Yes, true},
    {"glimraFacade", "glimraFacade", "GlimraFacade", Sets {2011, 20110, 20111, 20112, 20113, 20114}, Rec::Yes,
        true},
    {"jishouFacade", "jishouFacade", "JiShouFacade", Sets {2012, 20120, 20121, 20122, 20123}, Rec::Yes, true},
    {"tacticsStudyFacade", "tacticsStudyFacade", "TacticsStudyFacade",
        Sets {2020, 2021, 2022, 2023, 2024, 2025, 2026, 2027, 2028, 205, 2050, 2051, 2052}, Rec::Yes, true},
    {"zhengxingQianghuaFacade", "zhengxingQianghuaFacade", "ZhenxingQianghuaFacade", Sets {303}, Rec::Yes,
        true},
    {"guanggao", "guanggao", "GuangGaoFacade", kNoCase, Rec::NoCase, false},
    {"missionFacade", "MissionFacade", "MissionFacade", Sets {}, Rec::No, true},
    {"tuijianFacade", "tuijianFacade", "TuiJianFacade", Sets {}, Rec::Yes, true},
    {"zellyaoqingFacade", "zellyaoqingFacade", "YaoQingFacade",
        Sets {2013, 20130, 20131, 20132, 20133, 20134}, Rec::Yes, true},
    {"daliansaiFacade", "daLianSaiFacade", "daLianSaiFacade", Sets {6, 7, 8, 17, 18, 19, 20, 22, 26},
        Rec::Yes, true},
    {"xinwenFacade", "xinwenFacade", "XinWenFacade", Sets {2014}, Rec::Yes, true},
    {"qiuYuanQiangHuaFacade", "qiuYuanQiangHuaFacade", "QiuYuanQiangHuaFacade", Sets {2015}, Rec::Yes, true},
    {"weiZhixunLianFacade", "weiZhixunLianFacade", "WeiZhiXunLianFacade", Sets {2016}, Rec::Yes, true},
    {"nengLiangFacade", "nengLiangFacade", "NengLiangFacede", Sets {2017}, Rec::No, true},
    {"qiuTanFacade", "qiuTanFacade", "QiuTanFacade", Sets {2018}, Rec::Yes, true},
    {"matchOverFacade", "matchOverFacade", "MatchOverFacade", Sets {}, Rec::Yes, true},
    {"sevenDaysRewardFacade", "sevenDaysRewardFacade", "SevenDaysRewardFacade", Sets {2019}, Rec::Yes, true},
    {"richangliansaiFacade", "RiChangLianSaiFacade", "RiChangLianSaiFacade",
        Sets {5, 6, 7, 8, 10, 12, 15, 16}, Rec::Yes, true},
    {"huodong", "huodong", "HuoDongFacade", Sets {11}, Rec::Yes, true},
    {"richangBeiSai", "richangBeiSai", "RiChangBeiSaiFacade", Sets {13}, Rec::Yes, true},
    {"honor", "honor", "HonorFacade", Sets {}, Rec::Yes, true},
    {"lianSaiSelect", "LianSaiSelectFacade", "LianSaiSelectFacade", Sets {21}, Rec::Yes, true},
    {"shezhiFacade", "SheZhiFacade", "SheZhiFacade", Sets {25}, Rec::Yes, true},
    {"shouchongFacade", "shouchongFacade", "ShouChongFacade", Sets {28}, Rec::Yes, true},

};

} // namespace

TEST(Registry, EveryRowIsTheGamesRow)
{
    const auto& table = FacadeCollection::table();
    // Has to stop the test on a mismatch: the loop runs to the registry's size and would read past
    // the end of kTable if the registry were longer.
    ASSERT_EQ(table.size(), std::size(kTable));
    for (size_t i = 0; i < table.size(); ++i) {
        const Row& want = kTable[i];
        // Adds the row's field to each failure message, since the values alone would not tell
        // which row is wrong.
        SCOPED_TRACE(want.field);
        EXPECT_STREQ(table[i].field, want.field);
        EXPECT_STREQ(table[i].moduleName, want.moduleName);
        EXPECT_STREQ(table[i].facadeClass, want.facadeClass);
        // Optionals are equal when both are absent or both hold equal lists, so an absent list
        // against an empty one fails.
        EXPECT_EQ(table[i].pictureSets, want.sets);
        // Turns the three-way value into the registry's plain flag: Yes to true, No and NoCase to
        // false.
        EXPECT_EQ(table[i].recordedAsLast, want.recorded == Rec::Yes);
        EXPECT_EQ(table[i].closerHasCase, want.closer);
    }
}

namespace {

bool wordCharacter(char c)
{
    // Plain ASCII ranges, independent of the locale. A byte of a multi-byte UTF-8 character
    // matches none of them, so such names are refused.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// "pkg.path::Class": a package of dotted words, the first one starting with a
// lower-case letter, then "::" and a class name that does not start with a digit.
bool wellFormedName(std::string_view name)
{
    // Splits at the first "::". In "a::B::C" the type becomes "B::C", whose colons are then
    // refused as characters outside a word.
    const auto colons = name.find("::");
    if (colons == std::string_view::npos)
        return false;
    const std::string_view package = name.substr(0, colons);
    const std::string_view type = name.substr(colons + 2);
    // The emptiness check has to come first, because package[0] of an empty view is not valid to
    // read.
    if (package.empty() || !(package[0] >= 'a' && package[0] <= 'z'))
        return false;
    // True while the current word has no character yet. In "a..b" the first dot sets it again and
    // the second dot finds it still set, so the name is refused.
    bool wordStart = true;
    for (char c : package) {
        if (c == '.') {
            if (wordStart)
                return false;
            wordStart = true;
        } else if (wordCharacter(c)) {
            // Later words may begin with a digit or a capital; only the very first letter of the
            // package is held to lower case.
            wordStart = false;
        } else {
            return false;
        }
    }
    // A word still waiting for its first character here means the package ended in a dot, as in
    // "a.::C". The empty check again guards the read of type[0].
    if (wordStart || type.empty() || (type[0] >= '0' && type[0] <= '9'))
        return false;
    for (char c : type)
        if (!wordCharacter(c))
            return false;
    return true;
}

TEST(RegistryNames, WellFormedQualifiedNames)
{
    // "pkg.v2_x::_Frame9" covers digits and underscores inside a word, and a class name that
    // starts with an underscore.
    for (const char* good : {"com.tovalo.login::LoginFrame", "a::B", "pkg.v2_x::_Frame9"})
        EXPECT_TRUE(wellFormedName(good)) << good;
    // The samples take one rule each: no separator, a capital first letter, an empty word in the
    // middle or at the end, no class name, a digit in front, a second separator, a space.
    for (const char* bad :
        {"LoginFrame", "Com.x::A", "a..b::C", "a.::C", "a::", "a::9B", "a::B::C", "a b::C"})
        EXPECT_FALSE(wellFormedName(bad)) << bad;
}

// Gathers names and debug lines over the whole run, so that the checks after the last family can
// compare frames of different families with each other.
class RegistryScreens : public e2e::FamilyTest {
protected:
    void SetUp() override
    {
        FamilyTest::SetUp();
        platform::log::setDebugSink(&m_debug);
        // Steps whose data is not a string are passed over, and a step announced repeatedly is
        // kept once because the names go into a set.
        m_steps
            = shell::EventBus::addEvent(shell::ActionCollection::new_Step, [this](shell::BaseEvent& event) {
                  if (event.data().isString())
                      m_announced.insert(event.data().toString());
              });
    }
    void TearDown() override
    {
        // The listener and the sink both reach into this fixture, so they are taken away before
        // the client is torn down and before the members go.
        m_steps.reset();
        platform::log::setDebugSink(nullptr);
        FamilyTest::TearDown();
    }

    // Every frame on the stage now: its class and its qualified name.
    void collectFrames()
    {
        // The dynamic_cast in the filter is what makes the static_cast below valid: nothing but a
        // Canvas gets through.
        for (auto* object : kit.findAll([](const platform::display::DisplayObject& node) {
                 return dynamic_cast<const ui::Canvas*>(&node) != nullptr;
             })) {
            const auto* canvas = static_cast<const ui::Canvas*>(object);
            // The typeid of the dereferenced pointer gives the frame's actual class, not Canvas. A
            // class met again under the same name adds nothing, so a set larger than one means
            // that different classes share the name.
            m_frames[canvas->qualifiedClassName()].insert(typeid(*canvas).name());
        }
    }

    platform::log::DebugTextSink m_debug {5000};
    platform::ListenerToken m_steps;
    std::set<std::string> m_announced;
    std::map<std::string, std::set<std::string>> m_frames; // qualified name -> classes
};

std::string demoScenario()
{
    // A file that cannot be opened gives an empty string here, not an error.
    std::ifstream file(e2e::demoScenarioPath());
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

} // namespace

TEST_F(RegistryScreens, EveryFamilysScreensBuildAndFindTheirPictures)
{
    start(demoScenario(), 0, 1);
    ASSERT_TRUE(waitFor([&] { return kit.findByName("LoginFrame") != nullptr; }, "the sign-in screen"));
    // The sign-in frame is on the stage before any family starts, so it is collected now, outside
    // the loop.
    collectFrames();
    // Each installed family started on its own, its screens drawn, then closed.
    int families = 0;
    for (const auto& entry : FacadeCollection::table()) {
        // Rows without an installed family are skipped, so the loop covers more as families are
        // added, with no change here.
        if (!FacadeCollection::installed(entry.field))
            continue;
        SCOPED_TRACE(entry.field);
        ++families;
        // Rows with a set list, even an empty one, go through startFacade, which may still be
        // waiting for pictures when it returns. Rows without a list are started directly.
        shell::Facade* module = FacadeCollection::byField(entry.field);
        // The stored-report viewer's registry start waits for no sets: its caller starts it.
        if (entry.pictureSets && module != &FacadeCollection::matchOverFacade())
            FacadeCollection::startFacade(module->id());
        else
            module->startup();
        waitFor([&] { return module->started(); }, entry.field);
        settle();
        // Only frames on the stage at this moment are seen, so this has to sit after the screens
        // have settled and before dispose.
        collectFrames();
        module->dispose();
        settle();
    }
    // Without a lower bound the test would pass with hardly any family installed and next to
    // nothing checked.
    EXPECT_GE(families, 3);

    EXPECT_FALSE(m_frames.empty());
    for (const auto& [name, classes] : m_frames) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(wellFormedName(name)) << "not pkg.path::Class";
        EXPECT_EQ(classes.size(), 1u) << "two frame classes share one qualified name";
    }
    // The map turned round, from class to name. emplace leaves an existing entry alone and reports
    // false, so a class listed under both "a::A" and "a::B" fails at its second name. With the
    // size check above, names and classes pair off one to one.
    std::map<std::string, std::string> nameOfClass;
    for (const auto& [name, classes] : m_frames)
        for (const auto& type : classes)
            EXPECT_TRUE(nameOfClass.emplace(type, name).second) << type << " has two qualified names";
    // Other steps travel on the same event; only those with "::" are taken for frame names.
    for (const auto& announced : m_announced) {
        if (announced.find("::") == std::string::npos)
            continue;
        // "_Close" is six characters long, so "a::Shop_Close" is checked as "a::Shop". The cut
        // matters for "a::_Close": whole it would pass, since underscores are allowed, but cut it
        // leaves "a::" and fails.
        const std::string name
            = announced.ends_with("_Close") ? announced.substr(0, announced.size() - 6) : announced;
        EXPECT_TRUE(wellFormedName(name)) << announced;
    }

    // The phrase says that a resource was not found. The sink was set before the client started,
    // so the sign-in screen's lines are searched too.
    for (const auto& line : m_debug.lines())
        EXPECT_EQ(line.find("没有找到资源"), std::string::npos)
            << "a screen asks for a picture the art lacks: " << line;
}
