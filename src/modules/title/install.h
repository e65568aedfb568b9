// The title bar family in the module registry: the title bar, and the
// recharge gate and share prompt that it owns for every family.
#pragma once

namespace ui {
struct ModuleContext;
}

namespace title {

// Installs "titleFacade", handed CONTEXT; the facade provides the title
// bar's, the recharge gate's and the share prompt's calls while it exists.
// Runs before the registry is first used; false when it ran too late.
bool install(ui::ModuleContext& context);

} // namespace title
