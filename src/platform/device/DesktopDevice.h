// The device of a Linux desktop: screen facts from SDL once the window
// layer has started SDL's video (a fixed 960 x 640 at 96 dpi before that),
// the input method through SDL's text input, pages opened with xdg-open.
#pragma once

#include "platform/device/Device.h"

#include <functional>
#include <optional>

namespace platform {

class DesktopDevice : public Device {
public:
    // QUIT ends the application (the main loop's quit, with the code kept by the caller).
    explicit DesktopDevice(std::function<void(int code)> quit);

    ScreenFacts screen() const override;
    bool hasInputMethod() const override;
    bool inputMethodEnabled() const override;
    void setInputMethodEnabled(bool enabled) override;
    bool openUrl(std::string_view url) override;
    void exit(int code = 0) override;

private:
    std::function<void(int)> m_quit;
    bool m_inputMethodEnabled = true;
};

// Starts PROGRAM (looked up in PATH) with ARGUMENTS, without a shell, so
// nothing in them is ever read as a command. The child's id, or nothing.
std::optional<int> spawnProcess(const std::string& program, const std::vector<std::string>& arguments);
// The same, and lets it go: a waiting thread collects its exit.
bool spawnDetached(const std::string& program, const std::vector<std::string>& arguments);

} // namespace platform
