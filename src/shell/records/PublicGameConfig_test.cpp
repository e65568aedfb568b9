/*
 * Checks which JSON members become presets and which texts are refused.
 */
#include "shell/records/PublicGameConfig.h"

#include <gtest/gtest.h>

using shell::PublicGameConfig;

TEST(PublicGameConfig, ReadsTextPresetsAndIgnoresTheRest)
{
    PublicGameConfig::reset();
    // The result is an error, if there is one, so false here means the settings were accepted
    // despite the number in "os" and the unknown member.
    EXPECT_FALSE(PublicGameConfig::readSettings(R"({"gateway": "https://g.example/gw", "url": "",
        "sessionKey": "s3cret", "os": 7, "unknown": "x"})"));
    EXPECT_EQ(PublicGameConfig::gateway, "https://g.example/gw");
    EXPECT_EQ(PublicGameConfig::url, ""); // set, and empty
    EXPECT_FALSE(PublicGameConfig::os.has_value()); // not text: unset
    EXPECT_FALSE(PublicGameConfig::openid.has_value());
    ASSERT_TRUE(PublicGameConfig::sessionKey.has_value());
    EXPECT_EQ(PublicGameConfig::sessionKey->reveal(), "s3cret");

    // Valid JSON that is no object and text that does not parse both return a reason.
    EXPECT_TRUE(PublicGameConfig::readSettings("[1, 2]"));
    EXPECT_TRUE(PublicGameConfig::readSettings("{ broken"));
    PublicGameConfig::reset();
}
