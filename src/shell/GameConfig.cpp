/*
 * Blanks the configuration one field at a time, so a field added later keeps its old value across
 * a reset unless it is listed here too.
 */
#include "shell/GameConfig.h"

namespace shell {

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
    swfXml = platform::Value();
    serverId.reset();
    wifi = false;
    mac.clear();
    kefuUrl.clear();
}

} // namespace shell
