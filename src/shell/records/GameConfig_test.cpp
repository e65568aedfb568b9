#include "shell/records/GameConfig.h"

#include "platform/formats/XmlDocument.h"
#include "shell/records/PublicGameConfig.h"

#include <gtest/gtest.h>

#include <sstream>

using shell::GameConfig;

namespace {

const char* const kShipped = R"(<?xml version="1.0" encoding="utf-8"?>
<Config>
  <!-- the stand-in server's gateway -->
  <AMF url="http://127.0.0.1:8080/gateway"/>
  <ResourcePath> assets/ </ResourcePath>
  <version>1.0.2</version>
  <Debug>1</Debug>
  <UpTime>5</UpTime>
  <MatchTime>300</MatchTime>
  <MarqueeTime>30000</MarqueeTime>
  <versionTeam>10002</versionTeam>
  <CreatTeam>1</CreatTeam>
  <Client>1</Client>
  <terrace>9</terrace>
  <shoufei>0</shoufei>
  <regionVersion>4</regionVersion>
  <picSrc>assets/main.lib</picSrc>
  <tuiGuangF>100200300400</tuiGuangF>
  <iosOrAnd>2</iosOrAnd>
  <id>example.publisher.game.jexa</id>
  <BuyDialogToken>Tq7Wz2Rk</BuyDialogToken>
  <Language>zh_CN</Language>
</Config>)";

class GameConfigTest : public ::testing::Test {
protected:
    void SetUp() override { resetAll(); }
    void TearDown() override { resetAll(); }
    static void resetAll()
    {
        GameConfig::reset();
        shell::PublicGameConfig::reset();
    }
    static void parse(const std::string& text)
    {
        auto doc = platform::XmlDocument::parse(text, "GameConfig.xml");
        ASSERT_TRUE(doc) << doc.error();
        GameConfig::parseConfigXML(doc->root());
    }
};

std::string withElement(const std::string& name, const char* replacement)
{
    std::string text = kShipped;
    const std::string open = "<" + name + ">";
    const size_t begin = text.find(open);
    const size_t end = text.find("</" + name + ">", begin) + name.size() + 3;
    text.replace(begin, end - begin, replacement);
    return text;
}

} // namespace

TEST_F(GameConfigTest, ReadsTheShippedFile)
{
    parse(kShipped);
    EXPECT_EQ(GameConfig::amfURL, "http://127.0.0.1:8080/gateway");
    EXPECT_EQ(GameConfig::resourcePath, "assets/");
    EXPECT_EQ(GameConfig::version, "1.0.2");
    EXPECT_EQ(GameConfig::debug, 1);
    EXPECT_EQ(GameConfig::upTime, 5);
    EXPECT_EQ(GameConfig::MatchTime, 300);
    EXPECT_EQ(GameConfig::marqueeTime, 30000);
    EXPECT_EQ(GameConfig::versionTeam, 10002);
    EXPECT_EQ(GameConfig::CreatTeam, 1);
    EXPECT_EQ(GameConfig::client, 1);
    EXPECT_EQ(GameConfig::terrace, 9);
    EXPECT_EQ(GameConfig::shoufei, 0);
    EXPECT_EQ(GameConfig::regionVersion, 4);
    EXPECT_EQ(GameConfig::picSrc, "assets/main.lib");
    EXPECT_EQ(GameConfig::f, "100200300400");
    EXPECT_EQ(GameConfig::iosOrAnd, 2);
    EXPECT_EQ(GameConfig::id, "example.publisher.game.jexa");
    // The page's buy-dialog token is a setting, kept out of logs.
    EXPECT_EQ(GameConfig::buyDialogToken.reveal(), "Tq7Wz2Rk");
    std::ostringstream logged;
    logged << GameConfig::buyDialogToken;
    EXPECT_EQ(logged.str(), "***");
}

TEST_F(GameConfigTest, AbsentEmptyAndOddValues)
{
    struct Case {
        const char* name;
        std::string text;
        int matchTime, client, debug;
        double upTime;
    };
    const Case cases[] = {
        {"MatchTime missing", withElement("MatchTime", ""), 100, 1, 1, 5},
        {"MatchTime empty", withElement("MatchTime", "<MatchTime></MatchTime>"), 0, 1, 1, 5},
        {"Client missing: web", withElement("Client", ""), 300, 0, 1, 5},
        {"UpTime missing", withElement("UpTime", ""), 300, 1, 1, 0},
        {"fraction dropped", withElement("Debug", "<Debug>2.9</Debug>"), 300, 1, 2, 5},
        {"not a number", withElement("Client", "<Client>phone</Client>"), 300, 0, 1, 5},
        {"real not a number", withElement("UpTime", "<UpTime>soon</UpTime>"), 300, 1, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameConfig::reset();
        parse(c.text);
        EXPECT_EQ(GameConfig::MatchTime, c.matchTime);
        EXPECT_EQ(GameConfig::client, c.client);
        EXPECT_EQ(GameConfig::debug, c.debug);
        EXPECT_EQ(GameConfig::upTime, c.upTime);
    }
}

TEST_F(GameConfigTest, PresetGatewayAndLaunchVersionWin)
{
    shell::PublicGameConfig::gateway = "https://preset.example/gateway";
    GameConfig::version = "9.9";
    parse(kShipped);
    EXPECT_EQ(GameConfig::amfURL, "https://preset.example/gateway");
    EXPECT_EQ(GameConfig::version, "9.9");

    resetAll();
    shell::PublicGameConfig::gateway = "";
    parse(kShipped);
    EXPECT_EQ(GameConfig::amfURL, "http://127.0.0.1:8080/gateway");
    EXPECT_EQ(GameConfig::version, "1.0.2");
}
