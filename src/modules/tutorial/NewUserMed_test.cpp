// The tutorial module alone on the test context: the guide files from a
// folder, the fake gateway, and the registry's stand-ins for the main
// screen and the title bar.
#include "modules/tutorial/NewUserFacade.h"
#include "modules/tutorial/NewUserMed.h"

#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/EventBus.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/records/GameConfig.h"
#include "shell/records/UserConfig.h"
#include "shell/root/Application.h"
#include "ui/kit/testing/TestContext.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

namespace fs = std::filesystem;
using shell::FacadeCollection;
using shell::UserConfig;

const char* kSteps = R"(<date>
  <step name="1" rect="17,197,69,61" arrow="29,136"/>
  <step name="2" rect="0,0,0,0" arrow="650,385"/>
  <step name="14" rect="250,583,147,49" arrow="296,523"/>
</date>)";
const char* kTasks = R"(<date>
  <task name="#1" step="MainInterfaceFrame:1,MainInterfaceFrame_Close:2" taskCom="true"/>
  <task name="100003" step="TacticsFrame:1,1055:14" taskCom="true"/>
</date>)";

class NewUserMedTest : public ::testing::Test {
protected:
    NewUserMedTest()
    {
        FacadeCollection::resetForTests();
        UserConfig::reset();
        shell::GameConfig::reset();
        dir = fs::temp_directory_path() / ("tv-tutorial-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        UserConfig::url = dir.string() + "/";
        signIn("u1");
    }
    ~NewUserMedTest() override
    {
        module.reset();
        platform::log::setDebugSink(nullptr);
        FacadeCollection::resetForTests();
        UserConfig::reset();
        shell::GameConfig::reset();
        fs::remove_all(dir);
    }

    void write(const char* file, const std::string& text) { std::ofstream(dir / file) << text; }
    static void signIn(const std::string& uuid, bool battleResult = false)
    {
        platform::Value record = platform::Value::object();
        record.set("uuid", uuid);
        record.set("battleResult", battleResult);
        UserConfig::obj = record;
    }
    // Starts the module and waits until it has started the main screen.
    void start()
    {
        if (!module)
            module = std::make_unique<tutorial::NewUserFacade>(test.context);
        module->startup();
        for (int i = 0; i < 2000 && !FacadeCollection::mainInterFaceFacade().started(); ++i) {
            test.loop.runFor(1);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ASSERT_TRUE(FacadeCollection::mainInterFaceFacade().started());
        ASSERT_TRUE(FacadeCollection::titleFacade().started());
    }
    // The restart path: everything stops, the next sign-in starts again.
    void restart()
    {
        module->dispose();
        FacadeCollection::mainInterFaceFacade().dispose();
        FacadeCollection::titleFacade().dispose();
    }
    void step(std::string_view data)
    {
        shell::EventBus::dispatchEvent(shell::ActionCollection::new_Step, data);
    }
    bool shown() const
    {
        return module->frame()->parent() == shell::Application::interese()->newLayer().get();
    }
    void clickSkip()
    {
        platform::display::MouseEvent click(platform::display::MouseEvent::CLICK);
        module->frame()->btn_Step->dispatchEvent(click);
    }

    ui::TestContext test;
    fs::path dir;
    std::unique_ptr<tutorial::NewUserFacade> module;
};

TEST_F(NewUserMedTest, TheGameStartsAfterBothGuideFilesAndAlsoWithoutThem)
{
    write("newUser.xml", kSteps);
    write("TaskPoint.xml", kTasks);
    UserConfig::setTaskId("#1");
    start();
    // The listeners were in place before the main screen: its own event would have met the guide.
    step("com.dastro.mainInterface::MainInterfaceFrame");
    EXPECT_TRUE(shown());
    EXPECT_EQ(UserConfig::taskPoint, 1);

    // A guide file that cannot be had, or cannot be read: the game starts without a guide, and the log says
    // so.
    struct Case {
        const char* steps;
        const char* tasks;
    };
    for (const Case c : {Case {nullptr, kTasks}, Case {kSteps, nullptr}, Case {"<date><step", kTasks},
             Case {kSteps, "not xml at all"}}) {
        SCOPED_TRACE(std::string(c.steps ? c.steps : "(none)").substr(0, 12) + " / "
            + std::string(c.tasks ? c.tasks : "(none)").substr(0, 12));
        module.reset();
        FacadeCollection::resetForTests();
        fs::remove(dir / "newUser.xml");
        fs::remove(dir / "TaskPoint.xml");
        if (c.steps)
            write("newUser.xml", c.steps);
        if (c.tasks)
            write("TaskPoint.xml", c.tasks);
        platform::log::DebugTextSink log;
        platform::log::setDebugSink(&log);
        UserConfig::setTaskId("#1");
        start();
        EXPECT_TRUE(log.contains("the game starts without the tutorial's guide")) << log.text();
        step("com.dastro.mainInterface::MainInterfaceFrame");
        EXPECT_FALSE(shown());
        EXPECT_EQ(UserConfig::taskPoint, 0);
        platform::log::setDebugSink(nullptr);
    }
}

TEST_F(NewUserMedTest, TheSkipButtonShowsInTheLiveSettingOnlyFromLevelThirtyAndEndsTheGuide)
{
    write("newUser.xml", kSteps);
    write("TaskPoint.xml", kTasks);
    shell::GameConfig::debug = 1;
    UserConfig::setTaskId("#1");
    UserConfig::set_oneTaskResult(true);
    start();
    auto& skip = *module->frame()->btn_Step;
    EXPECT_FALSE(skip.visible());
    UserConfig::userDate = shell::TitleVO {};
    UserConfig::userDate->level = 29;
    step("com.dastro.mainInterface::MainInterfaceFrame");
    EXPECT_FALSE(skip.visible());
    UserConfig::userDate->level = 30;
    step("com.dastro.mainInterface::MainInterfaceFrame_Close");
    EXPECT_TRUE(skip.visible());
    EXPECT_TRUE(shown());

    clickSkip();
    EXPECT_FALSE(shown());
    EXPECT_EQ(UserConfig::taskId().value_or(""), "-1");
    EXPECT_FALSE(UserConfig::battleResult());
    EXPECT_FALSE(UserConfig::oneTaskResult());
    ASSERT_EQ(test.gateway.count(3072), 1u);
    EXPECT_TRUE(test.gateway.last().body.isNull() || test.gateway.last().body.isUndefined());
    // The answer changes nothing, whatever it says.
    test.gateway.replyLast(platform::Value::object());
    EXPECT_EQ(UserConfig::taskId().value_or(""), "-1");

    // With the debug setting off it stands from the start.
    module.reset();
    FacadeCollection::resetForTests();
    shell::GameConfig::debug = 0;
    start();
    EXPECT_TRUE(module->frame()->btn_Step->visible());
}

TEST_F(NewUserMedTest, HelpNewUserIsTheStepCue1055AndSendsNothing)
{
    write("newUser.xml", kSteps);
    write("TaskPoint.xml", kTasks);
    start();
    UserConfig::setTaskId("100003");
    step("com.dastro.tactics::TacticsFrame");
    ASSERT_EQ(UserConfig::taskPoint, 1);
    test.context.calls.tutorial().HelpNewUser();
    EXPECT_TRUE(test.gateway.calls().empty());
    EXPECT_EQ(UserConfig::taskPoint, 2);
    EXPECT_EQ(module->frame()->hole()->x, 250);
    // "new_Clear" takes the overlay away.
    shell::EventBus::dispatchEvent(shell::ActionCollection::new_Clear);
    EXPECT_FALSE(shown());
}

TEST_F(NewUserMedTest, TheGuideStateFollowsTheSignedInAccount)
{
    write("newUser.xml", kSteps);
    write("TaskPoint.xml", kTasks);
    start();
    UserConfig::setTaskId("100003");
    step("com.dastro.tactics::TacticsFrame");
    ASSERT_EQ(UserConfig::taskPoint, 1);

    // A restart and the same account: the guide goes on where it was.
    restart();
    start();
    EXPECT_EQ(UserConfig::taskId().value_or(""), "100003");
    EXPECT_EQ(UserConfig::taskPoint, 1);

    // Another account after "切换账号": nothing of the last one's guide.
    restart();
    signIn("u2");
    start();
    EXPECT_EQ(UserConfig::taskId().value_or(""), "-1");
    EXPECT_EQ(UserConfig::taskPoint, 0);
    step("1055");
    EXPECT_FALSE(shown());

    // Another account whose sign-in chose the first-login guide keeps it.
    restart();
    signIn("u3", true);
    UserConfig::setTaskId("#1");
    start();
    EXPECT_EQ(UserConfig::taskId().value_or(""), "#1");
    step("com.dastro.mainInterface::MainInterfaceFrame");
    EXPECT_TRUE(shown());
}

} // namespace
