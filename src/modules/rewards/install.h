// Installs the rewards family's modules in the registry: liveness, the
// activities, the seven-day road, the login award and the premium
// membership.
#pragma once

namespace ui {
struct ModuleContext;
}

namespace rewards {

bool install(ui::ModuleContext& context);

} // namespace rewards
