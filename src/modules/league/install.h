// Installs the daily league, the big-league selection and the big league in
// the registry. The big league's pages come from other families through
// ui::PageSlots (BigLeague.h names the slots).
#pragma once

namespace ui {
struct ModuleContext;
}

namespace league {

bool install(ui::ModuleContext& context);

} // namespace league
