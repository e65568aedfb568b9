// Installs the training family's modules in the registry: special
// training, position training and the honor hall.
#pragma once

namespace ui {
struct ModuleContext;
}

namespace training {

bool install(ui::ModuleContext& context);

} // namespace training
