// Installs the shop and the sponsors in the registry.
#pragma once

namespace ui {
struct ModuleContext;
}

namespace shop {

bool install(ui::ModuleContext& context);

} // namespace shop
