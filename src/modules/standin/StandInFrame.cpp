/*
 * Builds one panel of three centred text lines and a back button, then lays it out either alone at
 * the frame's origin or over a full backdrop. The nodes are created in onBuild, and showAs goes
 * through build() before touching them, so a caller reads btn_back only after showAs.
 */
#include "modules/standin/StandInFrame.h"

#include "modules/standin/names.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/GDI.h"
#include "ui/components/ScreenParts.h"

namespace standin {

using namespace platform::display;

StandInFrame::StandInFrame(std::string moduleId)
    : BuiltOnce(kQualifiedName)
    , m_moduleId(std::move(moduleId))
{
    setName(std::string(names::frame));
}

void StandInFrame::onBuild()
{
    m_backdrop = std::make_shared<Bitmap>(ui::Toolkit::picture("TongYongBg"));
    m_backdrop->setName("TongYongBg");
    m_panel = std::make_shared<Sprite>();
    ui::GDI::drawAlert_Smaller(m_panel->graphics(), 0, 0, kPanelWidth, kPanelHeight);
    auto centred
        = [this](std::string_view text, double y, double size, uint32_t color, std::string_view name) {
              auto label = ui::addLabel(*m_panel, text, 0, y, size, color, name);
              // The width depends on the text, so the x of 0 passed above is replaced once the
              // label exists: a label 100 wide lands at (480 - 100) / 2 = 190.
              label->setX((kPanelWidth - label->width()) / 2);
          };
    centred("提示", 10, 20, 0xFFFFFF, {});
    centred(kNotOpen, 90, 24, 0xFFE9A0, names::notOpen);
    centred(m_moduleId, 135, 16, 0xC8C8C8, names::moduleId);
    btn_back = ui::DastroComponent::createButton(m_panel.get(),
        {.x = (kPanelWidth - 120) / 2,
            .y = kPanelHeight - 64,
            .width = 120,
            .height = 44,
            .skin = "btn1",
            .label = "返 回",
            .size = 20});
    btn_back->setName(std::string(names::back));
    addChild(m_panel);
}

void StandInFrame::showAs(Form form)
{
    build();
    m_form = form;
    if (form == Form::Screen) {
        // Index 0 keeps the backdrop beneath the panel, which onBuild has already added.
        addChildAt(m_backdrop, 0);
        m_panel->setX((960 - kPanelWidth) / 2);
        m_panel->setY((640 - kPanelHeight) / 2);
    } else {
        // The backdrop has a parent only after an earlier Screen form.
        if (m_backdrop->parent())
            removeChild(m_backdrop.get());
        m_panel->setX(0);
        m_panel->setY(0);
    }
}

} // namespace standin
