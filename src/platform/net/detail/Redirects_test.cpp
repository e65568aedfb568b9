/*
 * Checks redirect verdicts against a table of address pairs, with and without a body, and checks
 * what the refusal text gives away.
 */
#include "platform/net/detail/Redirects.h"

#include <gtest/gtest.h>

using platform::net::detail::describeRefusedRedirect;
using platform::net::detail::judgeRedirect;
using platform::net::detail::RedirectVerdict;

TEST(Redirects, NeverLeaveHttpsNorSendABodyToAnotherAddress)
{
    struct Case {
        const char* from;
        const char* to;
        bool carriesBody;
        RedirectVerdict verdict;
    };
    // The first two rows differ only in carriesBody and must agree, since a downgrade is judged
    // first. Upper-case schemes and hosts and a spelled-out port 80 must make no difference. The
    // http to https row with a body is refused because the default port moves from 80 to 443,
    // while the same step without one is followed.
    const Case cases[] = {
        {"https://game.example/gateway", "http://game.example/gateway", false, RedirectVerdict::Downgrade},
        {"https://game.example/gateway", "http://game.example/gateway", true, RedirectVerdict::Downgrade},
        {"HTTPS://game.example/res/", "HTTP://cdn.example/res/", false, RedirectVerdict::Downgrade},
        {"https://game.example/a", "https://cdn.example/a", false, RedirectVerdict::Follow},
        {"http://game.example/a", "https://game.example/a", false, RedirectVerdict::Follow},
        {"http://game.example/a", "http://cdn.example/a", false, RedirectVerdict::Follow},
        {"http://game.example/gateway", "http://game.example/v2/gateway", true, RedirectVerdict::Follow},
        {"http://game.example/gateway", "http://GAME.example:80/gateway", true, RedirectVerdict::Follow},
        {"http://game.example/gateway", "http://other.example/gateway", true, RedirectVerdict::OtherAddress},
        {"http://127.0.0.1:8080/gateway", "http://127.0.0.1:8081/gateway", true,
            RedirectVerdict::OtherAddress},
        {"http://game.example/gateway", "https://game.example/gateway", true, RedirectVerdict::OtherAddress},
        {"http://game.example/a", "file:///etc/passwd", false, RedirectVerdict::Unusable},
        {"http://game.example/a", "ftp://game.example/a", false, RedirectVerdict::Unusable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to + (c.carriesBody ? " (POST)" : ""));
        // EXPECT and the trace let all rows run and name the pair that failed.
        EXPECT_EQ(judgeRedirect(c.from, c.to, c.carriesBody), c.verdict);
    }
}

TEST(Redirects, TheReasonNamesHostsButNoPathOrQuery)
{
    const std::string reason = describeRefusedRedirect(RedirectVerdict::OtherAddress,
        "http://game.example/gateway?sessionKey=k1", "http://evil.example/collect?sessionKey=k1");
    // The new host must be named, while the session key, present in both queries, and the new path
    // must not appear.
    EXPECT_NE(reason.find("evil.example"), std::string::npos) << reason;
    EXPECT_EQ(reason.find("sessionKey"), std::string::npos) << reason;
    EXPECT_EQ(reason.find("collect"), std::string::npos) << reason;
}
