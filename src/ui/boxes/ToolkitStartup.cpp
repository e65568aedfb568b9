/*
 * Bundles the toolkit's start-up work into hooks that run later and an install step that runs at
 * once.
 */
#include "ui/boxes/ToolkitStartup.h"

#include "ui/boxes/AlertManager.h"
#include "ui/boxes/PromptText.h"
#include "ui/components/DastroStyle.h"
#include "ui/timers/EnterFrameTimer.h"

namespace ui {

shell::Tovalo::StartupHooks toolkitStartupHooks(
    platform::EventDispatcher& frameSource, const platform::Clock& clock)
{
    shell::Tovalo::StartupHooks hooks;
    hooks.initTextStyles = [] { DastroStyle::init(); };
    hooks.startFrameTimer = [&frameSource, &clock] { EnterFrameTimer::init(frameSource, clock); };
    return hooks;
}

void installToolkit(shell::Application& root, const platform::Clock& clock)
{
    AlertManager::install();
    auto prompt = std::make_shared<PromptText>(clock);
    // Only a weak pointer is kept here; the root has to take the layer before prompt goes out of
    // scope.
    PromptText::setShared(prompt);
    root.setPromptText(prompt);
}

} // namespace ui
