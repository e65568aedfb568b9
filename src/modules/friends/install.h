// Installs the friends family's modules in the registry: the friend drawer
// (with the friend search), the recommended friends and the invitations.
#pragma once

namespace ui {
struct ModuleContext;
}

namespace friends {

bool install(ui::ModuleContext& context);

} // namespace friends
