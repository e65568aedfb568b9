/*
 * Checks what an envelope captures and how it is laid out, before and after sign-in, along with a
 * few request constants. The records are static and shared by the whole program, so the fixture
 * resets them around each test.
 */
#include "shell/gateway/DastroObject.h"

#include "shell/gateway/AMFCollection.h"
#include "shell/records/GameConfig.h"
#include "shell/records/UserConfig.h"

#include <gtest/gtest.h>

using platform::Value;
using shell::DastroObject;
using shell::GameConfig;
using shell::UserConfig;

namespace {

// Sets known version numbers on top of a reset, leaving the sign-in record as reset() makes it.
class DastroObjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GameConfig::reset();
        UserConfig::reset();
        GameConfig::versionTeam = 10002;
        GameConfig::regionVersion = 4;
        GameConfig::version = "1.0.2";
    }
    void TearDown() override
    {
        GameConfig::reset();
        UserConfig::reset();
    }
};

} // namespace

TEST_F(DastroObjectTest, BeforeSignInCarriesEmptyUserFields)
{
    DastroObject envelope;
    envelope.processCode = shell::AMFCollection::TitleId;
    const Value sent = envelope.toValue();
    // Compares names and order together, so moving a set() call in toValue() breaks this test.
    EXPECT_EQ(sent.keys(),
        (std::vector<std::string> {"userUUID", "userCode", "serverVersion", "regionVersion", "teamId",
            "openid", "processCode", "body", "clientversion"}));
    // Strict comparison matters here: an empty text and a null are different answers, and null is
    // reserved for a record that lacks the field.
    EXPECT_TRUE(sent["userUUID"].strictEquals(Value("")));
    EXPECT_TRUE(sent["userCode"].strictEquals(Value("")));
    EXPECT_TRUE(sent["teamId"].strictEquals(Value(0)));
    EXPECT_TRUE(sent["openid"].strictEquals(Value("")));
    EXPECT_TRUE(sent["serverVersion"].strictEquals(Value(10002)));
    EXPECT_TRUE(sent["regionVersion"].strictEquals(Value(4)));
    EXPECT_TRUE(sent["processCode"].strictEquals(Value(2002)));
    EXPECT_TRUE(sent["body"].isNull());
    EXPECT_TRUE(sent["clientversion"].strictEquals(Value("1.0.2")));
}

TEST_F(DastroObjectTest, CapturesTheSignInRecordWhenMade)
{
    struct Case {
        const char* name;
        Value teamId;
        int32_t expected;
    };
    // teamId goes through toInt32: the text "123" gives 123, while "abc" and an absent member both
    // give 0.
    const Case cases[] = {
        {"number", Value(77), 77},
        {"digits", Value("123"), 123},
        {"not a number", Value("abc"), 0},
        {"missing", Value(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new record each round, so that the "missing" case does not inherit the teamId of the
        // round before.
        UserConfig::obj = Value::object();
        UserConfig::obj.set("uuid", "u-1");
        // An undefined value marks the case in which the member is left out altogether.
        if (!c.teamId.isUndefined())
            UserConfig::obj.set("teamId", c.teamId);
        UserConfig::openid = "open-9";
        DastroObject envelope;
        EXPECT_EQ(envelope.teamId, c.expected);
        EXPECT_TRUE(envelope.userUUID.strictEquals(Value("u-1")));
        EXPECT_TRUE(envelope.userCode.isNull()); // the record lacks servercode
        EXPECT_EQ(envelope.openid, "open-9");

        UserConfig::obj.set("uuid", "u-2"); // later changes do not reach it
        EXPECT_TRUE(envelope.toValue()["userUUID"].strictEquals(Value("u-1")));
    }
}

TEST(AMFCollection, KeepsTheTwoNamesOfCode255Equal)
{
    EXPECT_EQ(shell::AMFCollection::RegisterId, shell::AMFCollection::regisetId);
    EXPECT_EQ(shell::AMFCollection::RegisterId, 255u);
    EXPECT_EQ(shell::AMFCollection::MAIN, "mainProcess.mainProcessMsg");
}
