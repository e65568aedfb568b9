/*
 * Serves a load from disk: one function turns a URL or plain path into a file path, the other
 * reads that file into an HttpResult under a size limit. File URLs are trimmed of query and
 * localhost and then percent-decoded, while plain paths lose only their query or fragment.
 * Failures to open or read come back as an error and a reason in the result.
 */
#include "platform/net/detail/LocalFile.h"

#include "platform/net/HttpLoader.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace platform::net::detail {

namespace {

// Only text is lowered, so prefix must be given in lower case.
bool startsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
        if (c != prefix[i])
            return false;
    }
    return true;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string percentDecoded(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Both digits must be there: "a%20b" gives a space (2 * 16 + 0 = 32), while a '%' cut
        // short or followed by other characters stays as it is.
        if (text[i] == '%' && i + 2 < text.size()) {
            const int hi = hexDigit(text[i + 1]);
            const int lo = hexDigit(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += char(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// The game appends "?=" and a cache-buster to every file it asks for; a
// local file has no query, so it is cut off.
std::string_view withoutQuery(std::string_view text)
{
    const size_t cut = text.find_first_of("?#");
    return cut == std::string_view::npos ? text : text.substr(0, cut);
}

HttpResult failure(HttpError error, std::string reason)
{
    HttpResult result;
    result.error = error;
    result.reason = std::move(reason);
    return result;
}

} // namespace

std::optional<std::string> localPathOf(std::string_view url)
{
    if (startsWithNoCase(url, "file://")) {
        // The query goes before decoding, so an encoded '?' stays in the name: "a%3Fb?=1" gives
        // "a?b".
        std::string_view rest = withoutQuery(url.substr(7));
        // Nine characters are removed, not ten: the slash after localhost begins the path.
        if (startsWithNoCase(rest, "localhost/"))
            rest.remove_prefix(9);
        return percentDecoded(rest);
    }
    if (url.find("://") != std::string_view::npos)
        return std::nullopt;
    return std::string(withoutQuery(url));
}

HttpResult readLocalFile(const std::string& path, size_t maxBytes)
{
    if (path.empty())
        return failure(HttpError::Transport, "empty path");
    struct stat info { };
    if (::stat(path.c_str(), &info) != 0)
        return failure(HttpError::Transport, path + ": " + std::strerror(errno));
    // Asked before opening, since fopen on a named pipe would wait for a writer.
    if (!S_ISREG(info.st_mode))
        return failure(HttpError::Transport, path + ": not a regular file");
    if (size_t(info.st_size) > maxBytes)
        return failure(HttpError::TooLarge, path + ": larger than the response-size limit");

    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return failure(HttpError::Transport, path + ": " + std::strerror(errno));
    HttpResult result;
    char chunk[64 * 1024];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        // The file may grow while we read it.
        if (result.body.size() + got > maxBytes) {
            std::fclose(file);
            return failure(HttpError::TooLarge, path + ": larger than the response-size limit");
        }
        // Reached only when the chunk fits, so the body never exceeds maxBytes.
        result.body.append(chunk, got);
    }
    // fread returns 0 at the end and on an error alike; ferror tells them apart and needs the file
    // still open.
    const bool readError = std::ferror(file) != 0;
    std::fclose(file);
    if (readError)
        return failure(HttpError::Transport, path + ": read error");
    return result;
}

} // namespace platform::net::detail
