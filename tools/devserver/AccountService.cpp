#include "devserver/AccountService.h"

#include <cstdio>
#include <random>

namespace devserver {

namespace {

// The service's failure codes: 1 a parameter empty or malformed, 2 the
// name taken (or the channel registration failed), 9999 a system error.
std::string failure(int code)
{
    return "error:" + std::to_string(code);
}

std::string field(const AccountService::Form& form, std::string_view name)
{
    for (const auto& [key, value] : form)
        if (key == name)
            return value;
    return {};
}

bool isAccountName(std::string_view name)
{
    if (name.size() < 6 || name.size() > 12)
        return false;
    for (char c : name)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'))
            return false;
    return true;
}

// A field never holds ":", the reply's separator.
bool fitsReply(std::string_view text)
{
    return !text.empty() && text.find(':') == std::string_view::npos;
}

std::string freshPassword()
{
    static thread_local std::mt19937 random {std::random_device {}()};
    char text[16];
    std::snprintf(text, sizeof text, "%08x", unsigned(random()));
    return text;
}

} // namespace

std::optional<std::string> AccountService::answer(std::string_view operation, const Form& form)
{
    std::lock_guard lock(m_mutex);
    if (operation == "client.starts.php" || operation == "client.loading.php")
        return std::string("ok");

    if (operation == "client.quickreg.php") {
        const std::string device = field(form, "deviceudid");
        if (!fitsReply(device))
            return failure(1);
        auto found = m_guests.find(device);
        if (found == m_guests.end()) {
            char name[16];
            std::snprintf(name, sizeof name, "guest%04d", m_nextGuest++);
            Login guest {name, freshPassword()};
            m_passwords[guest.name] = guest.password;
            found = m_guests.emplace(device, std::move(guest)).first;
        }
        // Field 1 "1": the device's guest account, with its password.
        return "ok:1:guest:" + found->second.name + ":" + found->second.password;
    }

    if (operation == "client.userverify.php") {
        const std::string name = field(form, "username");
        if (!isAccountName(name))
            return failure(1);
        if (m_passwords.count(name))
            return failure(2);
        return std::string("ok");
    }

    if (operation == "client.reg.php") {
        const std::string name = field(form, "username");
        const std::string password = field(form, "password");
        if (!isAccountName(name) || !fitsReply(password))
            return failure(1);
        if (m_passwords.count(name))
            return failure(2);
        m_passwords[name] = password;
        return "ok:" + name;
    }

    if (operation == "client.thirdreg.php") {
        const std::string platform = field(form, "backinfo");
        const std::string account = field(form, "thirdaccount");
        if (!fitsReply(platform) || !fitsReply(account))
            return failure(1);
        auto key = std::make_pair(platform, account);
        auto found = m_bound.find(key);
        if (found == m_bound.end()) {
            char name[16];
            std::snprintf(name, sizeof name, "third%04zu", m_bound.size() + 1);
            Login bound {name, freshPassword()};
            m_passwords[bound.name] = bound.password;
            found = m_bound.emplace(std::move(key), std::move(bound)).first;
        }
        return "ok:bound:" + found->second.name + ":" + found->second.password;
    }
    return std::nullopt;
}

} // namespace devserver
