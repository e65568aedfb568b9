// The resources folder as the client sees it over HTTP: configuration files,
// picture list, libraries and loose pictures. The client appends "?=" and a
// number to defeat caches; the query plays no part in finding the file.
// A request never leaves the folder: "..", absolute parts and links that
// point outside are refused.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

class StaticFiles {
public:
    // Several roots are searched in order (our own files, then the built art).
    explicit StaticFiles(std::vector<std::filesystem::path> roots);

    // The file a URL path names ("/create/teamLogo1.png"), already
    // percent-decoded, or none when it is missing or outside every root.
    std::optional<std::filesystem::path> resolve(std::string_view urlPath) const;

    static std::string contentType(const std::filesystem::path& file);

private:
    std::vector<std::filesystem::path> m_roots;
};

} // namespace devserver
