// The configuration and edition switches of this run: filled once from
// "GameConfig.xml" at start-up, a few fields replaced later by sign-in.
// Every field reads 0 or "" until then.
#pragma once

#include "platform/core/Secret.h"
#include "platform/core/Value.h"

namespace platform {
class XmlElement;
}

#include <optional>
#include <string>

namespace shell {

struct GameConfig {
    // From the file.
    static inline std::string amfURL; // the game-server gateway
    static inline std::string resourcePath; // prefix of loose pictures and animations
    static inline std::string version; // client version; the launch parameter v wins
    static inline int debug = 0; // 1: live setting (request time-outs armed)
    static inline double upTime = 0; // minutes between energy top-ups
    static constexpr int kDefaultMatchTime = 100;
    static inline int MatchTime = 0; // frame ticks of a match replay; kDefaultMatchTime when absent
    static inline double marqueeTime = 0; // ms between marquee repetitions
    static inline int versionTeam = 0; // protocol version sent with every request
    static inline int CreatTeam = 0; // club-creation mode
    static inline int client = 0; // 1 phone, 0 web
    static inline int terrace = 0; // distribution channel
    static inline int shoufei = 0; // payments: 0 open, 1 closed
    static inline int regionVersion = 0; // edition number reported to the server
    static inline std::string picSrc; // the main picture and sound library
    static inline std::string f; // promotion code (element tuiGuangF)
    static inline int iosOrAnd = 0; // 1 iOS, 2 Android
    static inline std::string id; // application id: picks entries in the server list
    // The web edition's token that the page's buy dialog expects (element BuyDialogToken).
    static inline platform::Secret buyDialogToken;
    // The phone editions' outside services, settings of the file too:
    // <ServerList url="https://host/"/> (the list is "ztmobile/serverList.txt"
    // under it), <AccountService url="https://host/"/> (the publisher's
    // account service, its operations under it), <gameid> (its four-digit
    // game id), <lp> (the loading ping's fixed text) and <testerId> (the
    // account that also sees hidden servers).
    static inline std::string serverListHost;
    static inline std::string accountHost;
    static inline std::string gameId;
    static inline std::string loadingText;
    static inline std::string testerId;
    // The channel build's settings: <ChannelSdk developerId="" gameId=""
    // serverId="" appId=""/> (the numbers the channel issued for this game;
    // appId is the application id the Quon channel's payments carry) and
    // <ReachTest url="https://host/"/> (the address whose reachability the
    // host tests).
    static inline std::string channelDeveloperId;
    static inline std::string channelGameId;
    static inline std::string channelServerId;
    static inline std::string channelAppId;
    static inline std::string reachTestUrl;
    // The settings pop-up's addresses: <KefuUrl url=""/> (the phones'
    // customer service when the chosen server has none) and <Forum
    // terrace0="" edition2="" edition3=""/> (the web editions' forums).
    static inline std::string defaultKefuUrl;
    static inline std::string forumTerrace0;
    static inline std::string forumEdition2;
    static inline std::string forumEdition3;

    // Not from the file.
    static inline platform::Value swfXml; // the animation list, once "AlertSwf.xml" arrives
    static inline std::optional<std::string> serverId; // the launch parameter serverId
    static inline bool wifi = false;
    static inline std::string mac;
    static inline std::string kefuUrl;

    // Fills the fields read from the file, from the document's root element
    // (named Config in shipped files); called once by the root. A non-empty
    // PublicGameConfig gateway replaces the file's.
    static void parseConfigXML(const platform::XmlElement& root);

    // Back to the state before start-up (tests).
    static void reset();
};

} // namespace shell
