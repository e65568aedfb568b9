// Installs the stadium family's module in the registry.
#pragma once

namespace ui {
struct ModuleContext;
}

namespace stadium {

bool install(ui::ModuleContext& context);

} // namespace stadium
