// A stand-in for the publisher's account web service: form posts to
// "client.<operation>.php", answered with ":"-joined text ("ok:1:guest:name:pass",
// "error:2"). Its accounts live in the demo world (DemoWorld::publisher),
// so they are kept with it between runs and the game server's phone
// sign-in (2004, handlers/phonelogin.cpp) can check them.
//
//   std::string reply = AccountService::answer(world, "client.userverify.php", {{"username", "player01"}});
//
// A guest's password, and a bound channel account's, is not kept: it is
// derived from the world's service key and the device or channel account,
// so the service can tell it again to the device that asks, as the real one
// does, while the world file holds no password.
#pragma once

#include "devserver/DemoWorld.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace devserver {

class AccountService {
public:
    using Form = std::vector<std::pair<std::string, std::string>>;

    static constexpr std::string_view kPathPrefix = "/account/";

    // The reply to OPERATION ("client.reg.php"); none for an unknown operation.
    // Runs under the server's lock; may add accounts to WORLD.
    static std::optional<std::string> answer(DemoWorld& world, std::string_view operation, const Form& form);

    // Whether PASSWORD signs in as the publisher account NAME.
    static bool signsIn(DemoWorld& world, std::string_view name, std::string_view password);

    // The name rule of the service: 6 to 20 of a-z, 0-9, "_", "@", "." and "-".
    static bool isAccountName(std::string_view name);
};

} // namespace devserver
