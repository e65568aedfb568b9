// Installs the special-training module in the registry.
#pragma once

namespace ui {
struct ModuleContext;
}

namespace training {

bool install(ui::ModuleContext& context);

} // namespace training
