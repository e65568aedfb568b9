// One tab of a TabNavigator: its title, its page and its skinned button.
//
//   auto tab = std::make_shared<Tab>("球队信息", infoPage, 132, 36, "tab", 0x009900, 0xFFFFFF);
//   navigator->addTab(tab, 0);
#pragma once

#include "ui/components/TabButton.h"
#include "ui/components/TabContainer.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ui {

class Tab {
public:
    // Writes FONT_SIZE into the shared button format (it stays for later
    // buttons) and draws the button with picture "tabBtn_" + key + "_up".
    Tab(std::string title, std::shared_ptr<TabContainer> page, int width, int height,
        std::string_view skinKey, uint32_t selectedColor = 1, uint32_t unselectedColor = 1,
        double fontSize = 18);

    std::string title;
    std::shared_ptr<TabContainer> container;
    std::shared_ptr<TabButton> button;
};

} // namespace ui
