/*
 * Checks the registry's navigation by handing it recording doubles for the title bar's help, the
 * picture-set fetch and the error box. A test calls startFacade or closerFacade, then compares
 * what the doubles recorded with the modules' started flags and lastFacade. A fetch stays open
 * until the test calls arrive or fail, so the state between the request and the start can be
 * examined. The registry is static, so the fixture resets it around each test.
 */
#include "shell/framework/FacadeCollection.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using shell::Facade;
using shell::FacadeCollection;

namespace {

// A title bar that records which help it was asked for.
class RecordingTitle : public shell::calls::TitleBar {
public:
    void changBangZhu(std::string_view id) override { helpIds.emplace_back(id); }
    std::vector<std::string> helpIds;
};

// Keeps the box the registry shows and presses its button on request.
class RecordingBox : public shell::ErrorBox {
public:
    void show(const std::string& message, std::function<void()> onOk) override
    {
        messages.push_back(message);
        pressed = std::move(onOk);
    }
    void press()
    {
        // The callback is moved out and cleared before it runs, because it may fetch again and, on
        // another failure, store a new button through show. Clearing afterwards would wipe that
        // new one.
        auto onOk = std::move(pressed);
        pressed = nullptr;
        if (onOk)
            onOk();
    }
    std::vector<std::string> messages;
    std::function<void()> pressed;
};

// Holds fetches until the test releases them.
class HeldPictureSets : public shell::PictureSetService {
public:
    void getCanves(const std::vector<int>& sets, std::function<void()> onAllArrived,
        std::function<void()> onFailed) override
    {
        // Each request is kept, but only the newest pair of callbacks, so a test has to settle one
        // fetch before it can settle the next.
        requested.push_back(sets);
        pending = std::move(onAllArrived);
        failing = std::move(onFailed);
    }
    void fail()
    {
        // A failed fetch can no longer arrive: the success callback is dropped first, so a later
        // arrive does nothing unless the retry has asked again.
        pending = nullptr;
        auto callback = std::move(failing);
        failing = nullptr;
        if (callback)
            callback();
    }
    void arrive()
    {
        auto callback = std::move(pending);
        pending = nullptr;
        if (callback)
            callback();
    }
    std::vector<std::vector<int>> requested;
    std::function<void()> pending;
    std::function<void()> failing;
};

class FacadeCollectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes before the setters, so nothing it clears can include the doubles
        // installed below.
        FacadeCollection::resetForTests();
        m_calls.provide<shell::calls::TitleBar>(&m_title);
        FacadeCollection::setFamilyCalls(&m_calls);
        FacadeCollection::setPictureSetService(&m_sets);
        FacadeCollection::setErrorBox(&m_box);
    }
    // Runs while the doubles are still alive. The registry was given plain pointers to these
    // members, which end with the fixture.
    void TearDown() override { FacadeCollection::resetForTests(); }

    RecordingTitle& title() { return m_title; }

    RecordingTitle m_title;
    shell::FamilyCalls m_calls;
    RecordingBox m_box;
    HeldPictureSets m_sets;
};

} // namespace

TEST_F(FacadeCollectionTest, HoldsFortySevenUniquelyNamedModules)
{
    const auto& table = FacadeCollection::table();
    ASSERT_EQ(table.size(), 47u);
    // Sets drop duplicates, so two entries sharing an id or a field would leave fewer than 47
    // here.
    std::set<std::string> ids, fields;
    for (const auto& entry : table) {
        Facade* module = FacadeCollection::byField(entry.field);
        ASSERT_NE(module, nullptr) << entry.field;
        EXPECT_EQ(module->id(), std::string(entry.moduleName) + "_id");
        EXPECT_EQ(FacadeCollection::byId(module->id()), module);
        ids.insert(module->id());
        fields.insert(entry.field);
    }
    EXPECT_EQ(ids.size(), 47u);
    EXPECT_EQ(fields.size(), 47u);
    // An id cannot be worked out from the field name: the field has a capital F in "InterFace"
    // where the id has a small one, and missionFacade's id starts with a capital M.
    EXPECT_EQ(FacadeCollection::mainInterFaceFacade().id(), "mainInterfaceFacade_id");
    EXPECT_EQ(FacadeCollection::missionFacade().id(), "MissionFacade_id");
    EXPECT_EQ(FacadeCollection::byId("nothing_id"), nullptr);
    EXPECT_FALSE(FacadeCollection::install("shopFacade", nullptr)); // too late: modules exist
}

TEST_F(FacadeCollectionTest, StartingTheMainScreenStartsTheMissions)
{
    FacadeCollection::startFacade("mainInterfaceFacade_id");
    EXPECT_TRUE(FacadeCollection::mainInterFaceFacade().started());
    EXPECT_TRUE(FacadeCollection::missionFacade().started());
    EXPECT_EQ(FacadeCollection::lastFacade, &FacadeCollection::mainInterFaceFacade());
    // The missions' id follows the main screen's, so the companion start asks for help too, yet
    // lastFacade above still names the main screen.
    EXPECT_EQ(title().helpIds, (std::vector<std::string> {"mainInterfaceFacade_id", "MissionFacade_id"}));
}

TEST_F(FacadeCollectionTest, ClosingTheMainScreenClosesItsCompanions)
{
    FacadeCollection::startFacade("mainInterfaceFacade_id");
    // Starting the main screen does not open the friend drawer, so it is started directly.
    // Otherwise the check that closing disposes it would pass without proving anything.
    FacadeCollection::friendFacade().startup();
    FacadeCollection::closerFacade("mainInterfaceFacade_id");
    EXPECT_FALSE(FacadeCollection::mainInterFaceFacade().started());
    EXPECT_FALSE(FacadeCollection::missionFacade().started());
    EXPECT_FALSE(FacadeCollection::friendFacade().started());
    EXPECT_EQ(
        FacadeCollection::lastFacade, &FacadeCollection::mainInterFaceFacade()); // closing keeps the record
}

TEST_F(FacadeCollectionTest, SomeModulesAreNeverRecordedAsLast)
{
    // Gives lastFacade a known value that each start in the loop must leave alone.
    FacadeCollection::startFacade("sponsorFacade_id");
    for (const char* id : {"nengLiangFacade_id", "titleFacade_id", "friendFacade_id", "MissionFacade_id"}) {
        SCOPED_TRACE(id);
        FacadeCollection::startFacade(id);
        // Only this module is held back by a fetch here. The other three must be running as soon
        // as startFacade returns.
        if (std::string(id) == "nengLiangFacade_id")
            m_sets.arrive();
        EXPECT_TRUE(FacadeCollection::byId(id)->started());
        EXPECT_EQ(FacadeCollection::lastFacade, &FacadeCollection::sponsorFacade());
    }
}

TEST_F(FacadeCollectionTest, FetchesPictureSetsOnlyBeforeTheFirstStart)
{
    FacadeCollection::startFacade("shopFacade_id");
    ASSERT_EQ(m_sets.requested, (std::vector<std::vector<int>> {{300, 30001}}));
    EXPECT_FALSE(FacadeCollection::shopFacade().started()); // waits for the sets
    // The module is recorded when it is asked for, not when it starts: the sets are still
    // outstanding at this point.
    EXPECT_EQ(FacadeCollection::lastFacade, &FacadeCollection::shopFacade());
    m_sets.arrive();
    EXPECT_TRUE(FacadeCollection::shopFacade().started());

    FacadeCollection::closerFacade("shopFacade_id");
    // No arrive follows this second start, so the module must start at once. Disposing it does not
    // bring the fetch back.
    FacadeCollection::startFacade("shopFacade_id");
    EXPECT_TRUE(FacadeCollection::shopFacade().started());
    EXPECT_EQ(m_sets.requested.size(), 1u);
}

// What counts is whether the module was ever started, not whether startFacade did it. After a
// direct startup and dispose, startFacade starts it without requesting anything.
TEST_F(FacadeCollectionTest, ADirectFirstStartSkipsTheFetchForever)
{
    FacadeCollection::paihangbang().startup();
    FacadeCollection::paihangbang().dispose();
    FacadeCollection::startFacade("paihangbang_id");
    EXPECT_TRUE(FacadeCollection::paihangbang().started());
    EXPECT_TRUE(m_sets.requested.empty());
}

TEST_F(FacadeCollectionTest, TheReportViewerWaitsForAFetchThatNeverCallsBack)
{
    FacadeCollection::startFacade("matchOverFacade_id");
    // The inner braces are one empty vector, so this expects one request for no sets, which
    // differs from no request at all. The module still waits for the callback.
    ASSERT_EQ(m_sets.requested, (std::vector<std::vector<int>> {{}}));
    EXPECT_FALSE(FacadeCollection::matchOverFacade().started());
    EXPECT_EQ(FacadeCollection::lastFacade, &FacadeCollection::matchOverFacade());
    FacadeCollection::matchOverFacade().startup(); // its caller starts it directly
    FacadeCollection::matchOverFacade().dispose();
    // The direct start above counts as the first one, so this call no longer waits for the fetch
    // that is still pending.
    FacadeCollection::startFacade("matchOverFacade_id");
    EXPECT_TRUE(FacadeCollection::matchOverFacade().started());
}

// An id without a case still reaches the title bar, even when no module has it, but it starts
// nothing and leaves lastFacade as it was.
TEST_F(FacadeCollectionTest, IdsWithoutACaseOnlyTouchTheHelp)
{
    Facade* before = FacadeCollection::lastFacade;
    for (const char* id : {"loadFacade_id", "guanggao_id", "no such module"}) {
        SCOPED_TRACE(id);
        FacadeCollection::startFacade(id);
        EXPECT_EQ(FacadeCollection::lastFacade, before);
    }
    EXPECT_FALSE(FacadeCollection::loadFacade().started());
    EXPECT_EQ(title().helpIds, (std::vector<std::string> {"loadFacade_id", "guanggao_id", "no such module"}));

    // Both are started directly so that there is something to close. closerFacade has no case for
    // either id and leaves them running.
    FacadeCollection::paihangbang().startup();
    FacadeCollection::newUserFacade().startup();
    FacadeCollection::closerFacade("paihangbang_id");
    FacadeCollection::closerFacade("newUserFacade_id");
    EXPECT_TRUE(FacadeCollection::paihangbang().started());
    EXPECT_TRUE(FacadeCollection::newUserFacade().started());
}

TEST_F(FacadeCollectionTest, SetsThatFailOfferARetryThatOpensTheModule)
{
    FacadeCollection::startFacade("shopFacade_id");
    ASSERT_EQ(m_sets.requested.size(), 1u);
    m_sets.fail();
    EXPECT_FALSE(FacadeCollection::shopFacade().started());
    ASSERT_EQ(m_box.messages, (std::vector<std::string> {std::string(FacadeCollection::kSetsFailedMessage)}));

    m_box.press(); // the same sets again
    ASSERT_EQ(m_sets.requested.size(), 2u);
    EXPECT_EQ(m_sets.requested[1], (std::vector<int> {300, 30001}));
    // The retry carries the original start through: when the sets arrive the module opens without
    // another startFacade call, and the box is not shown a second time.
    m_sets.arrive();
    EXPECT_TRUE(FacadeCollection::shopFacade().started());
    EXPECT_EQ(m_box.messages.size(), 1u);
}
