// Installs the recruitment family's modules in the registry: the signing
// market (with its premium-card exchange) and the scouts.
#pragma once

namespace ui {
struct ModuleContext;
}

namespace signing {

bool install(ui::ModuleContext& context);

} // namespace signing
