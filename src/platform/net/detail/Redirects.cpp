/*
 * Judges a redirect by comparing scheme, host and port of both addresses, as libcurl's URL parser
 * reads them, and words the reason for a refusal. Both functions parse the addresses anew and
 * share no state. Paths and queries are never extracted, so no reason can repeat them.
 */
#include "platform/net/detail/Redirects.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace platform::net::detail {

namespace {

struct Address {
    std::string scheme;
    std::string host;
    std::string port;
};

std::string part(CURLU* url, CURLUPart which, unsigned flags = 0)
{
    char* text = nullptr;
    // The text belongs to libcurl, so it is copied and then freed; a missing part gives an empty
    // string.
    if (curl_url_get(url, which, &text, flags) != CURLUE_OK || !text)
        return {};
    std::string out = text;
    curl_free(text);
    std::transform(
        out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

bool parse(std::string_view text, Address& out)
{
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), &curl_url_cleanup);
    const std::string owned(text);
    if (!url || curl_url_set(url.get(), CURLUPART_URL, owned.c_str(), 0) != CURLUE_OK)
        return false;
    out.scheme = part(url.get(), CURLUPART_SCHEME);
    out.host = part(url.get(), CURLUPART_HOST);
    // The default port is filled in, so an http address without a port equals one that says :80.
    out.port = part(url.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
    return (out.scheme == "http" || out.scheme == "https") && !out.host.empty();
}

} // namespace

RedirectVerdict judgeRedirect(std::string_view from, std::string_view to, bool carriesBody)
{
    Address source, target;
    if (!parse(from, source) || !parse(to, target))
        return RedirectVerdict::Unusable;
    // Tested before the body rule, so https to http is a Downgrade with or without a body.
    if (source.scheme == "https" && target.scheme != "https")
        return RedirectVerdict::Downgrade;
    // Going from http to https on the same host moves the default port from 80 to 443, so a body
    // is held back there too.
    if (carriesBody && (source.host != target.host || source.port != target.port))
        return RedirectVerdict::OtherAddress;
    return RedirectVerdict::Follow;
}

std::string describeRefusedRedirect(RedirectVerdict verdict, std::string_view from, std::string_view to)
{
    Address source, target;
    // The results are ignored: an address that cannot be parsed leaves its fields empty.
    parse(from, source);
    parse(to, target);
    switch (verdict) {
    case RedirectVerdict::Follow:
        break;
    case RedirectVerdict::Downgrade:
        return "redirect from https to plain http refused (" + target.host + ")";
    case RedirectVerdict::OtherAddress:
        return "a request is not sent on to another address: redirected from " + source.host + ":"
            + source.port + " to " + target.host + ":" + target.port;
    case RedirectVerdict::Unusable:
        return "redirect to an address that is not http(s) refused";
    }
    return {};
}

} // namespace platform::net::detail
