#include "platform/display/Fonts.h"
#include "platform/display/TextField.h"
#include "platform/display/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform::display;

namespace {

class TextLayoutBudget : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(fonts::useDefaultFonts()); }
    ~TextLayoutBudget() override { TextLayout::setSharedBudget(TextLayout::kDefaultSharedBudget); }

    static TextLayout::Input input(std::u32string text)
    {
        TextLayout::Input in;
        in.formats.push_back(ResolvedTextFormat {});
        in.formatOf.assign(text.size(), 0);
        in.text = std::move(text);
        in.emptyFormat = ResolvedTextFormat {};
        in.areaWidth = 200;
        return in;
    }

    std::shared_ptr<TextField> field(const std::string& text)
    {
        auto t = std::make_shared<TextField>();
        t->setWidth(120);
        t->setWordWrap(true);
        t->setText(text);
        return t;
    }
};

} // namespace

TEST_F(TextLayoutBudget, DropsTheLeastRecentlyUsedFirst)
{
    const size_t before = TextLayout::sharedUse();
    TextLayout a, b, c;
    a.build(input(U"球队 first"));
    const size_t one = TextLayout::sharedUse() - before;
    ASSERT_GT(one, 0u);
    // Room for two and a half of these.
    TextLayout::setSharedBudget(before + 2 * one + one / 2);
    b.build(input(U"球队 other"));
    a.touch();
    c.build(input(U"球队 third"));
    EXPECT_TRUE(a.isBuilt());
    EXPECT_FALSE(b.isBuilt());
    EXPECT_TRUE(c.isBuilt());
    EXPECT_TRUE(b.lines().empty() && b.paragraphs().empty()) << "a dropped layout holds nothing";
    EXPECT_EQ(TextLayout::sharedUse() - before, 2 * one);
    b.build(input(U"球队 other"));
    EXPECT_FALSE(a.isBuilt());
    EXPECT_TRUE(b.isBuilt());
    EXPECT_TRUE(c.isBuilt());
}

TEST_F(TextLayoutBudget, TheLayoutJustBuiltStaysEvenAlonePastTheBudget)
{
    TextLayout::setSharedBudget(1);
    TextLayout a, b;
    a.build(input(U"a long line of its own"));
    EXPECT_TRUE(a.isBuilt());
    EXPECT_EQ(a.numLines(), 1);
    b.build(input(U"next"));
    EXPECT_FALSE(a.isBuilt());
    EXPECT_TRUE(b.isBuilt());
}

TEST_F(TextLayoutBudget, ManyFieldsStayWithinItAndShowTheSameText)
{
    const size_t before = TextLayout::sharedUse();
    std::vector<std::shared_ptr<TextField>> fields;
    std::vector<int> lines;
    std::vector<double> widths;
    for (int i = 0; i < 40; ++i) {
        fields.push_back(
            field("第" + std::to_string(i) + "名 俱乐部的名字很长很长\nline two " + std::to_string(i)));
        lines.push_back(fields.back()->numLines());
        widths.push_back(fields.back()->textWidth());
    }
    const size_t budget = before + (TextLayout::sharedUse() - before) / 8;
    TextLayout::setSharedBudget(budget);
    EXPECT_LE(TextLayout::sharedUse(), budget);
    // Each dropped layout is built again when asked for, with what it had.
    for (size_t i = 0; i < fields.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(fields[i]->numLines(), lines[i]);
        EXPECT_DOUBLE_EQ(fields[i]->textWidth(), widths[i]);
        EXPECT_EQ(fields[i]->layout().lines().size(), size_t(lines[i]));
        EXPECT_LE(TextLayout::sharedUse(), budget);
    }
    // Gone fields give their share back.
    fields.clear();
    EXPECT_EQ(TextLayout::sharedUse(), before);
}
