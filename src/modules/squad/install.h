// Installs the squad module in the registry.
#pragma once

namespace ui {
struct ModuleContext;
}

namespace squad {

bool install(ui::ModuleContext& context);

} // namespace squad
