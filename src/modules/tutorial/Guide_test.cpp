#include "modules/tutorial/Guide.h"

#include "shell/records/UserConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using shell::UserConfig;
using tutorial::Guide;
using tutorial::GuideStep;

// What the guide asked of the overlay, in order: "show", "hide", "draw N"
// (N the step's x, or "?" for a step the table lacks).
class RecordingOverlay : public tutorial::GuideOverlay {
public:
    void show() override { calls.push_back("show"); }
    void hide() override { calls.push_back("hide"); }
    void draw(const GuideStep* step) override
    {
        calls.push_back(step ? "draw " + std::to_string(int(step->rect->x)) : std::string("draw ?"));
    }
    std::vector<std::string> calls;
};

// Steps named after their x, so a drawing tells which step it was.
const char* kSteps = R"(<date>
  <step name="1" rect="1,0,10,10" arrow="5,5"/>
  <step name="4" rect="4,0,10,10" arrow="5,5"/>
  <step name="7" rect="7,0,10,10" arrow="5,5"/>
  <step name="8" rect="8,0,10,10" arrow="5,5"/>
  <step name="21" rect="21,0,10,10" arrow="5,5"/>
  <step name="102" rect="102,0,10,10" arrow="5,5"/>
  <step name="103" rect="103,0,10,10" arrow="5,5"/>
</date>)";

const char* kTasks = R"(<date>
  <task name="#1" step="MainInterfaceFrame:102,SelectMatchFrame:4,TeamListFrame:5,MatchResultDetailCon:7" taskCom="true"/>
  <task name="100001" step="MissionDetailAlert:8,MissionDetailAlert_Close:1" taskCom="true"/>
  <task name="100002" step="MissionDetailAlert:101,MissionDetailAlert_Close:103" taskCom="true"/>
  <task name="100004" step="StadiumFrame:21,3033:7,MainInterfaceFrame:1" taskCom="false"/>
  <task name="100028" step="MissionDetailAlert:8,MissionDetailAlert_Close:9999,MainInterfaceFrame:1" taskCom="true"/>
</date>)";

constexpr const char* kMain = "com.dastro.mainInterface::MainInterfaceFrame";
constexpr const char* kDetail = "com.dastro.mission::MissionDetailAlert";

class GuideTest : public ::testing::Test {
protected:
    GuideTest()
    {
        UserConfig::reset();
        guide.addTables(*tutorial::readSteps(kSteps), *tutorial::readTasks(kTasks));
    }
    ~GuideTest() override { UserConfig::reset(); }

    void follow(const std::string& task, bool completed = false)
    {
        UserConfig::setTaskId(task);
        UserConfig::taskCom = completed;
    }
    void steps(const std::vector<std::string>& events)
    {
        for (const auto& event : events)
            guide.onStep(event);
    }

    RecordingOverlay overlay;
    Guide guide {overlay};
};

TEST_F(GuideTest, EachEntryWaitsForItsScreenInTurn)
{
    follow("#1");
    steps({kMain});
    EXPECT_EQ(overlay.calls, (std::vector<std::string> {"show", "draw 102"}));
    EXPECT_EQ(UserConfig::taskPoint, 1);
    // Events of other screens and requests wait; the next entry's screen draws its step.
    steps({"30", "3070", "com.dastro.title::TitleFrame", "com.a::SelectMatchFrame"});
    EXPECT_EQ(overlay.calls, (std::vector<std::string> {"show", "draw 102", "show", "draw 4"}));
    EXPECT_EQ(UserConfig::taskPoint, 2);
    // A step the table lacks draws nothing new, but the guide goes on.
    overlay.calls.clear();
    steps({"com.a::TeamListFrame", "com.a::MatchResultDetailCon"});
    EXPECT_EQ(overlay.calls, (std::vector<std::string> {"show", "draw ?", "show", "draw 7"}));
    // The list is used up: nothing more happens.
    overlay.calls.clear();
    steps({kMain, "com.a::MatchResultDetailCon_Close"});
    EXPECT_TRUE(overlay.calls.empty());
    EXPECT_EQ(UserConfig::taskPoint, 4);
    EXPECT_EQ(UserConfig::taskId().value_or(""), "#1");
}

TEST_F(GuideTest, ARequestCodeMeetsOnlyAnEntryOfThatVeryCode)
{
    struct Case {
        const char* event;
        bool meets;
    };
    follow("100004");
    steps({"com.dastro.stadium::StadiumFrame"});
    ASSERT_EQ(UserConfig::taskPoint, 1); // awaiting "3033:7"
    for (const Case c : {Case {"30", false}, Case {"3", false}, Case {"303", false}, Case {"33", false},
             Case {"7", false}, Case {"30330", false}, Case {"3033", true}}) {
        SCOPED_TRACE(c.event);
        UserConfig::taskPoint = 1;
        overlay.calls.clear();
        guide.onStep(c.event);
        EXPECT_EQ(UserConfig::taskPoint, c.meets ? 2 : 1);
        EXPECT_EQ(overlay.calls.size(), c.meets ? 2u : 0u);
    }
    // A class name still meets an entry whose text contains it.
    EXPECT_TRUE(Guide::meets(tutorial::splitEntry("MissionDetailAlert_Close:103"), "MissionDetailAlert"));
    EXPECT_FALSE(Guide::meets(tutorial::splitEntry("MainInterfaceFrame:102"), "30"));
    EXPECT_FALSE(Guide::meets(tutorial::splitEntry("MainInterfaceFrame:102"), "102"));
    EXPECT_FALSE(Guide::meets(tutorial::splitEntry("MainInterfaceFrame:102"), ""));
}

TEST_F(GuideTest, ClosingTheScreenOfTheDrawnStepHidesTheOverlay)
{
    follow("#1");
    steps({kMain});
    overlay.calls.clear();
    // The screen whose step is drawn goes away: hidden, though the next entry does not match.
    steps({"com.dastro.mainInterface::MainInterfaceFrame_Close"});
    EXPECT_EQ(overlay.calls, (std::vector<std::string> {"hide"}));

    // Another event in between: the close is compared with the awaited entry instead.
    follow("#1");
    steps({kMain, "com.a::Other", "com.dastro.mainInterface::MainInterfaceFrame_Close"});
    EXPECT_EQ(overlay.calls, (std::vector<std::string> {"hide", "show", "draw 102"}));

    // The awaited close of the drawn screen hides the overlay and draws its own step.
    follow("100002");
    overlay.calls.clear();
    steps({kDetail, "com.dastro.mission::MissionDetailAlert_Close"});
    EXPECT_EQ(overlay.calls, (std::vector<std::string> {"show", "draw ?", "hide", "show", "draw 103"}));
}

TEST_F(GuideTest, AGuideEndsOnItsEndStepOnACompletedMissionItDoesNotGuideAndOnNoTask)
{
    // "9999" shows and hides at once and ends the guide.
    follow("100028");
    steps({kDetail, "com.dastro.mission::MissionDetailAlert_Close", kMain});
    EXPECT_EQ(overlay.calls, (std::vector<std::string> {"show", "draw 8", "hide", "show", "hide"}));
    EXPECT_EQ(UserConfig::taskId().value_or(""), "-1");

    // A completed mission whose row says taskCom "false": hidden and ended at the first event.
    overlay.calls.clear();
    follow("100004", true);
    steps({"30"});
    EXPECT_EQ(overlay.calls, (std::vector<std::string> {"hide"}));
    EXPECT_EQ(UserConfig::taskId().value_or(""), "-1");
    // ... while one whose row says "true" is guided.
    overlay.calls.clear();
    follow("100001", true);
    steps({kDetail});
    EXPECT_EQ(overlay.calls, (std::vector<std::string> {"show", "draw 8"}));

    // No guide: unset, "-1", or a task the file lacks.
    for (const char* task : {"-1", "999999", ""}) {
        SCOPED_TRACE(task);
        overlay.calls.clear();
        follow(task);
        steps({kDetail, kMain, "3033"});
        EXPECT_TRUE(overlay.calls.empty());
    }
}

TEST_F(GuideTest, ASecondStartReplacesRowsOfTheSameNameAndKeepsTheOthers)
{
    guide.addTables(*tutorial::readSteps(R"(<date><step name="8" rect="80,0,1,1" arrow="1,1"/></date>)"),
        *tutorial::readTasks(
            R"(<date><task name="100001" step="MainInterfaceFrame:8" taskCom="true"/></date>)"));
    follow("100001");
    steps({kDetail, kMain});
    EXPECT_EQ(overlay.calls, (std::vector<std::string> {"show", "draw 80"}));
    EXPECT_EQ(guide.tasks().count("#1"), 1u);
    EXPECT_EQ(guide.steps().count("102"), 1u);
}

} // namespace
