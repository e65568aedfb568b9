/*
 * Resets the user's state to empty values, except MissionArrow and shengyin, which return to 1,
 * and showPaiHang and ShowVip, which return to true.
 */
#include "shell/UserConfig.h"

namespace shell {

void UserConfig::reset()
{
    openid.reset();
    url.reset();
    GameConfigUrl.reset();
    FontName.clear();
    obj = platform::Value();
    kuaike.reset();
    userDate.reset();
    s_taskId.reset();
    taskPoint = 0;
    taskCom = false;
    playerID.reset();
    MissionArrow = 1;
    showPaiHang = true;
    shengyin = 1;
    ShowVip = true;
}

} // namespace shell
