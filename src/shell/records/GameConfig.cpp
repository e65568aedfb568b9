#include "shell/records/GameConfig.h"

#include "platform/formats/XmlDocument.h"
#include "shell/records/PublicGameConfig.h"

#include <cmath>

namespace shell {

namespace {

std::string trimmed(std::string text)
{
    const char* space = " \t\r\n";
    const size_t begin = text.find_first_not_of(space);
    if (begin == std::string::npos)
        return {};
    const size_t end = text.find_last_not_of(space);
    return text.substr(begin, end - begin + 1);
}

std::string textOf(const platform::XmlElement& root, std::string_view name)
{
    return trimmed(root.child(name).text());
}

// An absent or empty element gives 0; so does text that is no number, for
// a NaN interval or count would break every timer that reads it.
double realOf(const platform::XmlElement& root, std::string_view name)
{
    const double value = platform::stringToNumber(textOf(root, name));
    return std::isfinite(value) ? value : 0;
}

// Integer fields drop any fraction, as the script's int() does.
int intOf(const platform::XmlElement& root, std::string_view name)
{
    return platform::toInt32(platform::stringToNumber(textOf(root, name)));
}

} // namespace

void GameConfig::parseConfigXML(const platform::XmlElement& root)
{
    if (PublicGameConfig::gateway && !PublicGameConfig::gateway->empty())
        amfURL = *PublicGameConfig::gateway;
    else
        amfURL = trimmed(root.child("AMF").attribute("url"));
    resourcePath = textOf(root, "ResourcePath");
    if (version.empty())
        version = textOf(root, "version"); // a launch parameter v wins
    debug = intOf(root, "Debug");
    upTime = realOf(root, "UpTime");
    MatchTime = root.child("MatchTime") ? intOf(root, "MatchTime") : kDefaultMatchTime;
    marqueeTime = realOf(root, "MarqueeTime");
    versionTeam = intOf(root, "versionTeam");
    CreatTeam = intOf(root, "CreatTeam");
    client = intOf(root, "Client");
    terrace = intOf(root, "terrace");
    shoufei = intOf(root, "shoufei");
    regionVersion = intOf(root, "regionVersion");
    picSrc = textOf(root, "picSrc");
    f = textOf(root, "tuiGuangF");
    iosOrAnd = intOf(root, "iosOrAnd");
    id = textOf(root, "id");
    buyDialogToken = platform::Secret(textOf(root, "BuyDialogToken"));
    serverListHost = trimmed(root.child("ServerList").attribute("url"));
    accountHost = trimmed(root.child("AccountService").attribute("url"));
    gameId = textOf(root, "gameid");
    loadingText = textOf(root, "lp");
    testerId = textOf(root, "testerId");
    const auto sdk = root.child("ChannelSdk");
    channelDeveloperId = trimmed(sdk.attribute("developerId"));
    channelGameId = trimmed(sdk.attribute("gameId"));
    channelServerId = trimmed(sdk.attribute("serverId"));
    channelAppId = trimmed(sdk.attribute("appId"));
    reachTestUrl = trimmed(root.child("ReachTest").attribute("url"));
    defaultKefuUrl = trimmed(root.child("KefuUrl").attribute("url"));
    const auto forum = root.child("Forum");
    forumTerrace0 = trimmed(forum.attribute("terrace0"));
    forumEdition2 = trimmed(forum.attribute("edition2"));
    forumEdition3 = trimmed(forum.attribute("edition3"));
}

void GameConfig::reset()
{
    amfURL.clear();
    resourcePath.clear();
    version.clear();
    debug = 0;
    upTime = 0;
    MatchTime = 0;
    marqueeTime = 0;
    versionTeam = 0;
    CreatTeam = 0;
    client = 0;
    terrace = 0;
    shoufei = 0;
    regionVersion = 0;
    picSrc.clear();
    f.clear();
    iosOrAnd = 0;
    id.clear();
    buyDialogToken.clear();
    serverListHost.clear();
    accountHost.clear();
    gameId.clear();
    loadingText.clear();
    testerId.clear();
    channelDeveloperId.clear();
    channelGameId.clear();
    channelServerId.clear();
    channelAppId.clear();
    reachTestUrl.clear();
    defaultKefuUrl.clear();
    forumTerrace0.clear();
    forumEdition2.clear();
    forumEdition3.clear();
    swfXml = platform::Value();
    serverId.reset();
    wifi = false;
    mac.clear();
    kefuUrl.clear();
}

} // namespace shell
