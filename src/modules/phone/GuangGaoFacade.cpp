/*
 * Keeps the two side-bar pictures fitted to the screen for as long as the game runs. The first
 * start puts the frame on the tip layer, and each resize goes through the same layout pass as that
 * start. The pass takes the screen's size and scale from ScreenAdm, so those must be current
 * before it runs.
 */
#include "modules/phone/GuangGaoFacade.h"

#include "platform/display/Stage.h"
#include "shell/framework/Mediator.h"
#include "shell/records/GameConfig.h"
#include "shell/root/Application.h"
#include "shell/root/ScreenAdm.h"
#include "ui/kit/ModuleContext.h"
#include "ui/pictures/BitmapDataLoader.h"

namespace phone {

GuangGaoFacade::GuangGaoFacade(ui::ModuleContext& context)
    : Facade("guanggao")
    , m_context(context)
{
}

GuangGaoFacade::~GuangGaoFacade() = default;

void GuangGaoFacade::onInit()
{
    m_frame = std::make_shared<GuangGaoFrame>();
    m_med = std::make_shared<shell::Mediator>("_med", m_frame);
}

void GuangGaoFacade::onStart()
{
    registerMediator(m_med);
    // A later start still registers the mediator but must stop here, or the frame would get a
    // second resize listener.
    if (m_shown)
        return;
    m_shown = true;
    layOut();
    if (auto* app = shell::Application::interese())
        app->tipLayer()->addChild(m_frame);
    // Heard after the root's own re-fit, which it added first.
    m_resize
        = m_context.stage.addEventListener(platform::Event::RESIZE, [this](platform::Event&) { layOut(); });
}

void GuangGaoFacade::layOut()
{
    using shell::ScreenAdm;
    m_frame->layOut(sideBarWidth(ScreenAdm::_NowScreenWidth, ScreenAdm::_scla.value_or(1)));
    const auto [leftPicture, rightPicture] = sideBarPictures(ScreenAdm::_NowScreenHeight);
    // One path stands for the pair, as both come from the same case: a resize that leaves the
    // height alone moves the bands without loading again. m_left starts empty, so the first pass
    // gets through.
    if (leftPicture == m_left)
        return;
    m_left = leftPicture;
    if (auto* loader = m_context.pictures.bitmapLoader()) {
        loader->load(shell::GameConfig::resourcePath + leftPicture, m_frame->left);
        loader->load(shell::GameConfig::resourcePath + rightPicture, m_frame->right);
    }
}

void GuangGaoFacade::dispose()
{
    // Nothing ends the side bars: they stay for the whole run.
}

} // namespace phone
