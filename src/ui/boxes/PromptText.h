// The floating message line: each setValue() shows one more line centred on
// the design stage and pushes the earlier ones up by their height; every
// 100 ms each line loses 0.05 of opacity and goes at 0. The layer never
// takes the pointer, so a line never blocks a tap.
//
//   auto prompt = std::make_shared<PromptText>(loop.clock());
//   app->setPromptText(prompt);
//   prompt->setValue("设置成功");
#pragma once

#include "platform/core/Clock.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>

namespace ui {

// One line: the text on the band "alert_A" | "alert_B" (stretched to a long
// text) | "alert_C".
class PromptTextWithBG : public platform::display::Sprite {
public:
    static constexpr double kTextX = 78;
    static constexpr uint32_t kColor = 0xA4FF21;

    explicit PromptTextWithBG(std::string_view text);

    std::shared_ptr<platform::display::Bitmap> head, middle, tail;
    std::shared_ptr<platform::display::TextField> label;
};

class PromptText : public platform::display::Sprite {
public:
    static constexpr std::int64_t kFadeIntervalMs = 100;
    static constexpr double kFadeStep = 0.05;

    explicit PromptText(const platform::Clock& clock);

    // The root's line, which the modules' messages go to (null before
    // start-up); the root's text layer owns it.
    static PromptText* shared();
    static void setShared(const std::shared_ptr<PromptText>& line);
    // Puts TEXT on the root's line, if there is one yet.
    static void show(std::string_view text);

    void setValue(std::string_view text);
    // The lines on show, oldest first.
    const std::deque<std::shared_ptr<PromptTextWithBG>>& lines() const { return m_lines; }

private:
    void onAddedToStage(platform::Event& event);
    void onFrame(platform::Event& event);

    const platform::Clock& m_clock;
    double m_stageWidth = 960;
    double m_stageHeight = 640;
    bool m_placed = false;
    std::deque<std::shared_ptr<PromptTextWithBG>> m_lines;
    std::int64_t m_lastFadeMs;
};

} // namespace ui
