/*
 * Checks the guide file readers twice over: on small inline texts that pin down the parsing rules,
 * and on the files under resources. The second part reads both files and cross-checks them, so
 * that each entry names a listed screen or request code and a step that exists. Adding a screen,
 * code or task to those files means extending the lists here as well.
 */
#include "modules/tutorial/GuideFiles.h"

#include "platform/formats/XmlDocument.h"
#include "shell/gateway/AMFCollection.h"
#include "ui/boxes/Alert.h"
#include "ui/components/Canvas.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

using tutorial::readNumbers;
using tutorial::readSteps;
using tutorial::readTasks;
using tutorial::StepPoint;
using tutorial::StepRect;

// Each row pairs a text and a wanted count with the result, nullopt standing for refusal. One bad
// part refuses the whole list: "1,x,3,4" yields nothing rather than three numbers. "1,nan" and
// "1,1e999" cover values that are not finite or don't fit a double. Comparing doubles for equality
// works here because the expected values, 0.5 included, are exact in binary.
TEST(GuideFiles, NumbersAreReadOnlyWhenThereAreExactlyEnough)
{
    struct Case {
        const char* text;
        size_t count;
        std::optional<std::vector<double>> read;
    };
    const std::vector<Case> cases = {
        {"17,197,69,61", 4, std::vector<double> {17, 197, 69, 61}},
        {" 1, 2 ,3,4 ", 4, std::vector<double> {1, 2, 3, 4}},
        {"-5,0.5", 2, std::vector<double> {-5, 0.5}},
        {"1,2,3", 4, std::nullopt},
        {"1,2,3,4,5", 4, std::nullopt},
        {"1,,3,4", 4, std::nullopt},
        {"1,x,3,4", 4, std::nullopt},
        {"1,2px", 2, std::nullopt},
        {"1,nan", 2, std::nullopt},
        {"1,1e999", 2, std::nullopt},
        {"", 2, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readNumbers(c.text, c.count), c.read);
    }
}

// Separates the two ways a step can lack a part: the attribute is unusable, so the optional is
// empty, or it is read but its numbers switch the drawing off. Row 2 has a rect of four zeros that
// is read yet does not dim, while row 4 has three numbers and so no rect at all.
TEST(GuideFiles, AStepWithoutAUsableRectOrArrowHasNoVeilOrNoArrow)
{
    auto steps = readSteps(R"(<date>
        <!-- <step name="old" rect="1,1,1,1" arrow="1,1"/> -->
        <step name="1" rect="17,197,69,61" arrow="29,136" phone="" iKnow="" btnName=""/>
        <step name="2" rect="0,0,0,0" arrow="650,385"/>
        <step name="3" arrow="5,5"/>
        <step name="4" rect="1,2,3" arrow="0,385"/>
        <step name="5" rect="1,2,3,4"/>
        <other name="6" rect="1,2,3,4" arrow="1,1"/>
    </date>)");
    ASSERT_TRUE(steps) << steps.error();
    EXPECT_EQ(steps->size(), 5u); // comments and other elements are no steps
    const auto& s = *steps;
    EXPECT_EQ(s.at("1").rect, (StepRect {17, 197, 69, 61}));
    EXPECT_EQ(s.at("1").arrow, (StepPoint {29, 136}));
    EXPECT_TRUE(s.at("1").dims() && s.at("1").showsArrow());
    EXPECT_FALSE(s.at("2").dims()); // a zero side: no dimming
    EXPECT_TRUE(s.at("2").showsArrow());
    EXPECT_FALSE(s.at("3").rect.has_value());
    EXPECT_FALSE(s.at("3").dims());
    EXPECT_FALSE(s.at("4").rect.has_value());
    EXPECT_FALSE(s.at("4").showsArrow()); // a number not above 0
    EXPECT_FALSE(s.at("5").arrow.has_value());
    EXPECT_FALSE(s.at("5").showsArrow());

    // Being lenient has limits: text without any markup and a step element left open both fail the
    // read.
    EXPECT_FALSE(readSteps("not xml"));
    EXPECT_FALSE(readSteps("<date><step name=\"1\"></date>"));
}

// Covers the shapes an entry can take: "1055:14" splits in two, "Odd" has no step, and ":7" has an
// empty token but still counts as an entry. The missing space before taskCom must not lose that
// attribute, which the "false" of task 100004 proves, since a lost one would read as true.
TEST(GuideFiles, TasksAreReadLenientlyWithTheirEntriesSplitAtTheColon)
{
    // The shipped kind writes no space between `description` and `taskCom`.
    auto tasks = readTasks(R"(<date>
        <task name="#1" step="MainInterfaceFrame:102,1055:14,Odd,:7" description="首次"taskCom="true"/>
        <task name="100004" step="StadiumFrame:21" description="x"taskCom="false"/>
        <task name="100005" step=""/>
    </date>)");
    ASSERT_TRUE(tasks) << tasks.error();
    const auto& first = tasks->at("#1");
    ASSERT_EQ(first.entries.size(), 4u);
    EXPECT_EQ(first.entries[0].token, "MainInterfaceFrame");
    EXPECT_EQ(first.entries[0].step, "102");
    EXPECT_EQ(first.entries[1].token, "1055");
    EXPECT_EQ(first.entries[2].token, "Odd");
    EXPECT_EQ(first.entries[2].step, "");
    EXPECT_EQ(first.entries[3].token, "");
    EXPECT_TRUE(first.guidesCompleted);
    EXPECT_FALSE(tasks->at("100004").guidesCompleted);
    EXPECT_TRUE(tasks->at("100005").entries.empty());
    EXPECT_TRUE(tasks->at("100005").guidesCompleted);

    // A task's list is bounded.
    std::string many;
    // Makes 266 entries with a comma before all but the first, ten more than the reader keeps.
    for (size_t i = 0; i < tutorial::kMaxEntries + 10; ++i)
        many += (i ? "," : "") + std::string("A:1");
    auto big = readTasks("<date><task name=\"t\" step=\"" + many + "\"/></date>");
    ASSERT_TRUE(big);
    EXPECT_EQ(big->at("t").entries.size(), tutorial::kMaxEntries);
}

// The guide files the client is served.
class ShippedGuideFiles : public ::testing::Test {
protected:
    // Reads a file below TV_SOURCE_DIR, or below a path relative to the working directory when
    // that variable is not set. A file that can't be opened gives an empty string, not an error
    // here.
    static std::string read(const char* file)
    {
        const char* source = std::getenv("TV_SOURCE_DIR");
        std::ifstream in(std::string(source ? source : "../../..") + "/resources/" + file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(ShippedGuideFiles, AreWellFormedAndNameEachOther)
{
    const std::string stepsText = read("newUser.xml");
    const std::string tasksText = read("TaskPoint.xml");
    // Parsed here directly as well, because readSteps and readTasks return only tables and the
    // list of repairs would be lost.
    for (const auto* text : {&stepsText, &tasksText}) {
        auto doc = platform::XmlDocument::parse(*text, "guide");
        ASSERT_TRUE(doc) << doc.error();
        EXPECT_TRUE(doc->repairs().empty()) << "ours need no mending";
    }
    auto steps = readSteps(stepsText);
    auto tasks = readTasks(tasksText);
    ASSERT_TRUE(steps && tasks);

    // Every step is drawable: a rectangle on the stage, an arrow shown.
    for (const auto& [name, step] : *steps) {
        SCOPED_TRACE("step " + name);
        // An assertion that stops the test, since the lines below dereference both optionals.
        ASSERT_TRUE(step.rect && step.arrow);
        // The far edges count, not just the corner: 17,197,69,61 ends at 86 across and 258 down,
        // within 960 by 640.
        EXPECT_TRUE(step.rect->x >= 0 && step.rect->y >= 0 && step.rect->x + step.rect->width <= 960
            && step.rect->y + step.rect->height <= 640);
        EXPECT_TRUE(step.showsArrow());
        EXPECT_TRUE(step.arrow->x + 54 <= 960 && step.arrow->y + 54 <= 640);
    }
    // The first steps and the rectangles the match screens are laid out to meet.
    EXPECT_EQ(steps->at("1").rect, (StepRect {17, 197, 69, 61}));
    EXPECT_EQ(steps->at("3").rect, (StepRect {262, 222, 116, 126}));
    EXPECT_EQ(steps->at("4").rect, (StepRect {78, 174, 200, 305}));
    EXPECT_EQ(steps->at("5").rect, (StepRect {726, 110, 110, 36}));
    EXPECT_EQ(steps->at("6").rect, (StepRect {684, 568, 180, 50}));
    EXPECT_FALSE(steps->at("2").dims());

    // The first-login guide and a row per main-line mission 100001 to 100028.
    EXPECT_EQ(tasks->size(), 29u);
    EXPECT_EQ(tasks->count("#1"), 1u);
    for (int id = 100001; id <= 100028; ++id)
        EXPECT_EQ(tasks->count(std::to_string(id)), 1u) << id;

    // What the entries name: the screens and the requests of the modules they lead through.
    const std::set<std::string> screens = {"MainInterfaceFrame", "MissionDetailAlert", "SelectMatchFrame",
        "TeamListFrame", "MatchResultDetailCon", "SignFrame",
        std::string(ui::classPart(ui::ConfimAndCancelAlert::kQualifiedName)), "TacticsFrame",
        "FormationStrongFrame", "TacticsStudyFrame", "StadiumFrame", "BuildingDialog", "ManageFrame",
        "SponsorFrame", "ShopFrame", "shopAlert", "StorageFrame", "SevenDaysRewardFrame"};
    namespace codes = shell::AMFCollection;
    // Request codes are taken from the shared constants, so a changed constant shows up here as an
    // entry that no longer matches.
    std::set<uint32_t> known = {codes::AddBody, codes::StrongFormation, codes::newUser,
        codes::PreserveTactics, codes::SigeSponsor, codes::GetSponsorshipFee, codes::GetAllSponsorshipFee,
        codes::oneKeyGetBuildingGold, codes::StealFriendGlod, codes::StorageUseId, codes::studyID};
    std::set<std::string> used;
    for (const auto& [name, task] : *tasks) {
        SCOPED_TRACE("task " + name);
        EXPECT_FALSE(task.entries.empty());
        for (const auto& entry : task.entries) {
            SCOPED_TRACE(entry.text);
            // The same split as in Guide::meets: a token of digits alone is a request code,
            // anything else a class name.
            if (!entry.token.empty() && entry.token.find_first_not_of("0123456789") == std::string::npos) {
                EXPECT_EQ(known.count(uint32_t(std::stoul(entry.token))), 1u) << "a request the modules send";
            } else {
                std::string screen = entry.token;
                // The closing of a screen is listed under the screen's own name, so the six
                // characters of "_Close" are cut off before the lookup.
                if (screen.ends_with("_Close"))
                    screen.resize(screen.size() - 6);
                EXPECT_EQ(screens.count(screen), 1u) << "a screen the modules show";
            }
            // The end step is never looked up by the guide, so it needs no row and doesn't count
            // as used.
            if (entry.step == tutorial::kEndStep)
                continue;
            EXPECT_EQ(steps->count(entry.step), 1u) << "a step of newUser.xml";
            used.insert(entry.step);
        }
    }
    // Every step beyond the first six is one a task draws.
    for (const auto& [name, step] : *steps) {
        // Names "1" to "6" are exempt. A longer name such as "10" is caught by its length, as its
        // first character alone would let it through.
        if (name.size() > 1 || name[0] > '6') {
            EXPECT_EQ(used.count(name), 1u) << "step " << name << " is drawn by no task";
        }
    }
}

} // namespace
