/*
 * Checks how a reply's body becomes a refusal code, one table row per kind of value. Each row's
 * body is wrapped in a reply, read back through Reply::from and code(), then read again as an
 * object's member through readInt, since both ways end in wholeNumber.
 */
#include "shell/gateway/Reply.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using platform::Value;
using shell::Reply;

namespace {

Value replyWith(const Value& body)
{
    Value reply = Value::object();
    reply.set("result", 2);
    reply.set("body", body);
    return reply;
}

} // namespace

TEST(ReplyCode, IsTheBodyAsAWholeNumberOrTheFallback)
{
    struct Case {
        const char* trace;
        Value body;
        // Here -1 marks a row that must fall back; no row has a real code of -1.
        int code; // with the fallback -1
    };
    const Case cases[] = {
        {"a number", Value(3.0), 3},
        {"a fraction", Value(2.7), 2},
        {"text of a number", Value("5"), 5},
        {"zero", Value(0.0), 0},
        {"empty text", Value(""), -1},
        {"other text", Value("refused"), -1},
        {"not a number", Value(std::nan("")), -1},
        {"infinite", Value(std::numeric_limits<double>::infinity()), -1},
        {"a flag", Value(true), -1},
        {"null", Value::null(), -1},
        {"an object", Value::object(), -1},
        {"none", Value::undefined(), -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trace);
        const Reply reply = Reply::from(replyWith(c.body));
        EXPECT_EQ(reply.code(-1), c.code);
        // With the default fallback the refused rows turn from -1 into 0, the same answer a real
        // zero gives.
        EXPECT_EQ(reply.code(), c.code == -1 ? 0 : c.code);
        // A field reads as the same value standing alone.
        Value holder = Value::object();
        holder.set("code", c.body);
        EXPECT_EQ(shell::readInt(holder, "code", -1), c.code);
    }
}
