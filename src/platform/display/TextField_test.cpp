/*
 * Drives text fields and checks what they show, measure, accept and report. The editing tests put
 * a field on a stage, focus it and send typing, keys, clicks and compositions through the stage,
 * so its routing to the focused field is exercised along with the field's own handling. Expected
 * geometry comes from the 16-pixel default type, the 2-pixel gutters, or a second field holding
 * the same text typed plainly. Size, wrapping and limits are set before the text or typing they
 * are meant to act on.
 */
#include "platform/display/Fonts.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextEvent.h"
#include "platform/display/TextField.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::display;

namespace {

// GoogleTest builds a new fixture object for each test, so no focus, clipboard or children carry
// over between tests. Rounds of a loop inside one test do share the stage.
class TextFieldTest : public ::testing::Test {
protected:
    // Runs once, before the first test of this suite: every measurement below depends on the fonts
    // being in place.
    static void SetUpTestSuite() { ASSERT_TRUE(fonts::useDefaultFonts()); }

    // A dynamic field on no stage, with the default 100 by 100 box. The width sums in the wrapping
    // tests rely on the size of 16.
    std::shared_ptr<TextField> field(double size = 16)
    {
        auto t = std::make_shared<TextField>();
        TextFormat f;
        f.font = "Microsoft JhengHei";
        f.size = size;
        t->setDefaultTextFormat(f);
        return t;
    }

    // An input field on a stage, focused.
    std::shared_ptr<TextField> input()
    {
        auto t = field();
        t->setType(TextFieldType::Input);
        t->setWidth(200);
        t->setHeight(24);
        stage->addChild(t);
        // Typing goes to the focused field, so when a loop calls input() again the newest field
        // gets the text, even with earlier ones still on the stage.
        stage->setFocus(t.get());
        return t;
    }

    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
};

} // namespace

TEST_F(TextFieldTest, MeasuresLatinAndChineseLines)
{
    auto latin = field();
    latin->setText("Tovalo");
    auto chinese = field();
    chinese->setText("球队名称");
    auto twoLines = field();
    twoLines->setText("球队\nTeam");
    // One line of 16-pixel text is a little more than 16 high.
    EXPECT_GT(latin->textHeight(), 16);
    EXPECT_LT(latin->textHeight(), 24);
    EXPECT_EQ(latin->numLines(), 1);
    // CJK characters are square: four of them are about four ems wide.
    EXPECT_NEAR(chinese->textWidth(), 64, 3);
    EXPECT_EQ(twoLines->numLines(), 2);
    // Each line break starts a paragraph with a pango layout of its own, placed below the previous
    // one by its height plus the leading, which is 0 here.
    EXPECT_NEAR(twoLines->textHeight(), 2 * latin->textHeight(), 1);
    // Bigger type, wider text.
    auto big = field(32);
    big->setText("Tovalo");
    // The layout turns metric hinting off, so widths grow in proportion to the type size, give or
    // take rounding.
    EXPECT_NEAR(big->textWidth(), 2 * latin->textWidth(), 2);
}

TEST_F(TextFieldTest, WrapsChineseBetweenCharactersAndLatinAtSpaces)
{
    auto chinese = field();
    chinese->setWordWrap(true);
    // The 4 is the gutter on both sides and the 1 a spare pixel: a box of 85 leaves 81 for text,
    // and ten characters of 16 make two lines of five.
    chinese->setWidth(4 + 16 * 5 + 1); // room for five characters
    chinese->setText("一二三四五六七八九十");
    EXPECT_EQ(chinese->numLines(), 2);
    EXPECT_LE(chinese->textWidth(), 81);
    auto latin = field();
    latin->setWordWrap(true);
    latin->setWidth(70);
    latin->setText("club name here");
    EXPECT_GE(latin->numLines(), 2);
    // The loop looks at the character before each later line. An 'e' there would mean a break
    // inside "here", or between "name" and its space. Indexing text() by firstChar works because
    // this text is ASCII, one byte per character.
    const auto& lines = latin->layout().lines();
    // Each wrapped line starts at a word.
    for (size_t i = 1; i < lines.size(); ++i)
        EXPECT_NE(latin->text()[lines[i].firstChar - 1], 'e');
}

TEST_F(TextFieldTest, AutoSizeKeepsTheAnchoredEdge)
{
    struct Case {
        AutoSize mode;
        double expectedX;
    };
    for (const Case& c :
        {Case {AutoSize::Left, 100}, Case {AutoSize::Center, 150}, Case {AutoSize::Right, 200}}) {
        auto t = field();
        t->setX(100);
        t->setWidth(100);
        t->setAutoSize(c.mode);
        t->setText("");
        const double emptyWidth = t->width();
        // No text leaves just the two gutters of 2.
        EXPECT_DOUBLE_EQ(emptyWidth, 4);
        // Shrinking from 100 to 4 wide around a centre or right anchor can move the field, so x is
        // put back. The anchors are then 100, 100 + 4 / 2 = 102 and 100 + 4 = 104.
        t->setX(100);
        t->setText("Tovalo");
        // The anchored edge (left, centre or right) of a 4-wide empty field at 100.
        const double anchor = c.mode == AutoSize::Left ? 100 : c.mode == AutoSize::Center ? 102 : 104;
        const double edge = c.mode == AutoSize::Left ? t->x()
            : c.mode == AutoSize::Center             ? t->x() + t->width() / 2
                                                     : t->x() + t->width();
        EXPECT_NEAR(edge, anchor, 0.01);
        EXPECT_NEAR(t->width(), t->textWidth() + 4, 0.01);
        EXPECT_NEAR(t->height(), t->textHeight() + 4, 0.01);
        (void)c.expectedX;
    }
}

TEST_F(TextFieldTest, FormatsApplyToRanges)
{
    auto t = field();
    t->setText("abcdef");
    TextFormat red;
    red.color = 0xFF0000;
    // The end is exclusive: this colours "c" and "d" only, so the whole range read below is mixed
    // in colour but still shares its size.
    t->setTextFormat(red, 2, 4);
    EXPECT_EQ(t->getTextFormat(2, 4).color, 0xFF0000u);
    EXPECT_FALSE(t->getTextFormat(0, 6).color.has_value()) << "mixed colours have no common value";
    EXPECT_EQ(t->getTextFormat(0, 6).size, 16);
    t->setTextFormat(red, 5); // one character
    EXPECT_EQ(t->getTextFormat(5).color, 0xFF0000u);
    t->setTextFormat(red, 40, 50); // outside: nothing
    TextFormat bad;
    // A number that is not finite must leave the old size standing; ResolvedTextFormat::with skips
    // such values.
    bad.size = NAN;
    t->setTextFormat(bad);
    EXPECT_EQ(t->getTextFormat(0).size, 16);
}

TEST_F(TextFieldTest, MalformedHtmlShowsAsPlainText)
{
    auto t = field();
    t->setHtmlText("<font color='#ff0000'>unclosed tags close at the end");
    EXPECT_EQ(t->text(), "unclosed tags close at the end");
    // Here the tag itself never ends, unlike the missing closing tag above, so the whole source is
    // shown as given.
    t->setHtmlText("<font color='#ff0000' unfinished");
    EXPECT_EQ(t->text(), "<font color='#ff0000' unfinished");
    t->setHtmlText("<b>fine</b>");
    EXPECT_EQ(t->text(), "fine");
    EXPECT_EQ(t->htmlText(), "<b>fine</b>");
}

TEST_F(TextFieldTest, ScrollsLineByLine)
{
    auto t = field();
    t->setWordWrap(true);
    t->setMultiline(true);
    t->setWidth(200);
    t->setText("1\n2\n3\n4\n5\n6\n7\n8");
    // The top of the third line is the height of the first two. The 4 adds the gutters, and the
    // extra half pixel keeps rounding from cutting off the second line. The text must already be
    // set, since the layout is read here.
    t->setHeight(t->layout().lines()[2].top + 4 + 0.5); // two whole lines
    EXPECT_EQ(t->numLines(), 8);
    // With two of eight lines in view, the last useful first line is 8 - 2 + 1 = 7. Scrolling
    // beyond either end stops at 7 or 1.
    EXPECT_EQ(t->maxScrollV(), 7);
    t->setScrollV(100);
    EXPECT_EQ(t->scrollV(), 7);
    t->setScrollV(-3);
    EXPECT_EQ(t->scrollV(), 1);
    EXPECT_EQ(t->bottomScrollV(), 2);
}

TEST_F(TextFieldTest, InputHonoursRestrictAndMaxChars)
{
    struct Case {
        const char* restrict;
        int maxChars;
        const char* typed;
        const char* shown;
    };
    // Disallowed characters are dropped before the limit counts: "ab1cdef" with a limit of 3 gives
    // "abc", where cutting first would leave "ab". A backslash makes the dash a plain character,
    // so "a\-z" allows a, - and z but not b. The limit counts characters, not UTF-8 bytes.
    const Case cases[] = {
        {"", 0, "abc 中文", "abc 中文"},
        {"0-9", 0, "a1b2c3", "123"},
        {"A-Za-z", 3, "ab1cdef", "abc"},
        {"^0-9", 0, "x1y2", "xy"},
        {"a\\-z", 0, "a-zb", "a-z"},
        {"", 4, "一二三四五六", "一二三四"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        auto t = input();
        t->setRestrict(c.restrict);
        t->setMaxChars(c.maxChars);
        stage->textInput(c.typed);
        EXPECT_EQ(t->text(), c.shown);
    }
}

TEST_F(TextFieldTest, EditsWithKeysAndTheClipboard)
{
    auto t = input();
    int changes = 0;
    auto token = t->addEventListener(Event::CHANGE, [&](Event&) { ++changes; });
    stage->textInput("hello");
    stage->keyDown(Keyboard::LEFT, 0);
    // The caret moved from 5 to 4, so Backspace removes the second "l".
    stage->keyDown(Keyboard::BACKSPACE, 0);
    EXPECT_EQ(t->text(), "helo");
    stage->keyDown(Keyboard::HOME, 0);
    stage->keyDown(Keyboard::DELETE, 0);
    EXPECT_EQ(t->text(), "elo");
    stage->keyDown(Keyboard::A, 'a', false, true);
    stage->keyDown(Keyboard::C, 'c', false, true);
    EXPECT_EQ(stage->clipboard().text(), "elo");
    // End drops the selection first; pasting over the selected "elo" would leave "elo" instead of
    // doubling it.
    stage->keyDown(Keyboard::END, 0);
    stage->keyDown(Keyboard::V, 'v', false, true);
    EXPECT_EQ(t->text(), "eloelo");
    stage->keyDown(Keyboard::ENTER, 13);
    EXPECT_EQ(t->text(), "eloelo") << "a one-line field takes no line break";
    // Typing, Backspace, Delete and the paste each send one change. Moving the caret, selecting,
    // copying and the refused Enter send none.
    EXPECT_EQ(changes, 4);
}

TEST_F(TextFieldTest, PasswordsShowStarsAndNeverLeaveTheField)
{
    auto t = input();
    t->setDisplayAsPassword(true);
    // A known value, so that a copy that wrongly went through would show.
    stage->clipboard().setText("before");
    stage->textInput("secret");
    stage->keyDown(Keyboard::A, 'a', false, true);
    stage->keyDown(Keyboard::C, 'c', false, true);
    EXPECT_EQ(stage->clipboard().text(), "before");
    EXPECT_EQ(t->text(), "secret");
    const auto& p = t->layout().paragraphs();
    ASSERT_EQ(p.size(), 1u);
    // The layout has one character for each typed one, so positions in the text and in what is
    // shown agree.
    EXPECT_EQ(p[0].charCount, 6u);
}

TEST_F(TextFieldTest, TypingIntoADynamicFieldDoesNothing)
{
    auto t = field();
    stage->addChild(t);
    stage->setFocus(t.get());
    stage->textInput("x");
    EXPECT_EQ(t->text(), "");
}

TEST_F(TextFieldTest, ATextInputListenerCanRefuseTheText)
{
    auto t = input();
    // The event comes before the text goes in, and preventing its default leaves the field as it
    // was.
    auto token = t->addEventListener(TextEvent::TEXT_INPUT, [](Event& e) { e.preventDefault(); });
    stage->textInput("x");
    EXPECT_EQ(t->text(), "");
}

TEST_F(TextFieldTest, ClickOnAnEventLinkSendsItsName)
{
    auto t = field();
    // The box now ends 2 pixels past the text, so a point at width - 6 lies 4 pixels inside the
    // end of the link, while x = 3 falls on the plain "see".
    t->setAutoSize(AutoSize::Left);
    t->setHtmlText("see <a href='event:openShop'>the shop</a>");
    stage->addChild(t);
    std::string link;
    auto token = t->addEventListener<TextEvent>(TextEvent::LINK, [&](TextEvent& e) { link = e.text(); });
    stage->pointerDown(3, 8, 0);
    stage->pointerUp(3, 8, 1);
    EXPECT_EQ(link, "");
    const double x = t->width() - 6;
    stage->pointerDown(x, 8, 10);
    stage->pointerUp(x, 8, 11);
    // The listener gets the name without the "event:" prefix.
    EXPECT_EQ(link, "openShop");
}

TEST_F(TextFieldTest, CompositionShowsWithoutChangingTheText)
{
    auto t = input();
    stage->textInput("ab");
    stage->textComposition("zhong", 5);
    EXPECT_EQ(t->text(), "ab");
    // Two typed characters plus five being composed; only the layout holds the latter.
    EXPECT_EQ(t->layout().paragraphs()[0].charCount, 7u);
    stage->textComposition("", 0);
    stage->textInput("中");
    EXPECT_EQ(t->text(), "ab中");
}

TEST_F(TextFieldTest, TheCaretShowsAtTheCompositionCursor)
{
    // Where the caret shows in "xy" + composition "abcd" is where it shows
    // in the typed text "xyabcd" at the same place.
    auto typed = field();
    typed->setText("xyabcd");
    struct Case {
        int cursor;
        size_t sameAs; // caret index in "xyabcd"
    };
    // The composition starts at 2, so the caret shows at 2 plus the cursor held within 0 to 4: -3
    // gives 2 and 99 gives 6.
    const Case cases[] = {{0, 2}, {2, 4}, {4, 6}, {-3, 2}, {99, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cursor);
        auto t = input();
        stage->textInput("xy");
        stage->textComposition("abcd", c.cursor);
        EXPECT_EQ(t->text(), "xy");
        EXPECT_EQ(t->caretIndex(), 2);
        EXPECT_DOUBLE_EQ(t->layout().caretRect(2).x, typed->layout().caretRect(c.sameAs).x);
        stage->removeChild(t.get());
    }
}

TEST_F(TextFieldTest, PositionsDuringACompositionCountTheTypedTextOnly)
{
    auto t = input();
    stage->textInput("abcd");
    t->setSelection(2, 2); // "ab|cd"
    stage->textComposition("zz", 1);
    auto typed = field();
    typed->setText("abzzcd");
    // The layout holds "abzzcd", with the composition at 2 and 2 long. Indices passed in count
    // "abcd" and are shifted past it: caret 3 becomes 5, and the selection 2 to 4 becomes 4 to 6.
    const auto& shown = t->layout();
    const auto& plain = typed->layout();
    // Typed characters after the composition sit where they show.
    EXPECT_DOUBLE_EQ(shown.caretRect(3).x, plain.caretRect(5).x);
    // A selection of "cd" covers "cd", not the composition.
    const auto selected = shown.selectionRects(2, 4);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_DOUBLE_EQ(selected[0].x, plain.caretRect(4).x);
    // A point on "c" is character 2 of the text; one on the composition is
    // no typed character.
    const Rectangle c = plain.caretRect(4), z = plain.caretRect(2);
    EXPECT_EQ(shown.charAt(c.x + 1, c.y + 2), 2u);
    EXPECT_EQ(shown.charAt(z.x + 1, z.y + 2), std::u32string::npos);
    // Unlike charAt, charIndexAt settles on the nearest position: past the end it finds 6 in the
    // layout, less the 2 composing characters, which is the end of "abcd".
    EXPECT_EQ(shown.charIndexAt(plain.caretRect(6).x + 5, c.y + 2), 4u);
}

TEST_F(TextFieldTest, AComposingCaretPastTheEdgeScrollsIntoView)
{
    auto t = input();
    t->setWidth(60);
    // The text overflows the box, but the caret is at its start, so nothing needs to scroll.
    stage->textComposition("composition text", 0);
    EXPECT_EQ(t->scrollH(), 0);
    stage->textComposition("composition text", 16);
    EXPECT_GT(t->scrollH(), 0);
    // No text is typed, so index 0 is where the composition sits and the caret shows at its
    // cursor, 16, the end of the composition. Less the scroll, it must fall within the 56 pixels
    // between the gutters.
    const double shownX = t->layout().caretRect(0).x - t->scrollH();
    EXPECT_LE(shownX, 60 - 2 * TextField::kGutter);
}

TEST_F(TextFieldTest, ADynamicFieldShowsNoComposition)
{
    auto t = field();
    t->setText("ab");
    t->setTabEnabled(true);
    stage->addChild(t);
    stage->setFocus(t.get());
    stage->textComposition("zhong", 5);
    EXPECT_EQ(t->layout().paragraphs()[0].charCount, 2u);
}

TEST_F(TextFieldTest, BadSizesAreIgnored)
{
    auto t = field();
    t->setWidth(NAN);
    t->setHeight(-10);
    // The NaN is dropped and the default 100 stays, while the negative height becomes 0.
    EXPECT_EQ(t->width(), 100);
    EXPECT_EQ(t->height(), 0);
    EXPECT_EQ(t->getCharIndexAtPoint(NAN, 0), -1);
}

TEST_F(TextFieldTest, ASkewedBoxMeasuresWhatItCovers)
{
    auto t = field();
    t->setWidth(100);
    t->setHeight(20);
    t->setTransformMatrix({2, 0, 0.5, 1, 0, 0});
    // The skew adds to the width: 100 * 2 + 20 * 0.5 = 210. The height stays 100 * 0 + 20 * 1 =
    // 20.
    EXPECT_DOUBLE_EQ(t->width(), 210);
    EXPECT_DOUBLE_EQ(t->height(), 20);
    t->setTransformMatrix({2, 0, 0, 1, 0, 0});
    EXPECT_DOUBLE_EQ(t->width(), 200);
}

TEST_F(TextFieldTest, ALongOneLineInputScrollsToKeepTheCaretInView)
{
    auto t = input();
    t->setWidth(60);
    stage->textInput("a long account name typed in");
    EXPECT_GT(t->scrollH(), 0);
    EXPECT_LE(t->scrollH(), t->maxScrollH() + 1);
    stage->keyDown(Keyboard::HOME, 0);
    EXPECT_EQ(t->scrollH(), 0);
    t->setScrollH(NAN);
    t->setScrollH(1e9);
    EXPECT_EQ(t->scrollH(), t->maxScrollH());
}

TEST_F(TextFieldTest, ChinesePunctuationNeverStartsALine)
{
    auto t = field();
    t->setWordWrap(true);
    t->setWidth(4 + 16 * 5 + 1); // five characters a line
    // Five characters fill the first line, which would put the full stop at the head of the
    // second. The break has to come earlier, so that a character moves down with it.
    t->setText("一二三四五。六七八");
    const auto& lines = t->layout().lines();
    ASSERT_GE(lines.size(), 2u);
    // firstChar counts characters, and these take several bytes each in UTF-8, so the text is
    // decoded before it is indexed.
    for (size_t i = 1; i < lines.size(); ++i)
        EXPECT_NE(utf8ToU32(t->text())[lines[i].firstChar], U'。');
}

namespace {

TEST(TextFieldTabStops, TabWalksTheShownInputFieldsInTreeOrderAndShiftTabBack)
{
    auto stage = std::make_shared<Stage>();
    auto form = std::make_shared<Sprite>();
    stage->addChild(form);
    // Children are added in call order, and that is the tree order Tab is expected to follow.
    auto make = [&](DisplayObjectContainer& parent, std::string name, TextFieldType type) {
        auto t = std::make_shared<TextField>();
        t->setName(std::move(name));
        t->setType(type);
        parent.addChild(t);
        return t;
    };
    auto name = make(*form, "name", TextFieldType::Input);
    make(*form, "label", TextFieldType::Dynamic);
    auto password = make(*form, "password", TextFieldType::Input);
    auto closed = std::make_shared<Sprite>();
    // The field inside is itself visible and an input; its hidden parent alone must keep Tab away
    // from it.
    closed->setVisible(false);
    form->addChild(closed);
    make(*closed, "hidden", TextFieldType::Input);
    auto optedOut = make(*form, "optedOut", TextFieldType::Input);
    optedOut->setTabEnabled(false);
    auto repeat = make(*form, "repeat", TextFieldType::Input);

    stage->setFocus(name.get());
    std::vector<std::string> forward;
    for (int i = 0; i < 3; ++i) {
        stage->keyDown(Keyboard::TAB, 0);
        forward.push_back(stage->focus() ? stage->focus()->name() : "none");
    }
    // From "name", Tab passes over the dynamic label, the field in the hidden sprite and the one
    // that opted out, then wraps from the last field to the first. Shift+Tab from there wraps the
    // other way, to "repeat".
    EXPECT_EQ(forward, (std::vector<std::string> {"password", "repeat", "name"}));
    stage->keyDown(Keyboard::TAB, 0, /*shift*/ true);
    EXPECT_EQ(stage->focus(), repeat.get());
    stage->keyDown(Keyboard::TAB, 0, true);
    EXPECT_EQ(stage->focus(), password.get());
    EXPECT_EQ(password->text(), "") << "Tab moves the focus and types nothing";
}

} // namespace
