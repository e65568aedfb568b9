// The shop module: the screen and its mediator, built on the first start
// and reused, with the mediator's state (the list, the page, the item to
// seek) kept between visits. Each start registers the mediator, which puts
// the screen on the main layer and asks for tab 1; dispose takes away
// exactly the shop's screen and its dialog.
#pragma once

#include "modules/shop/ShopFrame.h"
#include "shell/framework/Facade.h"

#include <memory>

namespace ui {
struct ModuleContext;
}

namespace shop {

class ShopMediator;

class ShopFacade : public shell::Facade {
public:
    explicit ShopFacade(ui::ModuleContext& context);
    ~ShopFacade() override;
    void dispose() override;

    const std::shared_ptr<ShopFrame>& screen() const { return m_frame; }
    const std::shared_ptr<ShopMediator>& med() const { return m_med; }

protected:
    void onInit() override;
    void onStart() override;

private:
    ui::ModuleContext& m_context;
    std::shared_ptr<ShopFrame> m_frame;
    std::shared_ptr<ShopMediator> m_med;
};

} // namespace shop
