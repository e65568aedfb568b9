// Tests: a headless stage holding the root's layers, the text styles, and
// placeholder pictures for the scroll bar, tab buttons, arrows and page box,
// so widgets show as they do in the client. EDITION 1 runs the phone
// behaviours with the mouse as the finger.
#pragma once

#include "platform/testkit/ScreenKit.h"
#include "shell/records/GameConfig.h"
#include "shell/records/UserConfig.h"
#include "shell/root/Application.h"
#include "shell/root/ScreenAdm.h"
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
        arrowButton("prev", 29, 40, false);
        arrowButton("next", 30, 40, true);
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
    // A blue button with a white triangle pointing left or right.
    void arrowButton(const std::string& key, int width, int height, bool right)
    {
        for (const char* state : {"_up", "_down"}) {
            auto face = pictures.add(
                "btnSkin_" + key + state, width, height, state[1] == 'u' ? 0xFF3C7DB9 : 0xFF25588F);
            for (int row = 0; row < 16; ++row) {
                const int half = row < 8 ? row : 15 - row;
                const double x = right ? 9 : width - 9 - half - 1;
                face->fillRect({x, double(12 + row), double(half + 1), 1}, 0xFFFFFFFF);
            }
        }
    }
    void tabPictures(const std::string& key)
    {
        auto up = pictures.add("tabBtn_" + key + "_up", 132, 36, 0xFF33414D);
        up->fillRect({0, 0, 132, 2}, 0xFF5A6B78);
        auto selected = pictures.add("tabBtn_" + key + "_selected", 132, 36, 0xFFE9E2C9);
        selected->fillRect({0, 0, 132, 3}, 0xFF009900);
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
