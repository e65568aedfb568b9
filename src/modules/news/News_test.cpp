// The news and mail family's readers: the friend-request answers and their
// texts, the stored report's found and not-found replies, the mailbox's
// title and letter replies, a news letter's lines and how a reward id is
// named and drawn.
#include "modules/news/Mailbox.h"
#include "modules/news/requests.h"
#include "platform/formats/Json.h"
#include "shell/gateway/AMFCollection.h"
#include "shell/gateway/testing/FakeGateway.h"

#include <gtest/gtest.h>

#include <optional>

namespace news {
namespace {

using platform::Value;

// Bad JSON marks the test failed but lets it go on with an undefined value, because a gtest ASSERT
// cannot be used in a function that returns one.
Value json(std::string_view text)
{
    auto parsed = platform::parseJson(text);
    EXPECT_TRUE(parsed.ok()) << text;
    return parsed.ok() ? *parsed : Value();
}

// Walks raw replies through requestAnswer and then answerText. The body counts only beside result
// 2 and only as a plain number: {"errcode": 2} is ignored although a bare 2 means already friends,
// and result 3 with body 2 is ignored as well. The text depends on the answer as much as on the
// result, so a refusal that succeeds says nothing while an acceptance does.
TEST(NewsRequests, AFriendRequestsAnswerReadsItsBareCodeAndSaysWhatTheCodeMeans)
{
    struct Case {
        const char* reply;
        Answer answer;
        AnswerResult result;
        const char* text;
    };
    const Case cases[] = {
        {R"({"result": 1})", Answer::Accept, AnswerResult::Done, "添加好友成功  "},
        {R"({"result": 1})", Answer::Refuse, AnswerResult::Done, ""},
        {R"({"result": 2, "body": 2})", Answer::Accept, AnswerResult::AlreadyFriends,
            "当前玩家已经在你的好友列表当中,不能重复添加."},
        {R"({"result": 2, "body": 3})", Answer::Accept, AnswerResult::OwnListFull, "你的好友已达上限."},
        {R"({"result": 2, "body": 4})", Answer::Accept, AnswerResult::Self, "不能添加自己为好友."},
        {R"({"result": 2, "body": 5})", Answer::Accept, AnswerResult::TheirListFull, "对方好友已达上限"},
        {R"({"result": 2, "body": 9})", Answer::Accept, AnswerResult::Ignored, ""},
        {R"({"result": 2, "body": {"errcode": 2}})", Answer::Accept, AnswerResult::Ignored, ""},
        {R"({"result": 3, "body": 2})", Answer::Accept, AnswerResult::Ignored, ""},
    };
    for (const Case& c : cases) {
        // A new gateway for each case keeps the count of one call true and makes last() the
        // request just sent.
        shell::FakeGateway gateway;
        // Starts empty so that a callback that never ran is told apart from one that reported
        // Ignored; the ASSERT below stops before an empty value is read.
        std::optional<AnswerResult> got;
        requestAnswer(gateway, "u0002", c.answer, [&](AnswerResult result) { got = result; });
        ASSERT_EQ(gateway.calls().size(), 1u);
        EXPECT_EQ(gateway.last().processCode, shell::AMFCollection::TongyiId);
        EXPECT_EQ(gateway.last().body["frienduuid"].toString(), "u0002");
        // The answer goes out as the number of its enum value, so renumbering Answer changes what
        // the server is sent.
        EXPECT_EQ(gateway.last().body["type"].toInt32(), int(c.answer));
        gateway.replyLast(json(c.reply));
        ASSERT_TRUE(got) << c.reply;
        EXPECT_EQ(*got, c.result) << c.reply;
        EXPECT_EQ(answerText(c.answer, *got), c.text) << c.reply;
    }
}

// A missing body means different things by result: with 1 the reply is ignored, since there is
// nothing to show, while with 2 it counts as not found. An errcode other than 1, such as 3, is
// ignored too, so it must not be reported as a missing report.
TEST(NewsRequests, AStoredReportIsFoundOnlyWithAnObjectAndMissingOnlyForErrcodeOneOrNoBody)
{
    struct Case {
        const char* reply;
        ReportResult result;
    };
    const Case cases[] = {
        {R"({"result": 1, "body": {"dropItem": ""}})", ReportResult::Found},
        {R"({"result": 1})", ReportResult::Ignored},
        {R"({"result": 2, "body": {"errcode": 1}})", ReportResult::NotFound},
        {R"({"result": 2})", ReportResult::NotFound},
        {R"({"result": 2, "body": {"errcode": 3}})", ReportResult::Ignored},
        {R"({"result": 4})", ReportResult::Ignored},
    };
    for (const Case& c : cases) {
        shell::FakeGateway gateway;
        std::optional<ReportResult> got;
        // Only the result is kept; the body handed over with a found report is not checked here.
        requestReport(gateway, 1, "m-1", [&](StoredReport report) { got = report.result; });
        EXPECT_EQ(gateway.last().body["messagetype"].toInt32(), 1);
        EXPECT_EQ(gateway.last().body["messageid"].toString(), "m-1");
        gateway.replyLast(json(c.reply));
        ASSERT_TRUE(got) << c.reply;
        EXPECT_EQ(*got, c.result) << c.reply;
    }
}

TEST(NewsRequests, TheMailboxAsksEachKindByItsOwnCodeAndReadsTheTitlesBesideTheResult)
{
    shell::FakeGateway gateway;
    std::optional<TitleList> titles;
    requestTitles(gateway, LetterKind::Reward, [&](TitleList list) { titles = list; });
    EXPECT_EQ(gateway.last().processCode, shell::AMFCollection::XinWenjiangliTitleID);
    // The list stands beside the result at the top level of the reply, not inside a body.
    gateway.replyLast(json(R"({"result": 1, "biaotiList": [{"type": 0, "name": "2026-12-31"}]})"));
    ASSERT_TRUE(titles);
    EXPECT_TRUE(titles->ok);
    EXPECT_EQ(titles->rows.length(), 1u);

    // The same variable is used again on purpose of the check: it still holds ok and one row from
    // the first reply, so the expectations below fail if the second reply is not delivered.
    requestTitles(gateway, LetterKind::News, [&](TitleList list) { titles = list; });
    EXPECT_EQ(gateway.last().processCode, shell::AMFCollection::XinWenxinwenTitleID);
    gateway.replyLast(json(R"({"result": 2})"));
    // A refused list gives no rows as well as a false ok, so a reader of rows alone finds an empty
    // list.
    EXPECT_FALSE(titles->ok);
    EXPECT_EQ(titles->rows.length(), 0u);

    std::optional<LetterContent> letter;
    requestLetter(
        gateway, LetterKind::News, "标题", "2026-12-31 08:00", [&](LetterContent got) { letter = got; });
    EXPECT_EQ(gateway.last().processCode, shell::AMFCollection::XinWenxinwenNeirongID);
    EXPECT_EQ(gateway.last().body["newstitle"].toString(), "标题");
    EXPECT_EQ(gateway.last().body["newstime"].toString(), "2026-12-31 08:00");
    // Result 1 alone is not enough for a letter: this body is an array, so ok stays false.
    gateway.replyLast(json(R"({"result": 1, "body": [1, 2]})"));
    EXPECT_FALSE(letter->ok); // a body that is no letter opens nothing
    // This request is left unanswered, as only its process code is of interest.
    requestLetter(gateway, LetterKind::Reward, "标题", "t", [&](LetterContent got) { letter = got; });
    EXPECT_EQ(gateway.last().processCode, shell::AMFCollection::XinWenjiangliNeirongID);
}

// Each semicolon becomes a line break and one more is added at the end. So "a;;b;" with three
// semicolons gives four breaks, the doubled one leaving an empty line, and an empty text still
// gives one break.
TEST(NewsLetters, ANewsLetterBreaksItsTextAtEverySemicolonAndEndsWithABreak)
{
    EXPECT_EQ(letterLines("甲;乙;丙"), "甲\n乙\n丙\n");
    EXPECT_EQ(letterLines("one"), "one\n");
    EXPECT_EQ(letterLines(""), "\n");
    EXPECT_EQ(letterLines("a;;b;"), "a\n\nb\n\n");
}

// The ids 1 to 4 have fixed names, and an id may have a name without a picture, as 3 does; callers
// must cope with an empty picture.
TEST(NewsLetters, ARewardIdIsNamedByItsKindOrTheItemTableAndAnUnknownIdShowsItsNumber)
{
    EXPECT_EQ(rewardLook(1).name, "资金");
    EXPECT_EQ(rewardLook(1).picture, "items/zijin.png");
    EXPECT_EQ(rewardLook(2).picture, "items/jingyan.png");
    EXPECT_EQ(rewardLook(3).name, "能量");
    EXPECT_EQ(rewardLook(3).picture, "");
    EXPECT_EQ(rewardLook(4).name, "声望");
    // This id comes from the item table, so only a non-empty name and the picture folder are
    // checked, and the table's wording can change without breaking the test.
    const RewardLook item = rewardLook(100001);
    EXPECT_FALSE(item.name.empty());
    EXPECT_TRUE(item.picture.starts_with("items/"));
    // An id found nowhere falls back to its own digits as the name.
    EXPECT_EQ(rewardLook(987654).name, "987654");
    EXPECT_EQ(rewardLook(987654).picture, "");
}

} // namespace
} // namespace news
