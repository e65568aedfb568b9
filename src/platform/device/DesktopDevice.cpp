#include "platform/device/DesktopDevice.h"

#include "platform/core/Log.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace platform {

DesktopDevice::DesktopDevice(std::function<void(int)> quit)
    : m_quit(std::move(quit))
{
}

ScreenFacts DesktopDevice::screen() const
{
    ScreenFacts facts;
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return facts;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        facts.width = mode.w;
        facts.height = mode.h;
    }
    float diagonal = 0, horizontal = 0, vertical = 0;
    if (SDL_GetDisplayDPI(0, &diagonal, &horizontal, &vertical) == 0 && horizontal > 0)
        facts.dpi = horizontal;
    return facts;
}

bool DesktopDevice::hasInputMethod() const
{
    // Input methods on X11 and Wayland announce themselves through these.
    for (const char* name : {"XMODIFIERS", "GTK_IM_MODULE", "QT_IM_MODULE", "SDL_IM_MODULE"}) {
        if (const char* value = std::getenv(name); value && *value)
            return true;
    }
    return false;
}

bool DesktopDevice::inputMethodEnabled() const
{
    return m_inputMethodEnabled;
}

void DesktopDevice::setInputMethodEnabled(bool enabled)
{
    m_inputMethodEnabled = enabled;
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return;
    if (enabled)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

bool DesktopDevice::openUrl(std::string_view url)
{
    if (!isOpenableUrl(url)) {
        log::warn("device", "not opening an address that is not an http or https page");
        return false;
    }
    log::info("device", "opening a page on ", urlHostForLog(url));
    return spawnDetached("xdg-open", {std::string(url)});
}

void DesktopDevice::exit(int code)
{
    if (m_quit)
        m_quit(code);
}

std::optional<int> spawnProcess(const std::string& program, const std::vector<std::string>& arguments)
{
    std::vector<std::string> owned {program};
    owned.insert(owned.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& a : owned)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        log::warn("device", "cannot start ", program, ": ", std::strerror(error));
        return std::nullopt;
    }
    return pid;
}

bool spawnDetached(const std::string& program, const std::vector<std::string>& arguments)
{
    std::optional<int> pid = spawnProcess(program, arguments);
    if (!pid)
        return false;
    std::thread([pid = *pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

} // namespace platform
