// Installs the rankings family's module in the registry.
#pragma once

namespace ui {
struct ModuleContext;
}

namespace rankings {

bool install(ui::ModuleContext& context);

} // namespace rankings
