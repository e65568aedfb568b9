// Installs the my-team module in the registry.
#pragma once

namespace ui {
struct ModuleContext;
}

namespace myteam {

bool install(ui::ModuleContext& context);

} // namespace myteam
