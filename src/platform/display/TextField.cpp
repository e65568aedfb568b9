/*
 * Keeps a text box's characters, with a format number for each, in step with their layout, the box
 * size, the scroll position and the selection. Edits to the characters end in changed(), which
 * patches or rebuilds the layout, fits the box, clamps the scroll and invalidates. Questions about
 * lines, sizes and points go through layout(), which builds again only when the last result is
 * stale. Typed, pasted and erased text goes through sendChange(), which also dispatches CHANGE;
 * text set by the program does not. The caret and the anchor are the two ends of the selection,
 * and are equal when nothing is selected.
 */
#include "platform/display/TextField.h"

#include "platform/display/Fonts.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextEvent.h"

#include <algorithm>
#include <cmath>

namespace platform::display {

namespace {

// UTF8's characters into OUT (its room kept), each line break one "\n".
void normalizeLines(std::string_view utf8, std::u32string& out)
{
    if (utf8.find('\r') == std::string_view::npos) {
        utf8ToU32(utf8, out);
        return;
    }
    const std::u32string chars = utf8ToU32(utf8);
    out.clear();
    out.reserve(chars.size());
    for (size_t i = 0; i < chars.size(); ++i) {
        // A pair "\r\n" and a lone "\r" each become one "\n", so "a\r\nb\rc" comes out as
        // "a\nb\nc".
        if (chars[i] == U'\r') {
            out.push_back(U'\n');
            if (i + 1 < chars.size() && chars[i + 1] == U'\n')
                ++i;
        } else {
            out.push_back(chars[i]);
        }
    }
}

std::u32string normalizedLines(std::string_view utf8)
{
    std::u32string out;
    normalizeLines(utf8, out);
    return out;
}

std::string escapeHtml(std::u32string_view text)
{
    std::string out;
    for (char32_t c : text) {
        if (c == U'<')
            out += "&lt;";
        else if (c == U'>')
            out += "&gt;";
        else if (c == U'&')
            out += "&amp;";
        else
            out += u32ToUtf8(std::u32string_view(&c, 1));
    }
    return out;
}

// RANGES is a flat list of inclusive pairs, low end first, as setRestrict writes it: "AZ09" covers
// A to Z and 0 to 9.
bool inRanges(const std::u32string& ranges, char32_t c)
{
    for (size_t i = 0; i + 1 < ranges.size(); i += 2)
        if (c >= ranges[i] && c <= ranges[i + 1])
            return true;
    return false;
}

} // namespace

TextField::TextField()
    : InteractiveObject(Kind::Text, "TextField")
{
}

TextField::~TextField() = default;

// The reference points into a cache. Whatever changes m_defaultFormat must reset m_baseFormat, or
// new text would go on taking the old format.
const ResolvedTextFormat& TextField::baseFormat() const
{
    // Made once per default format: a tick's setText asks for it.
    if (!m_baseFormat)
        m_baseFormat = ResolvedTextFormat {}.with(m_defaultFormat);
    return *m_baseFormat;
}

std::string TextField::text() const
{
    return u32ToUtf8(m_chars.text);
}

void TextField::setText(std::string_view text)
{
    // Read into a string kept from one call to the next: a tick's
    // characters take the room the last one's had.
    thread_local std::u32string chars;
    normalizeLines(text, chars);
    const ResolvedTextFormat& base = baseFormat();
    // Plain text over as many characters of plain text in the same format
    // (a count-down's tick): only the characters change.
    const bool sameFormat = !chars.empty() && chars.size() == m_chars.text.size()
        && m_chars.formats.size() == 1 && m_chars.formats[0] == base;
    // With a single format in the table, every entry of formatOf is already 0, and an equal length
    // keeps that list the right size, so it can stay untouched.
    if (sameFormat) {
        m_chars.text.assign(chars);
    } else {
        StyledText fresh;
        fresh.append(chars, base);
        m_chars = std::move(fresh);
    }
    // The stored markup no longer describes the characters, so htmlText() has to go back to
    // escaping the plain text.
    m_htmlCurrent = false;
    clampSelection();
    changed(sameFormat);
}

std::string TextField::htmlText() const
{
    // The markup last given is returned as long as no edit followed it. After an edit the answer
    // is the escaped characters alone, without their formats: "a<b" gives "a&lt;b".
    return m_htmlCurrent ? m_html : escapeHtml(m_chars.text);
}

void TextField::setHtmlText(std::string_view html)
{
    auto parsed = parseHtmlText(html, baseFormat());
    if (parsed) {
        m_chars = std::move(*parsed);
        clampSelection();
        changed();
    } else {
        // Markup that does not parse is shown as plain text, tags included.
        setText(html);
    }
    // This comes after the branches because setText clears m_htmlCurrent. The kept copy is cut at
    // kMaxHtmlBytes.
    m_html = std::string(html.substr(0, kMaxHtmlBytes));
    m_htmlCurrent = true;
}

void TextField::appendText(std::string_view text)
{
    replaceText(length(), length(), text);
}

void TextField::replaceText(int begin, int end, std::string_view text)
{
    const size_t n = m_chars.text.size();
    // Indexes out of range are clamped, and an end before the beginning makes an empty range,
    // which turns the call into an insertion at the beginning.
    const size_t b = size_t(std::clamp(begin, 0, int(n)));
    const size_t e = std::max(b, size_t(std::clamp(end, 0, int(n))));
    // New characters take the format of the first one replaced, at the end of the text that of the
    // last character, and in an empty field the base format. Replacing 1 to 3 of "abcd" with "XYZ"
    // gives "aXYZd", the three new ones in the format of "b".
    const uint32_t format
        = b < n ? m_chars.formatOf[b] : (n > 0 ? m_chars.formatOf[n - 1] : m_chars.intern(baseFormat()));
    const std::u32string chars = normalizedLines(text);
    m_chars.text.replace(b, e - b, chars);
    // formatOf holds one entry per character, so each edit of the text needs the same edit here;
    // relayout and getTextFormat index both lists with one number.
    m_chars.formatOf.erase(m_chars.formatOf.begin() + long(b), m_chars.formatOf.begin() + long(e));
    m_chars.formatOf.insert(m_chars.formatOf.begin() + long(b), chars.size(), format);
    m_htmlCurrent = false;
    clampSelection();
    changed();
}

void TextField::replaceSelectedText(std::string_view text)
{
    const size_t b = size_t(selectionBeginIndex());
    replaceText(selectionBeginIndex(), selectionEndIndex(), text);
    m_caret = m_anchor = std::min(b + utf8ToU32(text).size(), m_chars.text.size());
}

void TextField::setDefaultTextFormat(const TextFormat& format)
{
    // The given fields are laid over the present default, and unset ones stay as they were.
    // Characters already in the field keep their formats; only an empty field needs a new layout,
    // as its empty format comes from here.
    m_defaultFormat = baseFormat().with(format).asTextFormat();
    m_baseFormat.reset();
    if (m_chars.text.empty())
        changed();
}

void TextField::setTextFormat(const TextFormat& format, int begin, int end)
{
    const int n = length();
    // A negative begin means the whole text, and a negative end just the character at begin.
    if (begin < 0) {
        begin = 0;
        end = n;
    } else if (end < 0) {
        end = begin + 1;
    }
    begin = std::clamp(begin, 0, n);
    end = std::clamp(end, begin, n);
    if (begin == end)
        return;
    // The change is merged into each character's own format, so making a mixed range bold leaves
    // its different colours alone. intern gives back the number to store for the merged format.
    for (int i = begin; i < end; ++i)
        m_chars.formatOf[size_t(i)]
            = m_chars.intern(m_chars.formats[m_chars.formatOf[size_t(i)]].with(format));
    m_htmlCurrent = false;
    changed();
}

TextFormat TextField::getTextFormat(int begin, int end) const
{
    const int n = length();
    if (n == 0)
        return baseFormat().asTextFormat();
    if (begin < 0) {
        begin = 0;
        end = n;
    } else if (end < 0) {
        end = begin + 1;
    }
    // Here begin stops at the last character and end lies at least one past it, so at least one
    // character is read even when the range asked for lies beyond the text.
    begin = std::clamp(begin, 0, n - 1);
    end = std::clamp(end, begin + 1, n);
    TextFormat common = m_chars.formats[m_chars.formatOf[size_t(begin)]].asTextFormat();
    for (int i = begin + 1; i < end; ++i) {
        const TextFormat f = m_chars.formats[m_chars.formatOf[size_t(i)]].asTextFormat();
        // A field survives only if all characters in the range agree on it. For one red bold and
        // one red plain character the colour stays set and bold is left empty. A field once
        // emptied stays empty, since it differs from each later value.
        auto keep = [](auto& a, const auto& b) {
            if (a != b)
                a.reset();
        };
        keep(common.font, f.font);
        keep(common.size, f.size);
        keep(common.color, f.color);
        keep(common.bold, f.bold);
        keep(common.italic, f.italic);
        keep(common.underline, f.underline);
        keep(common.url, f.url);
        keep(common.align, f.align);
        keep(common.leading, f.leading);
        keep(common.letterSpacing, f.letterSpacing);
        keep(common.indent, f.indent);
        keep(common.leftMargin, f.leftMargin);
        keep(common.rightMargin, f.rightMargin);
    }
    return common;
}

uint32_t TextField::textColor() const
{
    return m_chars.text.empty() ? baseFormat().color : m_chars.formats[m_chars.formatOf[0]].color;
}

void TextField::setTextColor(uint32_t rgb)
{
    TextFormat colour;
    colour.color = rgb & 0xFFFFFF;
    // The default changes along with the characters, so text typed or set later has the new colour
    // too. Bits above the 24 colour bits are dropped.
    m_defaultFormat.color = rgb & 0xFFFFFF;
    m_baseFormat.reset();
    if (m_chars.text.empty())
        changed();
    else
        setTextFormat(colour);
}

namespace {

// Neither turned nor skewed: the box's size is simply scaled.
bool axisAligned(const Matrix& m)
{
    return m.b == 0 && m.c == 0;
}

} // namespace

double TextField::width() const
{
    // Without rotation or skew the answer is the box times the size of the scale: a box of 100 at
    // scaleX -2 is 200 wide. Otherwise the base class works it out.
    return axisAligned(transformMatrix()) ? m_boxWidth * std::abs(scaleX()) : InteractiveObject::width();
}

double TextField::height() const
{
    return axisAligned(transformMatrix()) ? m_boxHeight * std::abs(scaleY()) : InteractiveObject::height();
}

void TextField::setWidth(double width)
{
    // NaN and infinity are ignored and negative widths become 0, so the layout is not handed an
    // unusable area.
    if (!std::isfinite(width))
        return;
    width = std::max(width, 0.0);
    if (width == m_boxWidth)
        return;
    m_boxWidth = width;
    changed();
}

void TextField::setHeight(double height)
{
    if (!std::isfinite(height))
        return;
    height = std::max(height, 0.0);
    if (height == m_boxHeight)
        return;
    m_boxHeight = height;
    changed();
}

void TextField::setAutoSize(AutoSize mode)
{
    if (mode == m_autoSize)
        return;
    // Switching to None keeps the box at the size it was last fitted to.
    m_autoSize = mode;
    changed();
}

void TextField::setWordWrap(bool wrap)
{
    if (wrap == m_wordWrap)
        return;
    m_wordWrap = wrap;
    changed();
}

void TextField::setMultiline(bool multiline)
{
    // Only typed and pasted text obeys this, through insertTyped and the Enter key. Line breaks
    // set by the program stay, so no new layout is needed.
    m_multiline = multiline;
}

void TextField::setType(TextFieldType type)
{
    m_type = type;
    invalidate();
}

void TextField::setRestrict(std::string pattern)
{
    m_restrict = std::move(pattern);
    m_allowed.clear();
    m_forbidden.clear();
    const std::u32string p = utf8ToU32(m_restrict);
    // An empty pattern, or one that starts with "^", allows whatever it does not exclude: "^0-9"
    // takes everything but digits.
    m_restrictAllowsAll = p.empty() || p[0] == U'^';
    bool excluding = false;
    for (size_t i = 0; i < p.size(); ++i) {
        char32_t c = p[i];
        // Each "^" switches between allowing and excluding. "A-Z^M" stores A to Z as allowed and M
        // as forbidden, and as allows() looks at the forbidden list first, M is refused.
        if (c == U'^') {
            excluding = !excluding;
            continue;
        }
        // A backslash makes the next character literal, so "^", "-" and the backslash itself can
        // be listed.
        if (c == U'\\' && i + 1 < p.size())
            c = p[++i];
        char32_t to = c;
        // A dash makes a range only with a character on both sides. In "a-" it is too close to the
        // end, so "a" and "-" are stored as two single characters.
        if (i + 2 < p.size() && p[i + 1] == U'-') {
            to = p[i + 2];
            if (to == U'\\' && i + 3 < p.size()) {
                to = p[i + 3];
                ++i;
            }
            i += 2;
        }
        std::u32string& ranges = excluding ? m_forbidden : m_allowed;
        // The ends are sorted because inRanges expects the lower one first; "Z-A" means the same
        // as "A-Z".
        ranges.push_back(std::min(c, to));
        ranges.push_back(std::max(c, to));
    }
}

bool TextField::allows(char32_t c) const
{
    if (inRanges(m_forbidden, c))
        return false;
    return m_restrictAllowsAll || inRanges(m_allowed, c);
}

void TextField::setDisplayAsPassword(bool password)
{
    if (password == m_password)
        return;
    m_password = password;
    changed();
}

void TextField::setBorder(bool on)
{
    m_border = on;
    invalidate();
}

void TextField::setBorderColor(uint32_t rgb)
{
    m_borderColor = rgb & 0xFFFFFF;
    invalidate();
}

void TextField::setBackground(bool on)
{
    m_background = on;
    invalidate();
}

void TextField::setBackgroundColor(uint32_t rgb)
{
    m_backgroundColor = rgb & 0xFFFFFF;
    invalidate();
}

const TextLayout& TextField::layout() const
{
    relayout();
    return *m_layout;
}

void TextField::relayout() const
{
    // A change of the font generation makes the layout stale as well, though nothing in the field
    // itself has changed.
    if (m_layout && m_layout->isBuilt() && !m_layoutDirty && m_layoutFonts == fonts::generation()) {
        m_layout->touch();
        return;
    }
    if (!m_layout)
        m_layout = std::make_unique<TextLayout>();
    // The layout gets a copy, so the password's stars and the composed text stay out of m_chars,
    // and text() does not return them.
    TextLayout::Input in;
    in.text = m_chars.text;
    in.formatOf = m_chars.formatOf;
    in.formats = m_chars.formats;
    if (m_password)
        std::fill(in.text.begin(), in.text.end(), U'*');
    // The text being composed is put in at the caret, underlined, in the format of the character
    // before it. Until it is committed, the layout therefore holds more characters than m_chars.
    if (!m_composition.empty()) {
        const size_t at = std::min(m_caret, in.text.size());
        ResolvedTextFormat f = at > 0 ? in.formats[in.formatOf[at - 1]] : baseFormat();
        f.underline = true;
        in.formats.push_back(f);
        in.text.insert(at, m_composition);
        in.formatOf.insert(
            in.formatOf.begin() + long(at), m_composition.size(), uint32_t(in.formats.size() - 1));
        in.compositionAt = at;
        in.compositionLength = m_composition.size();
        in.compositionCursor = m_compositionCursor;
    }
    in.emptyFormat = baseFormat();
    in.areaWidth = std::max(0.0, m_boxWidth - 2 * kGutter);
    in.wordWrap = m_wordWrap;
    m_layout->build(in);
    m_layoutDirty = false;
    m_layoutFonts = fonts::generation();
}

void TextField::applyAutoSize()
{
    if (m_autoSize == AutoSize::None)
        return;
    // This reads m_layout directly, without a check, so changed() must have brought the layout up
    // to date first. With word wrap the width stays as set and only the height follows the text.
    const double newHeight = m_layout->textHeight() + 2 * kGutter;
    if (!m_wordWrap) {
        const double newWidth = m_layout->textWidth() + 2 * kGutter;
        // Moving x keeps the right edge or the middle in place. When a box shrinks from 100 to 60
        // at scale 1, Right moves it by 40 and Center by 20.
        const double shift = (m_boxWidth - newWidth) * scaleX();
        if (m_autoSize == AutoSize::Center)
            setX(x() + shift / 2);
        else if (m_autoSize == AutoSize::Right)
            setX(x() + shift);
        m_boxWidth = newWidth;
    }
    m_boxHeight = newHeight;
}

void TextField::changed(bool charactersOnly)
{
    // The version and the geometry are taken before anything moves; they are compared at the end
    // to tell whether only the glyphs changed.
    const uint64_t from = treeVersion();
    const double width = m_boxWidth, height = m_boxHeight, scrollH = m_scrollH;
    const int scrollV = m_scrollV;
    // Other characters in the formats laid out: the layout may keep its
    // lines and take just the new glyphs, without being given its input
    // again.
    const bool swapped = charactersOnly && m_layout && m_layout->isBuilt() && !m_layoutDirty
        && m_layoutFonts == fonts::generation() && !m_password && m_composition.empty()
        && m_layout->replaceCharacters(m_chars.text);
    // The layout is marked dirty before relayout(), which would otherwise return early and keep
    // the old lines.
    m_layoutDirty = true;
    if (swapped)
        m_layoutDirty = false;
    else
        relayout();
    applyAutoSize();
    m_scrollV = std::clamp(m_scrollV, 1, maxScrollV());
    // The extra pixel leaves room for keepCaretInView, which may scroll one past the end of the
    // text to show the caret there.
    m_scrollH = std::clamp(m_scrollH, 0.0, maxScrollH() + 1);
    invalidate();
    m_inPlaceChange.reset();
    const auto& lines = m_layout->changedLines();
    // The record of changed lines holds only if the box and the scroll stayed put; otherwise
    // pixels outside those lines moved too. It covers the step from the version before to the one
    // after invalidate(), with top and bottom in the field's own coordinates.
    if (lines && width == m_boxWidth && height == m_boxHeight && scrollV == m_scrollV
        && scrollH == m_scrollH) {
        const double top = kGutter - scrollOffset();
        m_inPlaceChange = InPlaceChange {from, treeVersion(), top + lines->first, top + lines->second};
    }
}

double TextField::textWidth() const
{
    return layout().textWidth();
}

double TextField::textHeight() const
{
    return layout().textHeight();
}

int TextField::numLines() const
{
    return layout().numLines();
}

int TextField::maxScrollV() const
{
    const auto& lines = layout().lines();
    const double visible = m_boxHeight - 2 * kGutter;
    if (lines.empty())
        return 1;
    const double bottom = lines.back().top + lines.back().height;
    // The first line from which the rest fits is the furthest scroll. Five lines of 20 with 60
    // visible: the third starts at 40 and 100 - 40 fits, so the answer is 3. The half pixel
    // absorbs rounding.
    for (size_t i = 0; i < lines.size(); ++i)
        if (bottom - lines[i].top <= visible + 0.5)
            return int(i) + 1;
    // Even the last line is taller than the box, so it may still be scrolled to the top.
    return int(lines.size());
}

int TextField::bottomScrollV() const
{
    const auto& lines = layout().lines();
    if (lines.empty())
        return 1;
    const double top = scrollOffset();
    const double visible = m_boxHeight - 2 * kGutter;
    int last = m_scrollV;
    // m_scrollV counts from 1, and its clamping to at least 1 keeps this index from wrapping. If
    // not even the top line fits, that line is the answer.
    for (size_t i = size_t(m_scrollV - 1); i < lines.size(); ++i)
        if (lines[i].top + lines[i].height - top <= visible + 0.5)
            last = int(i) + 1;
    return last;
}

void TextField::setScrollV(int line)
{
    line = std::clamp(line, 1, maxScrollV());
    if (line == m_scrollV)
        return;
    m_scrollV = line;
    invalidate();
}

double TextField::maxScrollH() const
{
    if (m_wordWrap)
        return 0;
    return std::max(0.0, layout().textWidth() - (m_boxWidth - 2 * kGutter));
}

void TextField::setScrollH(double pixels)
{
    if (!std::isfinite(pixels))
        return;
    pixels = std::clamp(pixels, 0.0, maxScrollH());
    if (pixels == m_scrollH)
        return;
    m_scrollH = pixels;
    invalidate();
}

double TextField::scrollOffset() const
{
    const auto& lines = layout().lines();
    if (lines.empty() || m_scrollV <= 1)
        return 0;
    return lines[size_t(std::min(m_scrollV, int(lines.size())) - 1)].top;
}

void TextField::clampSelection()
{
    m_caret = std::min(m_caret, m_chars.text.size());
    m_anchor = std::min(m_anchor, m_chars.text.size());
}

void TextField::setSelection(int begin, int end)
{
    const int n = length();
    // begin becomes the fixed end and end the caret, so a later Shift and arrow key moves the
    // second one.
    m_anchor = size_t(std::clamp(begin, 0, n));
    m_caret = size_t(std::clamp(end, 0, n));
    invalidate();
}

int TextField::getCharIndexAtPoint(double x, double y) const
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return -1;
    const size_t index = layout().charAt(x - kGutter + m_scrollH, y - kGutter + scrollOffset());
    // While text is being composed the layout can return an index beyond m_chars; that counts as
    // no character, like npos.
    return index == std::u32string::npos || index >= m_chars.text.size() ? -1 : int(index);
}

std::string TextField::selectedText() const
{
    return u32ToUtf8(
        std::u32string_view(m_chars.text)
            .substr(size_t(selectionBeginIndex()), size_t(selectionEndIndex() - selectionBeginIndex())));
}

Rectangle TextField::contentBounds(bool) const
{
    // The box counts, not the text in it, so an empty field can still be hit and focused.
    return {0, 0, m_boxWidth, m_boxHeight};
}

bool TextField::hitTestContent(Point local, bool) const
{
    return local.x >= 0 && local.y >= 0 && local.x <= m_boxWidth && local.y <= m_boxHeight;
}

void TextField::moveCaret(size_t index, bool extend)
{
    m_caret = std::min(index, m_chars.text.size());
    // Without extend the anchor follows and the selection collapses; with it the anchor stays as
    // the other end.
    if (!extend)
        m_anchor = m_caret;
    keepCaretInView();
}

void TextField::keepCaretInView()
{
    const int line = layout().lineOfChar(m_caret) + 1;
    if (line < m_scrollV)
        m_scrollV = line;
    else if (line > bottomScrollV())
        m_scrollV = std::min(maxScrollV(), m_scrollV + (line - bottomScrollV()));
    if (!m_wordWrap) {
        const double caretX = layout().caretRect(m_caret).x;
        const double visible = m_boxWidth - 2 * kGutter;
        if (caretX - m_scrollH > visible)
            m_scrollH = caretX - visible + 1;
        else if (caretX < m_scrollH)
            m_scrollH = caretX;
        m_scrollH = std::clamp(m_scrollH, 0.0, maxScrollH() + 1);
    }
    invalidate();
}

// Changes only the characters and the selection; the layout is stale afterwards, so the callers go
// on to sendChange().
void TextField::eraseSelection()
{
    const size_t b = size_t(selectionBeginIndex()), e = size_t(selectionEndIndex());
    if (b == e)
        return;
    m_chars.text.erase(b, e - b);
    m_chars.formatOf.erase(m_chars.formatOf.begin() + long(b), m_chars.formatOf.begin() + long(e));
    m_caret = m_anchor = b;
}

void TextField::sendChange()
{
    m_htmlCurrent = false;
    changed();
    moveCaret(m_caret, false);
    // The event goes out last, so a listener sees the new text, layout and caret, and may change
    // the field again.
    Event change(Event::CHANGE, Bubbles::Yes);
    dispatchEvent(change);
}

void TextField::insertTyped(std::u32string chars)
{
    std::u32string kept;
    for (char32_t c : chars) {
        if (c == U'\r')
            c = U'\n';
        // A line break depends on multiline alone and is not held against the restrict pattern.
        // Other control characters, tabs included, are dropped.
        if (c == U'\n' ? !m_multiline : (c < 0x20 || !allows(c)))
            continue;
        kept.push_back(c);
    }
    const size_t selected = size_t(selectionEndIndex() - selectionBeginIndex());
    if (m_maxChars > 0) {
        // The selected characters will be replaced, so they count as free room: with a limit of
        // 10, 8 characters and 3 of them selected, 5 fit. Text set by the program may exceed the
        // limit; the room is then 0 rather than a wrapped unsigned number.
        const size_t room = size_t(m_maxChars) > m_chars.text.size() - selected
            ? size_t(m_maxChars) - (m_chars.text.size() - selected)
            : 0;
        kept.resize(std::min(kept.size(), room));
    }
    // Returning before the erase keeps the selection when nothing of the input is accepted.
    if (kept.empty())
        return;
    eraseSelection();
    const uint32_t format = m_chars.intern(baseFormat());
    m_chars.text.insert(m_caret, kept);
    m_chars.formatOf.insert(m_chars.formatOf.begin() + long(m_caret), kept.size(), format);
    m_caret = m_anchor = m_caret + kept.size();
    sendChange();
}

void TextField::textInputDefault(const std::string& text)
{
    if (m_type == TextFieldType::Input)
        insertTyped(utf8ToU32(text));
}

void TextField::compositionChanged(const std::string& text, int cursor)
{
    // Only an input field takes what the input method makes.
    m_composition = m_type == TextFieldType::Input ? utf8ToU32(text.substr(0, 1024)) : std::u32string();
    m_compositionCursor = size_t(std::clamp(cursor, 0, int(m_composition.size())));
    changed();
    keepCaretInView();
}

void TextField::keyDownDefault(const KeyboardEvent& e)
{
    const bool editable = m_type == TextFieldType::Input;
    const size_t n = m_chars.text.size();
    const bool hasSelection = m_caret != m_anchor;
    Clipboard* clipboard = stage() ? &stage()->clipboard() : nullptr;
    if (e.ctrlKey) {
        if (e.keyCode() == Keyboard::A && (editable || m_selectable)) {
            setSelection(0, int(n));
        } else if ((e.keyCode() == Keyboard::C || e.keyCode() == Keyboard::X) && hasSelection && !m_password
            && clipboard) {
            // A password never leaves its field.
            clipboard->setText(selectedText());
            // In a field that cannot be edited, cut only copies.
            if (e.keyCode() == Keyboard::X && editable) {
                eraseSelection();
                sendChange();
            }
        } else if (e.keyCode() == Keyboard::V && editable && clipboard) {
            insertTyped(utf8ToU32(clipboard->text()));
        }
        // With Ctrl held no other key gets further, so Ctrl with an arrow does not move the caret.
        return;
    }
    if (!editable && !m_selectable)
        return;
    switch (e.keyCode()) {
    case Keyboard::LEFT:
        // Without Shift an arrow key first collapses a selection to its edge: with 2 to 5
        // selected, Left goes to 2 and Right to 5.
        moveCaret(
            !e.shiftKey && hasSelection ? size_t(selectionBeginIndex()) : (m_caret > 0 ? m_caret - 1 : 0),
            e.shiftKey);
        return;
    case Keyboard::RIGHT:
        moveCaret(
            !e.shiftKey && hasSelection ? size_t(selectionEndIndex()) : std::min(n, m_caret + 1), e.shiftKey);
        return;
    case Keyboard::HOME:
        moveCaret(
            layout().lines().empty() ? 0 : layout().lines()[size_t(layout().lineOfChar(m_caret))].firstChar,
            e.shiftKey);
        return;
    case Keyboard::END: {
        const auto& lines = layout().lines();
        const int line = layout().lineOfChar(m_caret);
        size_t end = size_t(line) + 1 < lines.size() ? lines[size_t(line) + 1].firstChar : n;
        // Steps back over the line break so the caret stays on its line: if the second line of
        // "ab\ncd" starts at 3, End on the first goes to 2.
        if (end > 0 && end < n && m_chars.text[end - 1] == U'\n')
            --end;
        moveCaret(end, e.shiftKey);
        return;
    }
    case Keyboard::UP:
    case Keyboard::DOWN: {
        const Rectangle caret = layout().caretRect(m_caret);
        // Looks up the character one pixel above or below the caret's box, at the same x. These
        // are layout coordinates, so neither gutter nor scroll is added.
        const double y = e.keyCode() == Keyboard::UP ? caret.y - 1 : caret.y + caret.height + 1;
        if (y < 0)
            moveCaret(0, e.shiftKey);
        else
            moveCaret(layout().charIndexAt(caret.x, y), e.shiftKey);
        return;
    }
    default:
        break;
    }
    if (!editable)
        return;
    switch (e.keyCode()) {
    case Keyboard::BACKSPACE:
        // Without a selection the anchor moves over one character, and both cases then share the
        // same erase. At the start of the text nothing is selected, so no CHANGE is sent.
        if (!hasSelection && m_caret > 0)
            m_anchor = m_caret - 1;
        if (m_caret != m_anchor) {
            eraseSelection();
            sendChange();
        }
        return;
    case Keyboard::DELETE:
        if (!hasSelection && m_caret < n)
            m_anchor = m_caret + 1;
        if (m_caret != m_anchor) {
            eraseSelection();
            sendChange();
        }
        return;
    case Keyboard::ENTER:
        if (m_multiline)
            insertTyped(U"\n");
        return;
    default:
        return;
    }
}

void TextField::pressDefault(Point local, bool shift)
{
    if (m_type != TextFieldType::Input && !m_selectable)
        return;
    // Removes the gutter and adds the scroll to get layout coordinates: with 40 scrolled off the
    // top, a press 5 below the gutter is at 45.
    moveCaret(layout().charIndexAt(local.x - kGutter + m_scrollH, local.y - kGutter + scrollOffset()), shift);
}

void TextField::pressMoveDefault(Point local)
{
    if (m_type != TextFieldType::Input && !m_selectable)
        return;
    // Extending keeps the anchor where the press put it, so the drag selects from there.
    moveCaret(layout().charIndexAt(local.x - kGutter + m_scrollH, local.y - kGutter + scrollOffset()), true);
}

void TextField::clickDefault(Point local)
{
    const int index = getCharIndexAtPoint(local.x, local.y);
    if (index < 0)
        return;
    const std::string& url = m_chars.formats[m_chars.formatOf[size_t(index)]].url;
    if (url.empty())
        return;
    // "event:" links are the game's own; others are handed over whole.
    constexpr std::string_view kEventPrefix = "event:";
    // Only a prefix at the very start counts: "event:buy" sends "buy". The event owns a copy of
    // the text, so a listener may replace the field's text during the dispatch.
    TextEvent link(TextEvent::LINK, url.rfind(kEventPrefix, 0) == 0 ? url.substr(kEventPrefix.size()) : url);
    dispatchEvent(link);
}

void TextField::focusChanged(bool focused)
{
    m_focused = focused;
    // Unfinished composed text is dropped, not inserted, when focus goes. It was part of the
    // layout, hence the call to changed().
    if (!focused && !m_composition.empty()) {
        m_composition.clear();
        changed();
    }
    invalidate();
}

std::string escapeHtml(std::string_view text)
{
    std::string out;
    // Going byte by byte is enough for UTF-8, as the bytes of longer characters are all 0x80 or
    // above and cannot match these three. Quotes are left as they are, so the result suits text
    // between tags, not attribute values.
    for (char c : text) {
        if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '&')
            out += "&amp;";
        else
            out += c;
    }
    return out;
}

} // namespace platform::display
