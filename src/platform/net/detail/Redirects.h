// Which redirects a load follows. An https address is never left for plain
// http, and a request that carries a body (a game request may spend
// currency, and holds the session) is never sent on to another address.
#pragma once

#include <string>
#include <string_view>

namespace platform::net::detail {

enum class RedirectVerdict {
    Follow,
    Downgrade, // from https to plain http
    OtherAddress, // a body would go to another host or port
    Unusable, // not an http(s) address, or unreadable
};

RedirectVerdict judgeRedirect(std::string_view from, std::string_view to, bool carriesBody);

// Why a redirect was not followed, naming the hosts only (paths and
// queries may hold session ids).
std::string describeRefusedRedirect(RedirectVerdict verdict, std::string_view from, std::string_view to);

} // namespace platform::net::detail
