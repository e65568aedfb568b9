// The placeholder screen of a module not built yet: a panel naming the
// module, saying it is not open yet, with a back button. In front of the
// main screen it is a centred pop-up; in its place it fills the screen.
#pragma once

#include "ui/components/Button.h"
#include "ui/components/Canvas.h"
#include "ui/kit/BuiltOnce.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform::display {
class Bitmap;
class Sprite;
class TextField;
} // namespace platform::display

namespace standin {

class StandInFrame : public ui::BuiltOnce<ui::Canvas> {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.standIn::StandInFrame";
    static constexpr std::string_view kNotOpen = "此功能尚未开放";
    static constexpr double kPanelWidth = 480;
    static constexpr double kPanelHeight = 260;

    // MODULE_ID names the module on the panel.
    explicit StandInFrame(std::string moduleId);

    enum class Form { PopUp, Screen };
    void showAs(Form form);
    Form form() const { return m_form; }

    std::shared_ptr<ui::Button> btn_back;

protected:
    void onBuild() override;

private:
    std::string m_moduleId;
    Form m_form = Form::PopUp;
    std::shared_ptr<platform::display::Bitmap> m_backdrop;
    std::shared_ptr<platform::display::Sprite> m_panel;
};

} // namespace standin
