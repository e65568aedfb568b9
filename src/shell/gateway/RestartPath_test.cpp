/*
 * Runs the restart path against the real module collection, with hooks that only record their
 * order. The collection and the session generation are static state, so the fixture resets the
 * collection around each test, and the generation is compared with its value just before the
 * restart.
 */
#include "shell/gateway/RestartPath.h"

#include "shell/framework/FacadeCollection.h"
#include "shell/gateway/AMFInterface.h"

#include <gtest/gtest.h>

using shell::FacadeCollection;

namespace {

class RestartPathTest : public ::testing::Test {
protected:
    void SetUp() override { FacadeCollection::resetForTests(); }
    void TearDown() override { FacadeCollection::resetForTests(); }

    shell::RestartHooks hooks()
    {
        shell::RestartHooks h;
        h.removeAllPopUp = [this] { steps.push_back("popups"); };
        h.reloadPage = [this] {
            steps.push_back("reload");
            // The throw comes after the step is recorded, so the test sees both that the hook ran
            // and that runRestartPath caught the exception.
            throw std::runtime_error("no page here");
        };
        h.cancelTimeouts = [this] { steps.push_back("timeouts"); };
        return h;
    }
    std::vector<std::string> steps;
};

} // namespace

TEST_F(RestartPathTest, StopsEveryModuleAndStartsTheLoadingModuleAgain)
{
    FacadeCollection::loadFacade().startup();
    FacadeCollection::startFacade("mainInterfaceFacade_id");
    FacadeCollection::friendFacade().startup();
    FacadeCollection::titleFacade().startup();
    // Only the sweep over the whole table can stop this module.
    FacadeCollection::nengLiangFacade().startup(); // outside the list, never recorded as last
    FacadeCollection::guanggao().startup(); // the side-bar pictures stay
    const uint64_t generation = shell::AMFInterface::sessionGeneration();

    shell::runRestartPath(hooks());

    EXPECT_EQ(steps, (std::vector<std::string> {"popups", "timeouts", "reload"}));
    EXPECT_TRUE(FacadeCollection::loadFacade().started());
    EXPECT_TRUE(FacadeCollection::guanggao().started());
    for (const auto& entry : FacadeCollection::table()) {
        const std::string field = entry.field;
        // The loading module is disposed and then started again, and the sweep passes over
        // guanggao, so these two alone may be running.
        if (field == "loadFacade" || field == "guanggao")
            continue;
        EXPECT_FALSE(FacadeCollection::byField(field)->started()) << field;
    }
    EXPECT_EQ(FacadeCollection::lastFacade, nullptr);
    EXPECT_EQ(shell::AMFInterface::sessionGeneration(), generation + 1);

    // The energy pop-up can start again after the restart.
    FacadeCollection::startFacade("nengLiangFacade_id");
    EXPECT_TRUE(FacadeCollection::nengLiangFacade().started());
}

TEST_F(RestartPathTest, RunsWithNothingOpen)
{
    // The named modules are disposed even though this test started none, so dispose must bear a
    // module that is not running.
    shell::runRestartPath(hooks());
    EXPECT_TRUE(FacadeCollection::loadFacade().started());
}
