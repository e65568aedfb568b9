#include "platform/device/Device.h"

namespace platform {

namespace {

std::string_view schemeRest(std::string_view url)
{
    for (std::string_view scheme : {"http://", "https://"}) {
        if (url.size() > scheme.size()) {
            bool same = true;
            for (std::size_t i = 0; i < scheme.size() && same; ++i)
                same = (url[i] | 0x20) == scheme[i] || url[i] == scheme[i];
            if (same)
                return url.substr(scheme.size());
        }
    }
    return {};
}

} // namespace

bool isOpenableUrl(std::string_view url)
{
    if (url.size() > 8192)
        return false;
    std::string_view rest = schemeRest(url);
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#')
        return false;
    for (char c : url) {
        auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F)
            return false;
    }
    return true;
}

std::string urlHostForLog(std::string_view url)
{
    std::string_view rest = schemeRest(url);
    std::size_t end = rest.find_first_of("/?#");
    rest = rest.substr(0, end);
    // user:password@host: the credentials stay out of the log.
    if (std::size_t at = rest.rfind('@'); at != std::string_view::npos)
        rest = rest.substr(at + 1);
    return std::string(rest.empty() ? std::string_view("(not a web address)") : rest);
}

void RecordingDevice::setInputMethodEnabled(bool enabled)
{
    m_inputMethodEnabled = enabled;
    m_calls.push_back(enabled ? "inputMethod on" : "inputMethod off");
}

bool RecordingDevice::openUrl(std::string_view url)
{
    if (!isOpenableUrl(url)) {
        m_calls.push_back("openUrl refused");
        return false;
    }
    m_calls.push_back("openUrl " + std::string(url));
    return true;
}

void RecordingDevice::exit(int code)
{
    m_calls.push_back("exit " + std::to_string(code));
}

} // namespace platform
