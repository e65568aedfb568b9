// Tests: a headless stage holding the root's layers, the placeholder
// pictures the boxes draw with, and the text styles, so boxes show as they
// do in the client.
#pragma once

#include "platform/testkit/ScreenKit.h"
#include "shell/records/GameConfig.h"
#include "shell/records/UserConfig.h"
#include "shell/root/Application.h"
#include "ui/components/DastroStyle.h"
#include "ui/components/testing/PictureBook.h"

#include <gtest/gtest.h>

namespace ui::testing {

struct BoxFixture : ::testing::Test {
    platform::testkit::ScreenKit kit;
    PictureBook pictures;
    std::shared_ptr<shell::Application> app = std::make_shared<shell::Application>();

    BoxFixture()
    {
        shell::GameConfig::reset();
        shell::UserConfig::FontName = "Microsoft JhengHei";
        DastroStyle::init();
        kit.stage().addChild(app);
        // A pale panel with a darker rim at the tile's edge, so tiling shows.
        auto prompt = pictures.add("alert_prompt", 569, 300, 0xFFF2EBD9);
        prompt->fillRect({0, 0, 569, 6}, 0xFF8C7A5B);
        prompt->fillRect({0, 294, 569, 6}, 0xFF8C7A5B);
        prompt->fillRect({0, 0, 6, 300}, 0xFF8C7A5B);
        prompt->fillRect({563, 0, 6, 300}, 0xFF8C7A5B);
        button("btnSkin_tanChuKuang", 0xFF5FB93C, 0xFF3F8F25);
        button("btnSkin_tanChuClear", 0xFFB9B2A6, 0xFF8F887C);
        pictures.add("alert_A", 78, 70, 0xC0202830);
        pictures.add("alert_B", 120, 70, 0xC0202830);
        pictures.add("alert_C", 78, 70, 0xC0202830);
    }
    ~BoxFixture() override
    {
        app->popupManager().removeAllPopUp();
        shell::GameConfig::reset();
    }

    void button(const std::string& stem, uint32_t up, uint32_t down)
    {
        auto face = pictures.add(stem + "_up", 166, 53, up);
        face->fillRect({0, 47, 166, 6}, 0xFF2E5E1A);
        pictures.add(stem + "_down", 166, 53, down);
    }

    platform::display::DisplayObjectContainer& popUpLayer() { return *app->popUpLayer(); }
    int popUpCount() const
    {
        int count = 0;
        for (const auto& child : app->popUpLayer()->children())
            count += child != app->popupManager().veil();
        return count;
    }
};

} // namespace ui::testing
