/*
 * Feeds small HTML strings to parseHtmlText and compares the resulting text, the per-character
 * formats and the UTF-8 conversions with expected values. The two helpers turn a StyledText back
 * into something comparable: one as UTF-8, the other as the format of a single character.
 */
#include "platform/display/HtmlText.h"

#include <gtest/gtest.h>

using namespace platform::display;

namespace {

std::string plain(const StyledText& t)
{
    return u32ToUtf8(t.text);
}

// Two steps: formatOf gives the character's index into formats. The reference points into t, so t
// must outlive it.
const ResolvedTextFormat& formatAt(const StyledText& t, size_t i)
{
    return t.formats[t.formatOf[i]];
}

} // namespace

TEST(HtmlText, ReadsTheSubsetTheScreensUse)
{
    struct Case {
        const char* html;
        const char* text;
    };
    // Zero and surrogate code points stay as typed, a lone carriage return becomes a line feed,
    // and a break appears between two paragraphs but not after the last.
    const Case cases[] = {
        {"plain", "plain"},
        {"<font color='#00FF00'>+200</font> 资金", "+200 资金"},
        {"a<br>b<BR/>c", "a\nb\nc"},
        {"<p align='center'>one</p><p>two</p>", "one\ntwo"},
        {"&lt;b&gt; &amp; &quot;x&quot; &#36;&#x4E2D;", "<b> & \"x\" $中"},
        {"&unknown; &#0; &#xD800;", "&unknown; &#0; &#xD800;"},
        {"line\nfeed\rcarriage", "line\nfeed\ncarriage"},
        {"<b>bold <i>both</i></b> none", "bold both none"},
        {"stray </b> close", "stray  close"},
        {"<unknown attr=1>kept</unknown>", "kept"},
        {"a < b and c > d", "a < b and c > d"},
        {"<!-- note -->x<!DOCTYPE html>", "x"},
        {"<a href='event:open'>link</a>", "link"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.html);
        auto parsed = parseHtmlText(c.html, {});
        ASSERT_TRUE(parsed);
        EXPECT_EQ(plain(*parsed), c.text);
    }
}

TEST(HtmlText, MalformedInputGivesNoResult)
{
    std::string deep;
    // The <= opens 65 tags, one more than kMaxHtmlDepth allows.
    for (int i = 0; i <= kMaxHtmlDepth; ++i)
        deep += "<b>";
    const std::string cases[] = {"<font color='#fff'", "text <b", "<a href='x>y</a>", "<!-- open", "<b =x>",
        deep, std::string(kMaxHtmlBytes + 1, 'x')};
    for (const std::string& c : cases) {
        // Cut to 40 characters because one case is over a megabyte long.
        SCOPED_TRACE(c.substr(0, 40));
        EXPECT_FALSE(parseHtmlText(c, {}));
    }
}

TEST(HtmlText, FormatsFollowTheTags)
{
    // A base size of 12 makes the relative size '+4' come out as 16, and shows the size falling
    // back after the closing tag.
    ResolvedTextFormat base;
    base.size = 12;
    auto t = parseHtmlText("<font color='#FF0000' size='+4' face='STZhongsong, serif'><b>A</b>B</font>"
                           "<u>C</u><a href='event:go'>D</a><p align='right'>E</p>",
        base);
    ASSERT_TRUE(t);
    EXPECT_EQ(formatAt(*t, 0).color, 0xFF0000u);
    EXPECT_EQ(formatAt(*t, 0).size, 16);
    EXPECT_EQ(formatAt(*t, 0).font, "STZhongsong");
    EXPECT_TRUE(formatAt(*t, 0).bold);
    EXPECT_FALSE(formatAt(*t, 1).bold);
    EXPECT_TRUE(formatAt(*t, 2).underline);
    EXPECT_EQ(formatAt(*t, 3).url, "event:go");
    EXPECT_EQ(formatAt(*t, 4).align, TextAlign::Right);
    EXPECT_EQ(formatAt(*t, 4).size, 12) << "the font tag closed";
}

TEST(HtmlText, Utf8RoundTripsAndReplacesBadBytes)
{
    EXPECT_EQ(u32ToUtf8(utf8ToU32("中文 abc")), "中文 abc");
    // A lone bad byte and a sequence cut short after two bytes give one replacement for each byte,
    // three in all.
    EXPECT_EQ(utf8ToU32("\xFF\xE4\xB8"), U"\uFFFD\uFFFD\uFFFD");
}
