/*
 * Pins down what the factory's makers leave behind for one another through the shared formats, and
 * what they keep to themselves. Most tests make a few objects in a set order and then read the
 * format each one received. The rest cover sizing, typing limits, cutting text by characters and
 * the removal of filters.
 */
#include "ui/components/DastroComponent.h"

#include "platform/display/Sprite.h"
#include "shell/records/GameConfig.h"
#include "shell/records/UserConfig.h"
#include "ui/components/DastroStyle.h"
#include "ui/components/testing/PictureBook.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

using platform::display::TextAlign;

// Running init before each test puts the shared formats back to their starting state, so one
// test's writes do not colour the next.
struct FactoryFixture : ::testing::Test {
    testing::PictureBook pictures;
    std::shared_ptr<platform::display::Sprite> parent = std::make_shared<platform::display::Sprite>();

    FactoryFixture()
    {
        // Set before init, as the button format is expected to carry the user's font.
        shell::UserConfig::FontName = "UserFont";
        DastroStyle::init();
    }
    // The edition is a global; the phone test changes it, and later tests count on 0.
    ~FactoryFixture() override { shell::GameConfig::client = 0; }
};

TEST_F(FactoryFixture, LabelsTakeTheAlignmentAndBoldnessTheLastInputFieldLeft)
{
    auto before = DastroComponent::addTextField(parent.get(), {.text = "前", .color = 0xFFFFFF});
    EXPECT_EQ(before->defaultTextFormat().align, TextAlign::Left);

    DastroComponent::addInputTextField(
        parent.get(), {.size = 14, .color = 0x112233, .bold = true, .align = Align::Center});
    auto after = DastroComponent::addTextField(parent.get(), {.text = "后", .size = 16, .color = 0xFF0000});
    // Centre and bold come from the input field above, while size 16 and red are the label's own
    // and replace the 14 and 0x112233 left there.
    EXPECT_EQ(after->defaultTextFormat().align, TextAlign::Center);
    EXPECT_EQ(after->defaultTextFormat().bold, true);
    EXPECT_EQ(after->defaultTextFormat().size, 16);
    EXPECT_EQ(after->defaultTextFormat().color, 0xFF0000u);

    // An input field with default options writes left and not bold, which undoes what the earlier
    // one left.
    DastroComponent::addInputTextField(parent.get(), {});
    auto plain = DastroComponent::addTextField(parent.get(), {.text = "平"});
    EXPECT_EQ(plain->defaultTextFormat().align, TextAlign::Left);
    EXPECT_EQ(plain->defaultTextFormat().bold, false);
}

TEST_F(FactoryFixture, InputFieldsTakeTheFontOfTheLastLabel)
{
    auto first = DastroComponent::addInputTextField(parent.get(), {});
    // No label has been made yet, so this is the font init gave the shared text format, not the
    // user's.
    EXPECT_EQ(first->defaultTextFormat().font, "Microsoft JhengHei");
    DastroComponent::addTextField(parent.get(), {.text = "标", .font = "OtherFont"});
    auto second = DastroComponent::addInputTextField(parent.get(), {.size = 20, .color = 0x00FF00});
    EXPECT_EQ(second->defaultTextFormat().font, "OtherFont");
    EXPECT_EQ(second->textColor(), 0x00FF00u);
    // Leaving the font out does not keep "OtherFont": the label writes the user's font into the
    // shared format, and the next input field picks it up.
    DastroComponent::addTextField(parent.get(), {.text = "标"});
    EXPECT_EQ(DastroComponent::addInputTextField(parent.get(), {})->defaultTextFormat().font, "UserFont");
}

TEST_F(FactoryFixture, TheBoldFlagMakesOnlyThatLabelBold)
{
    auto heading = DastroComponent::addTextField(parent.get(), {.text = "标题", .bold = true});
    EXPECT_EQ(heading->defaultTextFormat().bold, true);
    // The same call without the flag; it would come out bold if the heading had written boldness
    // into the shared format.
    auto next = DastroComponent::addTextField(parent.get(), {.text = "正文"});
    EXPECT_NE(next->defaultTextFormat().bold, true);
}

TEST_F(FactoryFixture, AButtonsFontSizeStaysForTheButtonsAfterIt)
{
    DastroComponent::createButton(
        parent.get(), {.width = 100, .height = 30, .skin = "k", .label = "大", .size = 24, .color = 0});
    // Made without the factory, yet it still gets size 24, because the write went to the format
    // that every button's label copies.
    auto direct = UIComponent::create<Button>();
    EXPECT_EQ(direct->_text->defaultTextFormat().size, 24);
    EXPECT_EQ(direct->_text->defaultTextFormat().font, "UserFont");
    EXPECT_EQ(direct->_text->defaultTextFormat().align, TextAlign::Center);
    // With no label given, the default text is used, tab character included.
    EXPECT_EQ(DastroComponent::createButton(parent.get(), {.width = 100, .height = 30, .skin = "k"})->label(),
        "按\t钮");
}

TEST_F(FactoryFixture, LabelsAreSizedToTheirTextAndTakeNoPointer)
{
    auto left = DastroComponent::addTextField(
        parent.get(), {.text = "一二三四五", .x = 100, .y = 10, .width = 10, .autoSize = AutoSize::Left});
    auto centre = DastroComponent::addTextField(
        parent.get(), {.text = "一二三四五", .x = 100, .y = 10, .width = 10, .autoSize = AutoSize::Center});
    auto right = DastroComponent::addTextField(
        parent.get(), {.text = "一二三四五", .x = 100, .y = 10, .width = 10, .autoSize = AutoSize::Right});
    EXPECT_GT(left->width(), 10);
    EXPECT_DOUBLE_EQ(left->x(), 100);
    // The given box runs from 100 to 110. Centring keeps its middle, 100 + 10 / 2 = 105, in place
    // as the label grows.
    EXPECT_NEAR(centre->x() + centre->width() / 2, 105, 0.5);
    // Right sizing keeps the far edge, 100 + 10 = 110, so the label grows to the left.
    EXPECT_NEAR(right->x() + right->width(), 110, 0.5);
    EXPECT_FALSE(left->mouseEnabled());
    EXPECT_TRUE(left->cacheAsBitmap());
    EXPECT_EQ(parent->numChildren(), 3);
}

TEST_F(FactoryFixture, MultiLineFieldsKeepAFormatOfTheirOwn)
{
    // A copy taken before the call, to compare the shared format with afterwards.
    const auto shared = DastroStyle::TextStyle;
    auto message = DastroComponent::addMultiLineTextField(parent.get(),
        {.width = 488,
            .height = 161,
            .size = 30,
            .color = 0x123456,
            .bold = true,
            .align = Align::Center,
            .type = FieldType::Dynamic});
    const auto& format = message->defaultTextFormat();
    EXPECT_EQ(format.font, "UserFont");
    EXPECT_EQ(format.size, 30);
    EXPECT_EQ(format.color, 0x123456u);
    EXPECT_EQ(format.bold, true);
    EXPECT_EQ(format.align, TextAlign::Center);
    EXPECT_EQ(message->type(), FieldType::Dynamic);
    EXPECT_TRUE(message->wordWrap());
    EXPECT_FALSE(message->mouseEnabled());
    EXPECT_EQ(DastroStyle::TextStyle.size, shared.size);
    EXPECT_EQ(DastroStyle::TextStyle.color, shared.color);
    EXPECT_EQ(DastroStyle::TextStyle.align, shared.align);

    auto typed = DastroComponent::addMultiLineTextField(parent.get(), {.font = "OtherFont"});
    // Input is the default type, so a text that is only shown has to ask for Dynamic, as the
    // message above does.
    EXPECT_EQ(typed->type(), FieldType::Input);
    EXPECT_EQ(typed->defaultTextFormat().font, "OtherFont");
    EXPECT_EQ(typed->defaultTextFormat().align, TextAlign::Left);
}

TEST_F(FactoryFixture, InputFieldLimitsWhatCanBeTyped)
{
    auto digits = DastroComponent::addInputTextField(parent.get(), {.digitsOnly = true, .maxChars = 4});
    EXPECT_TRUE(digits->allows(U'7'));
    EXPECT_FALSE(digits->allows(U'a'));
    EXPECT_EQ(digits->maxChars(), 4);
    // The digit and length limits belong to the one field and are not carried over like the
    // format.
    auto any = DastroComponent::addInputTextField(parent.get(), {});
    EXPECT_TRUE(any->allows(U'a'));
    EXPECT_EQ(any->maxChars(), 0);
}

TEST_F(FactoryFixture, GetStringCutsByCharacters)
{
    // Six characters are cut to four. Each takes three bytes in UTF-8, so a cut after four bytes
    // would split the second one.
    EXPECT_EQ(DastroComponent::getString("曼彻斯特联队", 4), "曼彻斯特");
    // A text shorter than the limit comes back whole.
    EXPECT_EQ(DastroComponent::getString("利物浦", 4), "利物浦");
    EXPECT_EQ(DastroComponent::getString("abc", 0), "");
}

TEST_F(FactoryFixture, PhoneEditionsStripFiltersFromTexts)
{
    auto field = DastroComponent::addTextField(parent.get(), {.text = "光"});
    // The filter is put on by hand, so there is something to strip.
    field->setFilters({platform::display::GlowFilter {}});
    DastroComponent::getGlow(*field);
    EXPECT_EQ(field->filters().size(), 1u);
    // Any value other than 0 counts as a phone edition here.
    shell::GameConfig::client = 1;
    DastroComponent::getGlow(*field);
    EXPECT_TRUE(field->filters().empty());
}

} // namespace
} // namespace ui
