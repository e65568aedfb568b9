// Installs the missions module in the registry.
#pragma once

namespace ui {
struct ModuleContext;
}

namespace missions {

bool install(ui::ModuleContext& context);

} // namespace missions
