// Tests: a headless stage holding the root's layers, the text styles, and
// placeholder pictures for the scroll bar, tab buttons, arrows and page box,
// so widgets show as they do in the client. EDITION 1 runs the phone
// behaviours with the mouse as the finger.
#pragma once

#include "platform/testkit/ScreenKit.h"
#include "shell/Application.h"
#include "shell/GameConfig.h"
#include "shell/ScreenAdm.h"
#include "shell/UserConfig.h"
#include "ui/components/DastroStyle.h"
#include "ui/components/testing/PictureBook.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ui::testing {

struct WidgetFixture : ::testing::Test {
    platform::testkit::ScreenKit kit;
    PictureBook pictures;
    std::shared_ptr<shell::Application> app;

    explicit WidgetFixture(int client = 0, int windowWidth = 960, int windowHeight = 640)
        : kit(windowWidth, windowHeight)
    {
        shell::GameConfig::reset();
        shell::ScreenAdm::reset();
        shell::GameConfig::client = client;
        shell::UserConfig::FontName = "Microsoft JhengHei";
        DastroStyle::init();
        app = std::make_shared<shell::Application>();
        kit.stage().addChild(app);
        scrollPictures();
        button("prev", 0xFF3C7DB9, 0xFF25588F, 29, 40);
        button("next", 0xFF3C7DB9, 0xFF25588F, 30, 40);
        pictures.add("StoragePage", 132, 30, 0xFF1E2A36);
        tabPictures("tab");
    }
    ~WidgetFixture() override
    {
        shell::GameConfig::reset();
        shell::ScreenAdm::reset();
    }

    void scrollPictures()
    {
        pictures.add("scroll_up_1", 21, 20, 0xFF8A9BA8);
        pictures.add("scroll_down_1", 21, 20, 0xFF8A9BA8);
        pictures.add("scroll_Backer_up_1", 20, 14, 0xFF2E3A44);
        pictures.add("scroll_Backer_center_1", 20, 4, 0xFF2E3A44);
        pictures.add("scroll_Backer_down_1", 20, 14, 0xFF2E3A44);
        pictures.add("scroll_handler_up_1", 16, 14, 0xFFD9C27A);
        pictures.add("scroll_handler_center_1", 16, 4, 0xFFD9C27A);
        pictures.add("scroll_handler_center_2", 8, 10, 0xFF8C6D1F);
        pictures.add("scroll_handler_down_1", 16, 14, 0xFFD9C27A);
    }
    void button(const std::string& key, uint32_t up, uint32_t down, int width, int height)
    {
        pictures.add("btnSkin_" + key + "_up", width, height, up);
        pictures.add("btnSkin_" + key + "_down", width, height, down);
    }
    void tabPictures(const std::string& key)
    {
        auto up = pictures.add("tabBtn_" + key + "_up", 132, 36, 0xFF33414D);
        up->fillRect({0, 0, 132, 2}, 0xFF5A6B78);
        auto selected = pictures.add("tabBtn_" + key + "_selected", 132, 36, 0xFF1F6B3A);
        selected->fillRect({0, 0, 132, 2}, 0xFF6FD18F);
    }
};

// The phone edition on the same stage.
struct PhoneFixture : WidgetFixture {
    PhoneFixture()
        : WidgetFixture(1)
    {
        shell::ScreenAdm::fit(true, 960, 640);
    }
};

} // namespace ui::testing
