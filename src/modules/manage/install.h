// Installs the club-management hub in the registry.
#pragma once

namespace ui {
struct ModuleContext;
}

namespace manage {

bool install(ui::ModuleContext& context);

} // namespace manage
