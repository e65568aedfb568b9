// The market family's installation: the consignment market under its registry field.
#pragma once

namespace ui {
struct ModuleContext;
}

namespace market {

bool install(ui::ModuleContext& context);

} // namespace market
