// What the client asks of the machine it runs on: screen facts, the input
// method, opening a page in the user's browser, and leaving.
//
//   device.openUrl("https://example.com/pay?order=7"); // the browser, never a shell
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ScreenFacts {
    int width = 960; // Pixels of the whole screen.
    int height = 640;
    double dpi = 96;
};

class Device {
public:
    virtual ~Device() = default;

    virtual ScreenFacts screen() const = 0;
    // Whether an input method (for Chinese text) is present.
    virtual bool hasInputMethod() const = 0;
    virtual bool inputMethodEnabled() const = 0;
    virtual void setInputMethodEnabled(bool enabled) = 0;
    // http and https only; false when the address is refused or no browser starts.
    virtual bool openUrl(std::string_view url) = 0;
    // Ends the application after the current turn.
    virtual void exit(int code = 0) = 0;
};

// Whether openUrl() may hand the address to a browser: http or https with a
// host, no white space or control characters. (A leading "-" could pass for
// an option of the opener; these addresses never start with one.)
bool isOpenableUrl(std::string_view url);
// "https://pay.example.com/..." -> "pay.example.com", for logs: the path and
// query may carry a session key or a token.
std::string urlHostForLog(std::string_view url);

// Test double: fixed facts, and a record of every call.
class RecordingDevice : public Device {
public:
    ScreenFacts facts;
    bool inputMethodPresent = true;

    ScreenFacts screen() const override { return facts; }
    bool hasInputMethod() const override { return inputMethodPresent; }
    bool inputMethodEnabled() const override { return m_inputMethodEnabled; }
    void setInputMethodEnabled(bool enabled) override;
    bool openUrl(std::string_view url) override;
    void exit(int code = 0) override;

    // "inputMethod on", "openUrl https://...", "exit 0"; refused addresses are not opened.
    const std::vector<std::string>& calls() const { return m_calls; }

private:
    bool m_inputMethodEnabled = false;
    std::vector<std::string> m_calls;
};

} // namespace platform
