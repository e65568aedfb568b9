/*
 * Makes a label under two chosen font names and an empty one, then checks its format, name, parent
 * and pointer setting, and that the shared text format keeps its size and colour.
 */
#include "ui/components/ScreenParts.h"

#include "platform/display/Sprite.h"
#include "shell/records/UserConfig.h"
#include "ui/components/DastroStyle.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(ScreenParts, LabelsUseTheUsersFontAndLeaveTheSharedFormatAlone)
{
    struct Case {
        const char* chosen;
        const char* shown;
    };
    const Case cases[] = {
        {"STZhongsong", "STZhongsong"}, {"Microsoft JhengHei", "Microsoft JhengHei"},
        {"", "Microsoft JhengHei"}, // before the launch parameters chose one
    };
    // The font name is shared by the whole process, so it is put back at the end; otherwise later
    // tests would run with the last case's empty name.
    const std::string kept = shell::UserConfig::FontName;
    auto parent = std::make_shared<platform::display::Sprite>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        shell::UserConfig::FontName = c.chosen;
        DastroStyle::init();
        // Copied after init() and before the label is made, so a difference below can only come
        // from addLabel.
        const auto shared = DastroStyle::TextStyle;
        auto label = addLabel(*parent, "账号", 10, 20, 22, 0x2B2B2B, "txt_account");
        EXPECT_EQ(label->defaultTextFormat().font, c.shown);
        EXPECT_EQ(label->defaultTextFormat().size, 22);
        EXPECT_EQ(label->defaultTextFormat().color, 0x2B2B2Bu);
        EXPECT_EQ(label->name(), "txt_account");
        EXPECT_EQ(label->parent(), parent.get());
        EXPECT_FALSE(label->mouseEnabled());
        EXPECT_EQ(DastroStyle::TextStyle.size, shared.size);
        EXPECT_EQ(DastroStyle::TextStyle.color, shared.color);
    }
    shell::UserConfig::FontName = kept;
}

} // namespace
} // namespace ui
