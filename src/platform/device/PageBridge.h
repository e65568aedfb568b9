// The embedding web page's script functions ("showFlash", "location.reload",
// the buy dialog, invitations). A desktop client has no page: the null
// bridge answers every call with "not available", and the game carries on.
// The recording bridge stands in for a page in tests.
//
//   PageCall answer = page.call("location.reload", {true});
//   if (!answer.ok) ... // answer.error == "not available"
#pragma once

#include "platform/core/Value.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct PageCall {
    bool ok = false;
    Value result; // What the page's function returned (undefined when it returned nothing).
    std::string error;
};

class PageBridge {
public:
    using Callback = std::function<Value(const std::vector<Value>& arguments)>;

    virtual ~PageBridge() = default;

    virtual bool available() const = 0;
    virtual PageCall call(std::string_view function, const std::vector<Value>& arguments = {}) = 0;
    // A function of ours the page may call by NAME.
    virtual void addCallback(std::string_view name, Callback callback) = 0;
};

class NullPageBridge : public PageBridge {
public:
    static constexpr std::string_view kNotAvailable = "not available";

    bool available() const override { return false; }
    PageCall call(std::string_view, const std::vector<Value>& = {}) override
    {
        return {false, {}, std::string(kNotAvailable)};
    }
    void addCallback(std::string_view, Callback) override { }
};

class RecordingPageBridge : public PageBridge {
public:
    bool isAvailable = true;

    bool available() const override { return isAvailable; }
    // Records "function(arguments...)"; answers with the scripted result,
    // or undefined. When not available, answers as the null bridge does.
    PageCall call(std::string_view function, const std::vector<Value>& arguments = {}) override;
    void addCallback(std::string_view name, Callback callback) override;

    void answer(std::string_view function, Value result)
    {
        m_answers[std::string(function)] = std::move(result);
    }
    // The page calling one of our callbacks; undefined when none has that name.
    Value callFromPage(std::string_view name, const std::vector<Value>& arguments = {});
    const std::vector<std::string>& calls() const { return m_calls; }

private:
    std::map<std::string, Value, std::less<>> m_answers;
    std::map<std::string, Callback, std::less<>> m_callbacks;
    std::vector<std::string> m_calls;
};

} // namespace platform
