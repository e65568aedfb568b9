// Stand-ins for the modules no family has installed yet.
#pragma once

namespace ui {
struct ModuleContext;
}

namespace standin {

// Installs a placeholder module under every registry field no family has
// installed so far, except the loading module's companions and the parts of
// the screen that others start alongside (the title bar, the missions, the
// friend drawer), which stay inert. A family installed later replaces its
// stand-in. Returns false when it ran too late.
bool install(ui::ModuleContext& context);

} // namespace standin
