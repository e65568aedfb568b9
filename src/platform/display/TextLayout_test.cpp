#include "platform/display/Fonts.h"
#include "platform/display/TextField.h"
#include "platform/display/TextLayout.h"

#include <gtest/gtest.h>
#include <pango/pangocairo.h>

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

namespace {

// What a layout shows, glyph for glyph: its text, its lines and each run's
// glyphs where they stand.
struct Shown {
    std::vector<std::string> texts;
    std::vector<std::vector<int>> glyphs; // per run: id, width, x and y offset, cluster, ...
    std::vector<double> lines; // per line: top, height, width, first character
    double width = 0;
    double height = 0;
    bool operator==(const Shown&) const = default;
};

Shown shownBy(const TextLayout& layout)
{
    Shown s;
    for (const auto& p : layout.paragraphs()) {
        s.texts.push_back(pango_layout_get_text(p.layout));
        for (GSList* l = pango_layout_get_lines_readonly(p.layout); l; l = l->next)
            for (GSList* r = static_cast<PangoLayoutLine*>(l->data)->runs; r; r = r->next) {
                const auto* run = static_cast<PangoGlyphItem*>(r->data);
                std::vector<int> g {run->item->offset, run->item->length};
                for (int i = 0; i < run->glyphs->num_glyphs; ++i) {
                    const PangoGlyphInfo& info = run->glyphs->glyphs[i];
                    g.insert(g.end(),
                        {int(info.glyph), info.geometry.width, info.geometry.x_offset, info.geometry.y_offset,
                            run->glyphs->log_clusters[i]});
                }
                s.glyphs.push_back(std::move(g));
            }
    }
    for (const auto& line : layout.lines())
        s.lines.insert(s.lines.end(), {line.top, line.height, line.width, double(line.firstChar)});
    s.width = layout.textWidth();
    s.height = layout.textHeight();
    return s;
}

} // namespace

// A count-down's tick changes digits, a caption's switch one word for
// another of the same script: the layout keeps its lines and shapes the
// changed runs again, and must show exactly what a layout made afresh
// shows; anything else is laid out anew.
// Characters swapped in place whose glyphs reach higher or lower than any
// the line showed (a thin stroke becoming a full character, a digit a
// bracket): the line's ink and the rows the swap changed take in all a fresh
// layout of the new text inks, tick after tick.
TEST_F(TextLayoutBudget, AnInPlaceChangeTakesInTheNewGlyphsInk)
{
    const std::vector<std::u32string> steps[] = {
        {U"一", U"高", U"一", U"口"},
        {U"等级 一一", U"等级 一高", U"等级 二一"},
        {U"00:00", U"00:17", U"99:99", U"11:11"},
    };
    for (const auto& texts : steps) {
        SCOPED_TRACE(texts.size());
        TextLayout::Input in = input(texts.front());
        in.formats[0].font = "Microsoft JhengHei";
        in.formats[0].size = 16;
        TextLayout swapped;
        swapped.build(in);
        for (size_t i = 1; i < texts.size(); ++i) {
            ASSERT_TRUE(swapped.replaceCharacters(texts[i])) << i;
            in.text = texts[i];
            TextLayout fresh;
            fresh.build(in);
            ASSERT_EQ(fresh.lines().size(), 1u);
            const auto& line = swapped.lines()[0];
            const auto& ink = fresh.lines()[0];
            constexpr double kRounding = 1.0 / 1024;
            EXPECT_LE(line.inkTop, ink.inkTop + kRounding) << i;
            EXPECT_GE(line.inkBottom, ink.inkBottom - kRounding) << i;
            ASSERT_TRUE(swapped.changedLines()) << i;
            EXPECT_LE(swapped.changedLines()->first, ink.inkTop + kRounding) << i;
            EXPECT_GE(swapped.changedLines()->second, ink.inkBottom - kRounding) << i;
        }
    }
}

TEST_F(TextLayoutBudget, AnInPlaceChangeKeepsTheLinesAndShowsWhatAFreshLayoutShows)
{
    struct Case {
        const char* what;
        std::u32string before, after;
        bool wordWrap = true;
        TextAlign align = TextAlign::Left;
        double letterSpacing = 0;
        bool kept = true;
    };
    const Case cases[] = {
        {"a count-down's tick", U"倒计时 Time left 00:09:59", U"倒计时 Time left 00:09:58"},
        {"digits on two wrapped lines", U"比分 12:30 第 1 场 Match 7 剩余 99 秒",
            U"比分 13:31 第 2 场 Match 8 剩余 98 秒"},
        {"in a second paragraph", U"标题 Title\n剩余 00:10", U"标题 Title\n剩余 00:09"},
        {"one unwrapped centred line", U"Lv 19 经验 450/900", U"Lv 20 经验 451/900", false,
            TextAlign::Center},
        {"the same text again", U"体力 85/100", U"体力 85/100"},
        {"a digit becomes a letter", U"Level 9 等级", U"Level a 等级", true, TextAlign::Left, 0, false},
        {"one digit more", U"剩余 9 秒", U"剩余 10 秒", true, TextAlign::Left, 0, false},
        {"letter spacing", U"剩余 00:09", U"剩余 00:08", true, TextAlign::Left, 2, false},
        {"justified", U"剩余 00:09 Time left", U"剩余 00:08 Time left", true, TextAlign::Justify, 0, false},
        {"a caption's other word", U"关闭声音", U"开启声音", false, TextAlign::Center},
        {"Chinese words among Latin ones", U"Sound: 关闭 off", U"Sound: 开启 off", false},
        {"other words on two wrapped lines", U"声音 关闭 Sound is off now", U"声音 开启 Sound is off now",
            true, TextAlign::Left, 0, false},
        {"a letter becomes Chinese", U"模式 A", U"模式 开", false, TextAlign::Left, 0, false},
        {"Chinese becomes punctuation", U"开启声音", U"开启声。", false, TextAlign::Left, 0, false},
        {"a character before a mark", U"Cafe\u0301 开", U"Cafa\u0301 开", false, TextAlign::Left, 0, false},
        {"letters of other widths", U"Name: iii", U"Name: mmm", false, TextAlign::Left, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto in = [&](const std::u32string& text) {
            TextLayout::Input i = input(text);
            i.areaWidth = 82;
            i.wordWrap = c.wordWrap;
            i.formats[0].font = "Microsoft JhengHei";
            i.formats[0].size = 14;
            i.formats[0].align = c.align;
            i.formats[0].letterSpacing = c.letterSpacing;
            return i;
        };
        TextLayout updated, swapped, fresh;
        updated.build(in(c.before));
        updated.build(in(c.after));
        fresh.build(in(c.after));
        EXPECT_EQ(updated.inPlaceUpdates() > 0, c.kept);
        EXPECT_TRUE(shownBy(updated) == shownBy(fresh));
        // Given only the characters, the same; a refusal leaves it as it was.
        swapped.build(in(c.before));
        const auto shownBefore = shownBy(swapped);
        const uint64_t glyphs = swapped.glyphsSerial(), places = swapped.placesSerial();
        const bool took = swapped.replaceCharacters(c.after);
        EXPECT_EQ(took, c.kept);
        EXPECT_TRUE(shownBy(swapped) == (took ? shownBy(fresh) : shownBefore));
        // A swap names the glyphs it replaced and the characters it gave
        // other glyphs, and keeps their places; a build names its own.
        EXPECT_EQ(fresh.swappedFrom(), 0u);
        EXPECT_NE(fresh.placesSerial(), places);
        if (took) {
            std::vector<size_t> differing;
            for (size_t i = 0; i < c.after.size(); ++i)
                if (c.after[i] != c.before[i])
                    differing.push_back(i);
            EXPECT_EQ(swapped.swappedFrom(), glyphs);
            EXPECT_NE(swapped.glyphsSerial(), glyphs);
            EXPECT_EQ(swapped.placesSerial(), places);
            EXPECT_EQ(swapped.swappedChars(), differing);
        } else {
            EXPECT_EQ(swapped.glyphsSerial(), glyphs);
        }
    }
}
