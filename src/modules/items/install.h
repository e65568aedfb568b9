// Installs the warehouse and the energy items pop-up in the registry.
#pragma once

namespace ui {
struct ModuleContext;
}

namespace items {

bool install(ui::ModuleContext& context);

} // namespace items
