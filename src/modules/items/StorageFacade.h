// The warehouse module: the screen and its mediator, built on the first
// start and reused. Each start puts the screen on the main layer, registers
// the mediator and selects "我的仓库" afresh; dispose takes away exactly the
// warehouse screen.
#pragma once

#include "modules/items/StorageFrame.h"
#include "shell/framework/Facade.h"

#include <memory>

namespace ui {
struct ModuleContext;
}

namespace items {

class StorageMed;

class StorageFacade : public shell::Facade {
public:
    explicit StorageFacade(ui::ModuleContext& context);
    ~StorageFacade() override;
    void dispose() override;

    const std::shared_ptr<CangKuFrame>& screen() const { return m_frame; }
    const std::shared_ptr<StorageMed>& med() const { return m_med; }

protected:
    void onInit() override;
    void onStart() override;

private:
    ui::ModuleContext& m_context;
    std::shared_ptr<CangKuFrame> m_frame;
    std::shared_ptr<StorageMed> m_med;
};

} // namespace items
