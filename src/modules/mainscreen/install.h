// The main-screen family in the module registry.
#pragma once

namespace ui {
struct ModuleContext;
}

namespace mainscreen {

// Installs "mainInterFaceFacade", handed CONTEXT, and provides the main
// screen's calls. Runs before the registry is first used; false when it ran
// too late.
bool install(ui::ModuleContext& context);

} // namespace mainscreen
