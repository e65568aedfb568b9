// The phone family: the phone entry module (server list, publisher-account
// screens, channel logins) and the side-bar pictures.
#pragma once

namespace ui {
struct ModuleContext;
}

namespace phone {

bool install(ui::ModuleContext& context);

} // namespace phone
