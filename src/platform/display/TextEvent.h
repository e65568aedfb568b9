// Text typed into an input field (cancelable, before it is inserted) and
// clicks on "event:" links of HTML text (text is what follows "event:").
#pragma once

#include "platform/core/Event.h"

#include <string>
#include <string_view>

namespace platform::display {

class TextEvent : public Event {
public:
    static constexpr std::string_view TEXT_INPUT = "textInput";
    static constexpr std::string_view LINK = "link";

    TextEvent(std::string_view type, std::string text);

    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};

} // namespace platform::display
