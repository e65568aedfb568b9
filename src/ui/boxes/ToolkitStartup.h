// What the client registers of the toolkit at start-up, in two steps:
//
//   auto hooks = ui::toolkitStartupHooks(*stage, loop.clock());
//   hooks.createBitmapLoader = ...;          // the picture module's part
//   shell::Tovalo::setStartupHooks(std::move(hooks));
//   auto root = std::make_shared<shell::Tovalo>(services, parameters);
//   ui::installToolkit(*root, loop.clock());  // before the root is on the stage
#pragma once

#include "platform/core/Clock.h"
#include "platform/core/EventDispatcher.h"
#include "shell/root/Tovalo.h"

namespace ui {

// The text styles and the frame timer, started at their place in the
// root's start-up; FRAME_SOURCE (the stage) and CLOCK outlive the run.
shell::Tovalo::StartupHooks toolkitStartupHooks(
    platform::EventDispatcher& frameSource, const platform::Clock& clock);

// The busy indicator, the gateway's error box, and the floating message
// line on the root's text layer (PromptText::shared()).
void installToolkit(shell::Application& root, const platform::Clock& clock);

} // namespace ui
