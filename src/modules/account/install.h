// The account family in the module registry: the loading module (loading,
// sign-in, registration) and the club-creation wizard.
#pragma once

namespace ui {
struct ModuleContext;
}

namespace account {

// Installs "loadFacade", "creatTeamFacade" and "newUserFacade", each handed
// CONTEXT. Runs before the registry is first used; false when it ran too late.
bool install(ui::ModuleContext& context);

} // namespace account
