// Installs the tactics family's module in the registry.
#pragma once

namespace ui {
struct ModuleContext;
}

namespace tactics {

bool install(ui::ModuleContext& context);

} // namespace tactics
