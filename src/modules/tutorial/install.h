// Installs the tutorial module in the registry.
#pragma once

namespace ui {
struct ModuleContext;
}

namespace tutorial {

bool install(ui::ModuleContext& context);

} // namespace tutorial
