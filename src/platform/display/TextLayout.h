// The laid-out lines of a text field, made with pango: one pango layout per
// paragraph (so each paragraph keeps its own alignment, indent and
// margins), wrapped by pango's line breaking (Chinese breaks between
// characters, Latin at spaces). Coordinates are the field's text area: the
// 2-pixel gutter already taken off, before scrolling.
//
// The input method's text being composed is laid out within the text, but
// the queries take and give positions in the field's own text: the caret at
// the composition shows at the composition's cursor, a selection never
// covers the composition, and a point on it gives the composition's place.
// lines() and paragraphs() count the laid-out characters, composition
// included.
//
// A text built again with only some characters put in place of others (a
// count-down's tick, a score, a caption turning from one word to another)
// keeps its lines when the new characters take exactly the room the old
// ones took and the text is cut into the same runs: only the runs holding
// them are shaped again, which costs a fraction of laying the text out
// anew. Digits may change anywhere; other characters only for ones of the
// same script and kind, on a paragraph of one line.
#pragma once

#include "platform/display/Rectangle.h"
#include "platform/display/TextFormat.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

typedef struct _PangoLayout PangoLayout;

namespace platform::display {

class TextLayout {
public:
    struct Input {
        std::u32string text;
        std::vector<uint32_t> formatOf;
        std::vector<ResolvedTextFormat> formats;
        ResolvedTextFormat emptyFormat; // for an empty field's one line
        double areaWidth = 0; // the text area's width, for alignment and wrapping
        bool wordWrap = false;
        // The composition's place in `text`, its length and its cursor
        // (from 0 to the length); no composition when the length is 0.
        size_t compositionAt = 0;
        size_t compositionLength = 0;
        size_t compositionCursor = 0;
    };
    struct Paragraph {
        PangoLayout* layout = nullptr;
        double x = 0;
        double y = 0;
        size_t firstChar = 0;
        size_t charCount = 0;
        std::vector<int> byteOfChar; // charCount + 1 entries
    };
    struct Line {
        double top = 0;
        double height = 0;
        double width = 0;
        size_t paragraph = 0;
        size_t firstChar = 0;
        double baseline = 0;
        // Where its glyphs' ink lies (it may reach past the line).
        double inkTop = 0;
        double inkBottom = 0;
        // Where it starts within its paragraph's layout (its alignment).
        double left = 0;
    };

    // Every built layout counts against one budget shared by all (an
    // estimate of the memory pango keeps for it). Past the budget the least
    // recently used layouts are dropped; the owner builds a dropped one again
    // when it is next needed. The one just built is never dropped.
    static constexpr size_t kDefaultSharedBudget = size_t(8) << 20;
    static void setSharedBudget(size_t bytes);
    static size_t sharedBudget();
    static size_t sharedUse();

    TextLayout() = default;
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    void build(const Input& input);
    // Puts TEXT, as long as the text laid out and in its formats (a
    // count-down's next figure), in place of the laid-out characters when
    // the lines stay as they are (see above); false, nothing changed, when
    // the text needs a full build.
    bool replaceCharacters(std::u32string_view text);
    // How many builds since the last full one kept the lines and swapped
    // characters in place only (for tests and benchmarks).
    size_t inPlaceUpdates() const { return m_inPlaceUpdates; }
    // After an in-place rebuild, the top and bottom (layout coordinates) of
    // the ink of the lines that hold the new characters, old ink and new;
    // nothing after a full build.
    const std::optional<std::pair<double, double>>& changedLines() const { return m_changedLines; }
    // The glyphs laid out now, by a number no other layout's glyphs had
    // (0 before the first build): each build and each swap of characters in
    // place gives a new one.
    uint64_t glyphsSerial() const { return m_glyphsSerial; }
    // The number of the glyphs' places: a build gives a new one; a swap
    // keeps it, as it puts every glyph where one stood.
    uint64_t placesSerial() const { return m_placesSerial; }
    // After a swap, the number of the glyphs it replaced (0 after a build)
    // and, in order, the laid-out characters whose character or glyph it
    // changed (of a cluster, its first character).
    uint64_t swappedFrom() const { return m_swappedFrom; }
    const std::vector<size_t>& swappedChars() const { return m_swappedChars; }
    // False before the first build and once dropped for the budget.
    bool isBuilt() const { return m_built; }
    // Marks it as just used, so it is dropped last.
    void touch() const;
    double textWidth() const { return m_textWidth; }
    double textHeight() const { return m_textHeight; }
    int numLines() const { return int(m_lines.size()); }
    const std::vector<Line>& lines() const { return m_lines; }
    const std::vector<Paragraph>& paragraphs() const { return m_paragraphs; }
    // The character position nearest to a point (for the caret and links).
    size_t charIndexAt(double x, double y) const;
    // The character under a point, or npos when the point is off the text.
    size_t charAt(double x, double y) const;
    Rectangle caretRect(size_t index) const;
    std::vector<Rectangle> selectionRects(size_t begin, size_t end) const;
    int lineOfChar(size_t index) const;

    // How pango cut a paragraph's text into runs: each run's bytes, font,
    // script, language and direction (for the in-place rebuild).
    struct RunCut {
        int offset = 0, length = 0, chars = 0;
        const void* font = nullptr;
        int level = 0, gravity = 0, flags = 0, script = 0;
        const void* language = nullptr;
        bool operator==(const RunCut&) const = default;
    };

private:
    friend struct LayoutBudget;

    void clear();
    // The in-place rebuild; false (nothing changed) when it does not apply.
    bool updateInPlace(const Input& input);
    // Its part once the formats are known to be those laid out.
    bool swapCharacters(std::u32string_view text);
    const Paragraph* paragraphOf(size_t index) const;
    // Field text -> laid-out text: a caret at the composition goes to its
    // cursor, a selection's start past it.
    size_t caretToLayout(size_t index) const;
    size_t startToLayout(size_t index) const;
    size_t endToLayout(size_t index) const;
    size_t fromLayout(size_t index) const;

    bool m_built = false;
    size_t m_cost = 0;
    // In the budget's list, most recently used first; mutable so that
    // reading a layout can mark it used.
    mutable const TextLayout* m_newer = nullptr;
    mutable const TextLayout* m_older = nullptr;
    mutable bool m_listed = false;
    std::vector<Paragraph> m_paragraphs;
    std::vector<Line> m_lines;
    double m_textWidth = 0;
    double m_textHeight = 0;
    size_t m_compositionAt = 0;
    size_t m_compositionLength = 0;
    size_t m_compositionCursor = 0;
    // What the layout was built from, for the in-place rebuild.
    Input m_input;
    // No format moves glyphs after shaping (letter spacing, justification).
    bool m_swappable = false;
    // Per paragraph, once an in-place rebuild needed it: how its text on
    // show is cut into runs, and the last few texts it took in place that
    // are cut so (a switch between two captions itemizes neither again).
    struct KnownCut {
        std::vector<RunCut> cut;
        std::vector<std::string> texts;
    };
    std::vector<KnownCut> m_runCuts;
    size_t m_inPlaceUpdates = 0;
    std::optional<std::pair<double, double>> m_changedLines;
    uint64_t m_glyphsSerial = 0;
    uint64_t m_placesSerial = 0;
    uint64_t m_swappedFrom = 0;
    std::vector<size_t> m_swappedChars;
};

} // namespace platform::display
