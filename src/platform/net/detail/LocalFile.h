// Local paths and file URLs, which the loader serves without libcurl.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform::net {
struct HttpResult;
}

namespace platform::net::detail {

// The file a URL names when it is a file URL or a plain path; nullopt for a
// URL with a scheme (http, https and anything else libcurl is to judge).
std::optional<std::string> localPathOf(std::string_view url);

// The whole file, or Transport (missing, unreadable, a folder) or TooLarge.
HttpResult readLocalFile(const std::string& path, size_t maxBytes);

} // namespace platform::net::detail
