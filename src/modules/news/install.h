// Installs the news and mail family's modules in the registry: the message
// centre ("newsFacade"), the stored-report viewer ("matchOverFacade") and
// the mailbox ("xinwenFacade").
#pragma once

namespace ui {
struct ModuleContext;
}

namespace news {

bool install(ui::ModuleContext& context);

} // namespace news
