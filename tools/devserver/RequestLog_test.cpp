/*
 * Checks how recorded requests turn into JSON text and how the log keeps them. The first tests
 * feed hand-built values to valueToJson, whose second argument switches the masking of secrets,
 * and then look for the same masking in the line a whole RecordedRequest writes. The last one adds
 * two requests to a log and reads back their numbers, times and gateway count.
 */
#include "devserver/RequestLog.h"

#include <gtest/gtest.h>

#include <cmath>

using devserver::RecordedRequest;
using devserver::valueToJson;
using platform::Value;

namespace {

TEST(RequestLog, ValuesBecomeJsonWithSecretsMaskedOnlyWhenAsked)
{
    Value body = Value::object();
    body.set("username", "player01");
    body.set("password", "secret");
    body.set("sessionKey", "k-123");
    body.set("missing", Value());
    body.set("ratio", 0.5);
    // JSON has no NaN, so it must come out as null, while the date below stays a plain number of
    // milliseconds.
    body.set("nan", NAN);
    body.set("when", Value::date(1767139200000.0));
    body.set("list", Value::array({Value(1), Value("北京"), Value(true)}));

    EXPECT_EQ(valueToJson(body, true),
        R"({"username":"player01","password":"***","sessionKey":"***","missing":null,"ratio":0.5,"nan":null,)"
        R"("when":1767139200000,"list":[1,"北京",true]})");
    EXPECT_NE(valueToJson(body, false).find(R"("password":"secret")"), std::string::npos);
}

TEST(RequestLog, MasksSecretsUnderAnySpellingOfTheirName)
{
    // With case, "_" and "-" set aside, each of these ends in password, passwd, pwd or sessionkey.
    // The names in `plain` hold such a word only in part or with more after it, as in pwdLength,
    // and must stay readable.
    const char* const secrets[] = {"Password", "PASSWORD", "rePassword", "new_password", "oldPassWord",
        "passwd", "PassWD", "pwd", "PWD", "SessionKey", "sessionkey", "session_key", "SESSION-KEY"};
    const char* const plain[] = {"username", "passwordHint2", "pwdLength", "session", "key", "keyCode"};
    for (const char* name : secrets) {
        SCOPED_TRACE(name);
        Value form = Value::object();
        form.set(name, "hunter2");
        EXPECT_EQ(valueToJson(form, true), std::string("{\"") + name + "\":\"***\"}");
    }
    for (const char* name : plain) {
        SCOPED_TRACE(name);
        Value form = Value::object();
        form.set(name, "shown");
        EXPECT_EQ(valueToJson(form, true), std::string("{\"") + name + "\":\"shown\"}");
    }
    // The record file's line masks them in envelopes and forms alike.
    Value envelope = Value::object();
    envelope.set("body", Value::object());
    envelope["body"].set("PWD", "hunter2");
    Value form = Value::object();
    form.set("SessionKey", "k-123");
    const std::string line
        = RecordedRequest {.processCode = 1, .envelope = envelope, .form = form}.toJsonLine();
    EXPECT_EQ(line.find("hunter2"), std::string::npos) << line;
    EXPECT_EQ(line.find("k-123"), std::string::npos) << line;
}

TEST(RequestLog, ACycleEndsInNullInsteadOfRecursingForever)
{
    Value loop = Value::object();
    // The object now holds itself, so a plain walk over its members would have no end.
    loop.set("self", loop);
    const std::string json = valueToJson(loop);
    EXPECT_NE(json.find("null"), std::string::npos);
    loop.remove("self"); // frees the cycle
}

TEST(RequestLog, KeepsRequestsInOrderWithNumbersAndTimes)
{
    devserver::RequestLog log;
    std::string error;
    ASSERT_TRUE(log.open(error));
    // Added without a process code, so gatewayCalls() must count 1 of the 2 requests.
    log.add({.method = "GET", .path = "/GameConfig.xml", .status = 200});
    Value envelope = Value::object();
    envelope.set("processCode", 15);
    log.add({.method = "POST",
        .path = "/gateway",
        .processCode = 15,
        .target = "mainProcess.mainProcessMsg",
        .responseUri = "/1",
        .envelope = envelope});

    const auto all = log.all();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].seq, 1u);
    EXPECT_EQ(all[1].seq, 2u);
    // Not a strict comparison, since both requests can fall in the same millisecond.
    EXPECT_LE(all[0].timeMs, all[1].timeMs);
    EXPECT_EQ(log.gatewayCalls().size(), 1u);
    // Eight characters reach just past the digit, which pins seq as the line's first member.
    EXPECT_EQ(all[1].toJsonLine().substr(0, 8), R"({"seq":2)");
    EXPECT_NE(
        all[1].toJsonLine().find(R"("processCode":15,"target":"mainProcess.mainProcessMsg","response":"/1")"),
        std::string::npos);
}

} // namespace
