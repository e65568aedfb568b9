// Installs the recharge screen, the first-charge reward and the VIP levels
// in the registry.
#pragma once

namespace ui {
struct ModuleContext;
}

namespace recharge {

bool install(ui::ModuleContext& context);

} // namespace recharge
