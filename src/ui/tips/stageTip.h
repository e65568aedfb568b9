// The one concrete tip: a rounded dark panel with white HTML text, every
// run shown at 16 points, wrapping at 500 px.
//
//   tip->setValue(Value::object({{"description", "<font color='#00CC99'>射门</font> 85"}}));
#pragma once

#include "platform/display/TextField.h"
#include "ui/tips/Tip.h"

#include <memory>

namespace ui {

class stageTip : public Tip {
public:
    static constexpr double kWrapWidth = 500;
    static constexpr double kTextSize = 16;

    stageTip();
    // Reads DATA's `description`.
    void setValue(const platform::Value& data) override;

    const std::shared_ptr<platform::display::TextField>& field() const { return m_field; }

private:
    void drawBackground(double textWidth, double textHeight);

    std::shared_ptr<platform::display::TextField> m_field;
};

} // namespace ui
