// Installs the daily-cup family's module in the registry.
#pragma once

namespace ui {
struct ModuleContext;
}

namespace cup {

bool install(ui::ModuleContext& context);

} // namespace cup
