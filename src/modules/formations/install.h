// Puts the formations family's modules into the registry: formation
// strengthening and the tactics-study module.
#pragma once

namespace ui {
struct ModuleContext;
}

namespace formations {

bool install(ui::ModuleContext& context);

} // namespace formations
