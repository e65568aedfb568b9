// A stand-in for the publisher's account web service: form posts to
// "client.<operation>.php", answered with ":"-joined text ("ok:1:guest:name:pass",
// "error:2"). It keeps guests by device, accounts by name and channel
// accounts by (platform, id), for as long as the server runs.
//
//   AccountService service;
//   std::string reply = service.answer("client.userverify.php", {{"username", "player01"}});
#pragma once

#include <map>
#include <mutex>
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
    std::optional<std::string> answer(std::string_view operation, const Form& form);

private:
    struct Login {
        std::string name;
        std::string password;
    };

    std::mutex m_mutex;
    std::map<std::string, std::string> m_passwords; // account name -> password
    std::map<std::string, Login> m_guests; // deviceudid -> guest account
    std::map<std::pair<std::string, std::string>, Login> m_bound; // (backinfo, thirdaccount) -> account
    int m_nextGuest = 1;
};

} // namespace devserver
