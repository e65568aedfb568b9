/*
 * Maps URL paths to real files under a fixed set of root folders and picks a content type by
 * extension. The constructor makes the roots canonical, so resolve compares canonical paths on
 * both sides. resolve builds a relative path from checked parts, tries it under the roots in order
 * and returns the first regular file that still lies inside its root once links are followed.
 */
#include "devserver/StaticFiles.h"

#include <map>
#include <system_error>

namespace devserver {

namespace fs = std::filesystem;

namespace {

// Whether CHILD (made canonical) lies inside ROOT (canonical).
bool inside(const fs::path& root, const fs::path& child)
{
    auto r = root.begin();
    auto c = child.begin();
    for (; r != root.end(); ++r, ++c) {
        // Whole path components are compared, so /srv/res does not count as containing
        // /srv/resources/a.png.
        if (c == child.end() || *r != *c)
            return false;
    }
    return true;
}

} // namespace

StaticFiles::StaticFiles(std::vector<fs::path> roots)
{
    for (auto& root : roots) {
        std::error_code error;
        fs::path canonical = fs::canonical(root, error);
        // A root that does not exist is dropped without an error, and lookups go on with the
        // others.
        if (!error)
            m_roots.push_back(std::move(canonical));
    }
}

std::optional<fs::path> StaticFiles::resolve(std::string_view urlPath) const
{
    if (urlPath.empty() || urlPath.front() != '/' || urlPath.find('\0') != std::string_view::npos)
        return std::nullopt;
    // Parts are checked one by one: "..", "." and a drive of any kind are refused
    // outright rather than normalised away.
    fs::path relative;
    size_t start = 1;
    while (start <= urlPath.size()) {
        size_t end = urlPath.find('/', start);
        if (end == std::string_view::npos)
            end = urlPath.size();
        const std::string_view part = urlPath.substr(start, end - start);
        if (part == ".." || part == "." || part.find('\\') != std::string_view::npos)
            return std::nullopt;
        // Doubled slashes give empty parts, which are skipped: "//create//a.png" becomes
        // create/a.png.
        if (!part.empty())
            relative /= std::string(part);
        start = end + 1;
    }
    if (relative.empty())
        return std::nullopt;
    for (const auto& root : m_roots) {
        std::error_code error;
        const fs::path file = fs::canonical(root / relative, error);
        if (error || !inside(root, file))
            continue;
        if (fs::is_regular_file(file, error))
            return file;
    }
    return std::nullopt;
}

std::string StaticFiles::contentType(const fs::path& file)
{
    static const std::map<std::string, std::string> types = {
        {".xml", "text/xml; charset=utf-8"},
        {".txt", "text/plain; charset=utf-8"},
        {".json", "application/json"},
        {".png", "image/png"},
        {".jpg", "image/jpeg"},
        {".jpeg", "image/jpeg"},
        {".wav", "audio/wav"},
        {".ogg", "audio/ogg"},
        {".zip", "application/zip"},
    };
    // The match is case-sensitive, so ".PNG" falls through to application/octet-stream.
    auto found = types.find(file.extension().string());
    return found == types.end() ? "application/octet-stream" : found->second;
}

} // namespace devserver
