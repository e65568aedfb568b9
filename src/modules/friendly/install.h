// Installs the choose-a-match screen and the friendly-match module in the
// registry, and provides the friendly-match road other families call.
#pragma once

namespace ui {
struct ModuleContext;
}

namespace friendly {

bool install(ui::ModuleContext& context);

} // namespace friendly
