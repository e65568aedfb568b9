// The honor hall: a full screen of the special team buffs, four cards a
// page, on the tabs "国家荣耀" and "俱乐部荣耀". It sends no request: the
// cards come from the special-buff table. Its frame and the mediators of
// its three pages are built at the first start and live for the run; each
// start puts the screen on the main layer, captions the title bar
// "荣耀馆" and selects the national tab on page 1. Its back button leads to
// the club-management hub; its dispose takes away exactly its own screen.
#pragma once

#include "modules/training/HonorFrame.h"
#include "shell/framework/Facade.h"
#include "shell/framework/Mediator.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ui {
struct ModuleContext;
}

namespace training {

// The special buffs of KIND (1 national, 2 club, 3 advanced), as their
// keys' text: the national and club ones sorted as text, the advanced ones
// in table order.
std::vector<std::string> honorKeys(int kind);

// One page's driver: its kind's keys, collected once, shown four a page.
class HonorTabMed : public shell::MediatorOf<HonorTabCon> {
public:
    HonorTabMed(ui::ModuleContext& context, std::string name, int kind, std::shared_ptr<HonorTabCon> page);

    void onRegister() override;

    int current() const { return m_current; }
    int total() const { return m_total; }
    const std::vector<std::string>& keys() const { return m_keys; }

private:
    void onSelected(platform::Event& event);
    void onLeft(platform::Event& event);
    void onPrev(platform::display::MouseEvent& event);
    void onNext(platform::display::MouseEvent& event);
    void onBack(platform::display::MouseEvent& event);
    void draw();

    ui::ModuleContext& m_context;
    std::vector<std::string> m_keys;
    int m_current = 1;
    int m_total = 1;
    bool m_shown = false;
};

class HonorFacade : public shell::Facade {
public:
    explicit HonorFacade(ui::ModuleContext& context);
    ~HonorFacade() override;
    void dispose() override;

    const std::shared_ptr<HonorFrame>& frame() const { return m_frame; }
    // The national, club and advanced pages' drivers ("med1", "med2", "med3").
    const std::array<std::shared_ptr<HonorTabMed>, 3>& meds() const { return m_meds; }

protected:
    void onInit() override;
    void onStart() override;

private:
    ui::ModuleContext& m_context;
    std::shared_ptr<HonorFrame> m_frame;
    std::array<std::shared_ptr<HonorTabMed>, 3> m_meds;
};

} // namespace training
