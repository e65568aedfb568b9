/*
 * Checks how launch arguments are parsed and how apply() merges them with the host's presets. The
 * tests put presets into PublicGameConfig, build a LaunchParameters from an argument list, call
 * apply() and read the outcome from UserConfig, GameConfig and PublicGameConfig. Those records are
 * static and outlive a test, so the fixture clears them before and after.
 */
#include "shell/records/LaunchParameters.h"

#include "shell/records/GameConfig.h"
#include "shell/records/PublicGameConfig.h"
#include "shell/records/UserConfig.h"

#include <gtest/gtest.h>

using shell::GameConfig;
using shell::LaunchParameters;
using shell::PublicGameConfig;
using shell::UserConfig;

namespace {

class LaunchParametersTest : public ::testing::Test {
protected:
    void SetUp() override { resetAll(); }
    void TearDown() override { resetAll(); }
    // Kept apart from SetUp because tests also call it midway, between table cases or before a
    // second scenario.
    static void resetAll()
    {
        GameConfig::reset();
        UserConfig::reset();
        PublicGameConfig::reset();
    }
};

} // namespace

TEST_F(LaunchParametersTest, ReadsNamedArgumentsAndLeavesTheRest)
{
    // Names with two leading dashes are taken, with or without an equals sign; "plain" has no
    // dashes and "-x=1" only one, so get() yields nullopt for them rather than an empty text.
    const auto parameters = LaunchParameters::fromArguments(
        {"--openid=abc", "--Configpath=", "--v", "--headless", "plain", "-x=1"});
    EXPECT_EQ(parameters.get("openid"), "abc");
    EXPECT_EQ(parameters.get("Configpath"), "");
    EXPECT_EQ(parameters.get("v"), "");
    EXPECT_EQ(parameters.get("headless"), "");
    EXPECT_EQ(parameters.get("plain"), std::nullopt);
    EXPECT_EQ(parameters.get("x"), std::nullopt);
}

TEST_F(LaunchParametersTest, NothingGivenLeavesEmptyBasesAndTheDefaultFont)
{
    LaunchParameters().apply();
    // The first three fields are optionals, so these comparisons also demand that apply() sets
    // them to an empty text; the server id and session key below must stay unset.
    EXPECT_EQ(UserConfig::openid, "");
    EXPECT_EQ(UserConfig::url, "");
    EXPECT_EQ(UserConfig::GameConfigUrl, "");
    EXPECT_EQ(UserConfig::FontName, "Microsoft JhengHei");
    EXPECT_FALSE(GameConfig::serverId.has_value());
    EXPECT_FALSE(PublicGameConfig::sessionKey.has_value());
    EXPECT_EQ(GameConfig::version, "");
}

TEST_F(LaunchParametersTest, PresetsWinOverParametersAsTheTableSays)
{
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        // Unset and empty presets are different inputs: an empty url still beats cdnpath, and the
        // configuration base then falls back to that empty url, while an empty GameConfigUrl gives
        // way to Configpath.
        std::optional<std::string> presetUrl, presetConfig, presetOpenid, presetOs;
        const char* url;
        const char* configBase;
        const char* openid;
        const char* font;
    };
    const Case cases[] = {
        {"parameters only", {"--cdnpath=res/", "--Configpath=cfg/", "--openid=o1", "--os=WinXP"}, {}, {}, {},
            {}, "res/", "cfg/", "o1", "STZhongsong"},
        {"Configpath empty: the resource base", {"--cdnpath=res/", "--Configpath="}, {}, {}, {}, {}, "res/",
            "res/", "", "Microsoft JhengHei"},
        {"no Configpath: the resource base", {"--cdnpath=res/"}, {}, {}, {}, {}, "res/", "res/", "",
            "Microsoft JhengHei"},
        {"presets win", {"--cdnpath=res/", "--Configpath=cfg/", "--openid=o1", "--os=WinXP"}, "pre/",
            "precfg/", "o2", "Win7", "pre/", "precfg/", "o2", "Microsoft JhengHei"},
        {"empty url preset: cdnpath not consulted", {"--cdnpath=res/"}, "", {}, {}, {}, "", "", "",
            "Microsoft JhengHei"},
        {"empty config preset: the parameter", {"--cdnpath=res/", "--Configpath=cfg/"}, {}, "", {}, {},
            "res/", "cfg/", "", "Microsoft JhengHei"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Neighbouring cases expect the same "res/", so without this a leftover could pass for a
        // result.
        resetAll();
        PublicGameConfig::url = c.presetUrl;
        PublicGameConfig::GameConfigUrl = c.presetConfig;
        PublicGameConfig::openid = c.presetOpenid;
        PublicGameConfig::os = c.presetOs;
        LaunchParameters::fromArguments(c.arguments).apply();
        EXPECT_EQ(UserConfig::url, c.url);
        EXPECT_EQ(UserConfig::GameConfigUrl, c.configBase);
        EXPECT_EQ(UserConfig::openid, c.openid);
        EXPECT_EQ(UserConfig::FontName, c.font);
    }
}

TEST_F(LaunchParametersTest, SessionKeyOnlyWhenUnsetAndVersionWhenPresent)
{
    PublicGameConfig::sessionKey = platform::Secret("preset-key");
    // The launch key must lose to the preset here; after the reset below it fills the unset field.
    LaunchParameters::fromArguments({"--sessionKey=launch-key", "--serverId=12", "--v=2.0"}).apply();
    EXPECT_EQ(PublicGameConfig::sessionKey->reveal(), "preset-key");
    EXPECT_EQ(GameConfig::serverId, "12");
    EXPECT_EQ(GameConfig::version, "2.0");

    resetAll();
    LaunchParameters::fromArguments({"--sessionKey=launch-key"}).apply();
    ASSERT_TRUE(PublicGameConfig::sessionKey.has_value());
    EXPECT_EQ(PublicGameConfig::sessionKey->reveal(), "launch-key");
}
