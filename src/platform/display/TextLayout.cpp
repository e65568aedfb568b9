#include "platform/display/TextLayout.h"

#include "platform/display/Fonts.h"
#include "platform/display/HtmlText.h"
#include "platform/display/detail/ShapeFromParts.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <pango/pangocairo.h>

namespace platform::display {

namespace {

constexpr double kScale = PANGO_SCALE;

PangoFontDescription* describe(const ResolvedTextFormat& f)
{
    PangoFontDescription* d = pango_font_description_new();
    const std::string family = fonts::resolve(f.font);
    pango_font_description_set_family(d, family.c_str());
    pango_font_description_set_absolute_size(d, f.size * kScale);
    pango_font_description_set_weight(d, f.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(d, f.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return d;
}

void addRunAttributes(PangoAttrList* list, const ResolvedTextFormat& f, guint start, guint end)
{
    auto add = [&](PangoAttribute* a) {
        a->start_index = start;
        a->end_index = end;
        pango_attr_list_insert(list, a);
    };
    PangoFontDescription* d = describe(f);
    add(pango_attr_font_desc_new(d));
    pango_font_description_free(d);
    add(pango_attr_foreground_new(guint16(((f.color >> 16) & 0xFF) * 257),
        guint16(((f.color >> 8) & 0xFF) * 257), guint16((f.color & 0xFF) * 257)));
    if (f.underline)
        add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (f.letterSpacing != 0)
        add(pango_attr_letter_spacing_new(int(f.letterSpacing * kScale)));
}

PangoAlignment toPango(TextAlign a)
{
    switch (a) {
    case TextAlign::Center:
        return PANGO_ALIGN_CENTER;
    case TextAlign::Right:
        return PANGO_ALIGN_RIGHT;
    default:
        return PANGO_ALIGN_LEFT;
    }
}

// What pango keeps for a layout, measured on the bundled fonts: about this
// much per paragraph and per character (glyphs, lines, attributes).
constexpr size_t kCostPerParagraph = 1280;
constexpr size_t kCostPerChar = 56;

// One context for every layout: a layout holds its own reference, so one
// made before a font change lives on until that layout is rebuilt.
PangoContext* sharedContext()
{
    static PangoContext* context = nullptr;
    static unsigned generation = 0;
    if (context && generation == fonts::generation())
        return context;
    if (context)
        g_object_unref(context);
    context = pango_font_map_create_context(fonts::fontMap());
    // Unhinted metrics keep the layout the same at every scale; glyphs are
    // still drawn at the device resolution.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, FALSE);
    generation = fonts::generation();
    return context;
}

bool isDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

// Whether a character that is not a digit may take the place of another in
// a laid-out line without changing how the text is cut into runs or lines:
// both ordinary characters of one script (no mark, space, control or
// format character, nothing of the common script such as punctuation,
// symbols and emoji), of the same class for breaking and for words, and
// as long in UTF-8. The runs are then compared by itemizing both texts.
bool mayTakeThePlace(char32_t was, char32_t now)
{
    const auto ordinary = [](char32_t c) {
        switch (g_unichar_type(gunichar(c))) {
        case G_UNICODE_CONTROL:
        case G_UNICODE_FORMAT:
        case G_UNICODE_UNASSIGNED:
        case G_UNICODE_PRIVATE_USE:
        case G_UNICODE_SURROGATE:
        case G_UNICODE_SPACING_MARK:
        case G_UNICODE_ENCLOSING_MARK:
        case G_UNICODE_NON_SPACING_MARK:
        case G_UNICODE_LINE_SEPARATOR:
        case G_UNICODE_PARAGRAPH_SEPARATOR:
        case G_UNICODE_SPACE_SEPARATOR:
            return false;
        default:
            break;
        }
        const GUnicodeScript script = g_unichar_get_script(gunichar(c));
        return script != G_UNICODE_SCRIPT_COMMON && script != G_UNICODE_SCRIPT_INHERITED
            && script != G_UNICODE_SCRIPT_UNKNOWN;
    };
    char a[8], b[8];
    return ordinary(was) && ordinary(now)
        && g_unichar_get_script(gunichar(was)) == g_unichar_get_script(gunichar(now))
        && g_unichar_type(gunichar(was)) == g_unichar_type(gunichar(now))
        && g_unichar_break_type(gunichar(was)) == g_unichar_break_type(gunichar(now))
        && g_unichar_to_utf8(gunichar(was), a) == g_unichar_to_utf8(gunichar(now), b);
}

// A mark, joiner or selector after a character joins it into a cluster.
bool joinsThePrevious(char32_t c)
{
    switch (g_unichar_type(gunichar(c))) {
    case G_UNICODE_FORMAT:
    case G_UNICODE_SPACING_MARK:
    case G_UNICODE_ENCLOSING_MARK:
    case G_UNICODE_NON_SPACING_MARK:
        return true;
    default:
        return false;
    }
}

std::vector<TextLayout::RunCut> cutIntoRuns(
    PangoContext* context, PangoAttrList* attrs, const std::string& text)
{
    GList* items = pango_itemize_with_base_dir(
        context, pango_context_get_base_dir(context), text.c_str(), 0, int(text.size()), attrs, nullptr);
    std::vector<TextLayout::RunCut> cuts;
    for (GList* i = items; i; i = i->next) {
        const auto* item = static_cast<const PangoItem*>(i->data);
        const PangoAnalysis& a = item->analysis;
        cuts.push_back({item->offset, item->length, item->num_chars, a.font, a.level, a.gravity, a.flags,
            a.script, a.language});
    }
    g_list_free_full(items, reinterpret_cast<GDestroyNotify>(pango_item_free));
    return cuts;
}

// A line that wraps after a space shows that space as an empty glyph of no
// width, the run's last (first, right to left); shaping the run again gives
// the space back, so that glyph stays as the line made it.
bool isWrappedFinalSpace(const PangoGlyphString& glyphs, int i, const PangoItem& item)
{
    const int last = item.analysis.level % 2 ? 0 : glyphs.num_glyphs - 1;
    return i == last && glyphs.glyphs[i].glyph == PANGO_GLYPH_EMPTY && glyphs.glyphs[i].geometry.width == 0;
}

// Whether FRESH puts its glyphs exactly where WAS has them, cluster for
// cluster: then the line breaks and every width stay as they are.
bool takesTheSameRoom(const PangoGlyphString& was, const PangoGlyphString& fresh, const PangoItem& item)
{
    if (was.num_glyphs != fresh.num_glyphs)
        return false;
    for (int i = 0; i < was.num_glyphs; ++i) {
        const PangoGlyphInfo& a = was.glyphs[i];
        const PangoGlyphInfo& b = fresh.glyphs[i];
        if (a.attr.is_cluster_start != b.attr.is_cluster_start
            || was.log_clusters[i] != fresh.log_clusters[i])
            return false;
        if (isWrappedFinalSpace(was, i, item))
            continue;
        if (a.geometry.width != b.geometry.width || a.geometry.x_offset != b.geometry.x_offset
            || a.geometry.y_offset != b.geometry.y_offset)
            return false;
    }
    return true;
}

// The numbers given to the glyphs of layouts (see glyphsSerial()), the last
// one given; only the main thread lays out text.
uint64_t g_lastSerial = 0;

struct Swap {
    PangoGlyphString* into; // in the layout
    PangoGlyphString* fresh; // shaped anew
    const PangoItem* item;
    size_t line; // in lines()
};

// What a swap of characters works with, kept from one to the next so that
// a tick allocates nothing (only the main thread lays out text).
struct SwapScratch {
    std::vector<size_t> changed; // the characters that change
    std::vector<std::pair<int, int>> inks; // per swap, the new glyphs' ink rows (y, height)
    std::vector<int> bytes; // of one paragraph's changed characters
    std::vector<Swap> swaps;
    std::vector<PangoGlyphString*> fresh; // as many as swaps, or more
    std::vector<std::string> texts; // each touched paragraph's new text
    std::vector<const TextLayout::Paragraph*> textOf;
    std::vector<std::pair<size_t, std::string>> newCuts;

    static SwapScratch& get()
    {
        // Never destroyed: layouts held by other statics go after it.
        static SwapScratch* scratch = new SwapScratch;
        return *scratch;
    }
    // A glyph string for the next swap.
    PangoGlyphString* nextFresh()
    {
        if (fresh.size() <= swaps.size())
            fresh.push_back(pango_glyph_string_new());
        return fresh[swaps.size()];
    }
};

} // namespace

// The built layouts, most recently used first. Only the main thread lays out
// text.
struct LayoutBudget {
    const TextLayout* newest = nullptr;
    const TextLayout* oldest = nullptr;
    size_t used = 0;
    size_t limit = TextLayout::kDefaultSharedBudget;

    static LayoutBudget& get()
    {
        // Never destroyed: text fields held by other statics go after it.
        static LayoutBudget* budget = new LayoutBudget;
        return *budget;
    }

    void unlink(const TextLayout& layout)
    {
        if (!layout.m_listed)
            return;
        (layout.m_newer ? layout.m_newer->m_older : newest) = layout.m_older;
        (layout.m_older ? layout.m_older->m_newer : oldest) = layout.m_newer;
        layout.m_newer = layout.m_older = nullptr;
        layout.m_listed = false;
    }

    void pushNewest(const TextLayout& layout)
    {
        layout.m_older = newest;
        layout.m_newer = nullptr;
        (newest ? newest->m_newer : oldest) = &layout;
        newest = &layout;
        layout.m_listed = true;
    }

    // Drops the least recently used until within the budget, sparing `keep`.
    void trim(const TextLayout* keep)
    {
        while (used > limit && oldest && oldest != keep)
            const_cast<TextLayout*>(oldest)->clear();
    }
};

void TextLayout::setSharedBudget(size_t bytes)
{
    LayoutBudget& budget = LayoutBudget::get();
    budget.limit = bytes;
    budget.trim(nullptr);
}

size_t TextLayout::sharedBudget()
{
    return LayoutBudget::get().limit;
}

size_t TextLayout::sharedUse()
{
    return LayoutBudget::get().used;
}

void TextLayout::touch() const
{
    if (!m_listed || LayoutBudget::get().newest == this)
        return;
    LayoutBudget& budget = LayoutBudget::get();
    budget.unlink(*this);
    budget.pushNewest(*this);
}

TextLayout::~TextLayout()
{
    clear();
}

void TextLayout::clear()
{
    LayoutBudget& budget = LayoutBudget::get();
    budget.unlink(*this);
    budget.used -= m_cost;
    m_cost = 0;
    m_built = false;
    m_glyphsSerial = m_placesSerial = m_swappedFrom = 0;
    for (Paragraph& p : m_paragraphs)
        g_object_unref(p.layout);
    m_paragraphs.clear();
    m_runCuts.clear();
    m_lines.clear();
    m_textWidth = 0;
    m_textHeight = 0;
    m_compositionAt = m_compositionLength = m_compositionCursor = 0;
}

size_t TextLayout::caretToLayout(size_t index) const
{
    if (m_compositionLength == 0 || index < m_compositionAt)
        return index;
    return index == m_compositionAt ? index + m_compositionCursor : index + m_compositionLength;
}

size_t TextLayout::startToLayout(size_t index) const
{
    return m_compositionLength == 0 || index < m_compositionAt ? index : index + m_compositionLength;
}

size_t TextLayout::endToLayout(size_t index) const
{
    return m_compositionLength == 0 || index <= m_compositionAt ? index : index + m_compositionLength;
}

size_t TextLayout::fromLayout(size_t index) const
{
    if (m_compositionLength == 0 || index <= m_compositionAt)
        return index;
    return index < m_compositionAt + m_compositionLength ? m_compositionAt : index - m_compositionLength;
}

bool TextLayout::updateInPlace(const Input& in)
{
    const Input& was = m_input;
    if (!m_built || in.compositionLength != 0 || m_compositionLength != 0 || in.wordWrap != was.wordWrap
        || in.areaWidth != was.areaWidth || in.text.size() != was.text.size() || in.formatOf != was.formatOf
        || in.formats != was.formats || !(in.emptyFormat == was.emptyFormat))
        return false;
    return swapCharacters(in.text);
}

bool TextLayout::replaceCharacters(std::u32string_view text)
{
    m_changedLines.reset();
    if (!m_built || m_compositionLength != 0 || text.size() != m_input.text.size() || !swapCharacters(text))
        return false;
    ++m_inPlaceUpdates;
    touch();
    return true;
}

bool TextLayout::swapCharacters(std::u32string_view text)
{
    // Letter spacing and justification move glyphs after shaping.
    if (!m_swappable)
        return false;
    const std::u32string& was = m_input.text;
    SwapScratch& scratch = SwapScratch::get();
    std::vector<size_t>& changed = scratch.changed;
    changed.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == was[i])
            continue;
        if (!isDigit(text[i]) || !isDigit(was[i])) {
            if (!mayTakeThePlace(was[i], text[i])
                || (i + 1 < text.size() && (joinsThePrevious(text[i + 1]) || joinsThePrevious(was[i + 1]))))
                return false;
        }
        changed.push_back(i);
    }
    PangoContext* context = sharedContext();
    scratch.swaps.clear();
    scratch.textOf.clear();
    scratch.newCuts.clear();
    size_t textCount = 0;
    for (const Paragraph& p : m_paragraphs) {
        // A layout made before a change of fonts is not kept.
        if (pango_layout_get_context(p.layout) != context)
            return false;
        const auto first = std::lower_bound(changed.begin(), changed.end(), p.firstChar);
        const auto last = std::lower_bound(first, changed.end(), p.firstChar + p.charCount);
        if (first == last)
            continue;
        // Each new character is as long as the old one, so the new text has
        // the old one's byte offsets.
        const char* before = pango_layout_get_text(p.layout);
        if (scratch.texts.size() <= textCount)
            scratch.texts.emplace_back();
        std::string& utf8 = scratch.texts[textCount];
        utf8.assign(before);
        std::vector<int>& bytes = scratch.bytes;
        bytes.clear();
        for (auto c = first; c != last; ++c) {
            bytes.push_back(p.byteOfChar[*c - p.firstChar]);
            char encoded[8];
            const int length = g_unichar_to_utf8(gunichar(text[*c]), encoded);
            utf8.replace(size_t(bytes.back()), size_t(length), encoded, size_t(length));
        }
        // Characters other than digits stay on a paragraph of one line, cut
        // into the same runs as before (the cut of the text on show is kept
        // from the last such change).
        const bool onlyDigits
            = std::all_of(first, last, [&](size_t c) { return isDigit(text[c]) && isDigit(was[c]); });
        if (!onlyDigits) {
            const size_t index = size_t(&p - m_paragraphs.data());
            const auto lines = std::count_if(
                m_lines.begin(), m_lines.end(), [&](const Line& line) { return line.paragraph == index; });
            if (lines != 1)
                return false;
            m_runCuts.resize(m_paragraphs.size());
            KnownCut& known = m_runCuts[index];
            PangoAttrList* attributes = pango_layout_get_attributes(p.layout);
            if (known.texts.empty()) {
                known.cut = cutIntoRuns(context, attributes, before);
                known.texts = {before};
            }
            if (std::find(known.texts.begin(), known.texts.end(), utf8) == known.texts.end()) {
                if (cutIntoRuns(context, attributes, utf8) != known.cut)
                    return false;
                scratch.newCuts.push_back({index, utf8});
            }
        }
        // The break attributes only the shaper reads, asked for once it does.
        int attrCount = -1;
        const PangoLogAttr* attrs = nullptr;
        const PangoShapeFlags flags = pango_context_get_round_glyph_positions(context)
            ? PANGO_SHAPE_ROUND_POSITIONS
            : PANGO_SHAPE_NONE;
        for (GSList* l = pango_layout_get_lines_readonly(p.layout); l; l = l->next) {
            for (GSList* r = static_cast<PangoLayoutLine*>(l->data)->runs; r; r = r->next) {
                auto* run = static_cast<PangoGlyphItem*>(r->data);
                const PangoItem* item = run->item;
                const bool holdsOne = std::any_of(bytes.begin(), bytes.end(),
                    [&](int b) { return b >= item->offset && b < item->offset + item->length; });
                if (!holdsOne)
                    continue;
                // The run's first character, for its share of the break attributes.
                const auto at = std::lower_bound(p.byteOfChar.begin(), p.byteOfChar.end(), item->offset);
                const auto charAt = size_t(at - p.byteOfChar.begin());
                if (charAt >= p.charCount + 1)
                    return false;
                PangoGlyphString* fresh = scratch.nextFresh();
                scratch.swaps.push_back({run->glyphs, fresh, item, size_t(lineOfChar(p.firstChar + charAt))});
                // The layout shapes each run just so (pango's own line
                // building), when its characters' parts do not tell.
                if (!detail::shapeFromParts(*item, utf8.c_str(), flags, *fresh)) {
                    if (attrCount < 0)
                        attrs = pango_layout_get_log_attrs_readonly(p.layout, &attrCount);
                    if (charAt >= size_t(attrCount))
                        return false;
                    pango_shape_item(const_cast<PangoItem*>(item), utf8.c_str(), int(utf8.size()),
                        const_cast<PangoLogAttr*>(attrs + charAt), fresh, flags);
                }
                if (!takesTheSameRoom(*run->glyphs, *fresh, *item))
                    return false;
            }
        }
        scratch.textOf.push_back(&p);
        ++textCount;
    }
    // The lines' ink already takes in every glyph they showed: it grows by
    // the new glyphs' ink, the swap's own (y, height) in pango units.
    scratch.inks.assign(scratch.swaps.size(), {0, 0});
    // The characters whose glyphs change: the new ones, and any other that
    // its run shaped anew gives another glyph.
    m_swappedChars.assign(changed.begin(), changed.end());
    for (size_t k = 0; k < scratch.swaps.size(); ++k) {
        const Swap& swap = scratch.swaps[k];
        const Paragraph& p = m_paragraphs[m_lines[swap.line].paragraph];
        auto& [inkY, inkHeight] = scratch.inks[k];
        for (int i = 0; i < swap.into->num_glyphs; ++i) {
            if (isWrappedFinalSpace(*swap.into, i, *swap.item))
                continue;
            PangoGlyphInfo& into = swap.into->glyphs[i];
            const PangoGlyphInfo& fresh = swap.fresh->glyphs[i];
            if (into.glyph != fresh.glyph) {
                const int byte = swap.item->offset + swap.fresh->log_clusters[i];
                m_swappedChars.push_back(p.firstChar
                    + size_t(std::lower_bound(p.byteOfChar.begin(), p.byteOfChar.end(), byte)
                        - p.byteOfChar.begin()));
                PangoRectangle ink;
                pango_font_get_glyph_extents(swap.item->analysis.font, fresh.glyph, &ink, nullptr);
                if (ink.width != 0 && ink.height != 0) {
                    const int top = ink.y + fresh.geometry.y_offset;
                    const int bottom = top + ink.height;
                    if (inkHeight == 0) {
                        inkY = top;
                        inkHeight = ink.height;
                    } else {
                        const int was = inkY;
                        inkY = std::min(inkY, top);
                        inkHeight = std::max(was + inkHeight, bottom) - inkY;
                    }
                }
            }
            into = fresh;
        }
    }
    // The layout's own copy of its text reads the new characters too. Only the
    // lines' cached ink extents (unused here) keep the old glyphs' ink.
    for (size_t i = 0; i < scratch.textOf.size(); ++i)
        std::memcpy(const_cast<char*>(pango_layout_get_text(scratch.textOf[i]->layout)),
            scratch.texts[i].data(), scratch.texts[i].size());
    m_input.text.assign(text);
    std::sort(m_swappedChars.begin(), m_swappedChars.end());
    m_swappedChars.erase(std::unique(m_swappedChars.begin(), m_swappedChars.end()), m_swappedChars.end());
    m_swappedFrom = m_glyphsSerial;
    m_glyphsSerial = ++g_lastSerial;
    constexpr size_t kKnownTexts = 4;
    for (auto& [index, cutText] : scratch.newCuts) {
        auto& texts = m_runCuts[index].texts;
        texts.insert(texts.begin(), std::move(cutText));
        if (texts.size() > kKnownTexts)
            texts.pop_back();
    }
    // The lines' ink takes in the new characters' ink, and where either ink
    // lies is what changed.
    for (size_t k = 0; k < scratch.swaps.size(); ++k) {
        Line& line = m_lines[scratch.swaps[k].line];
        const auto [inkY, inkHeight] = scratch.inks[k];
        if (inkHeight > 0) {
            line.inkTop = std::min(line.inkTop, line.baseline + inkY / kScale);
            line.inkBottom = std::max(line.inkBottom, line.baseline + (inkY + inkHeight) / kScale);
        }
        m_changedLines = m_changedLines ? std::pair {std::min(m_changedLines->first, line.inkTop),
                             std::max(m_changedLines->second, line.inkBottom)}
                                        : std::pair {line.inkTop, line.inkBottom};
    }
    return true;
}

void TextLayout::build(const Input& in)
{
    m_changedLines.reset();
    if (updateInPlace(in)) {
        ++m_inPlaceUpdates;
        touch();
        return;
    }
    clear();
    m_inPlaceUpdates = 0;
    PangoContext* context = sharedContext();
    double y = 0;
    size_t start = 0;
    const size_t n = in.text.size();
    while (start <= n) {
        size_t end = start;
        while (end < n && in.text[end] != U'\n')
            ++end;
        Paragraph p;
        p.firstChar = start;
        p.charCount = end - start;
        // The paragraph's format: its first character's, or the line break's.
        const ResolvedTextFormat& pf = start < n
            ? in.formats[in.formatOf[start]]
            : (start > 0 ? in.formats[in.formatOf[start - 1]] : in.emptyFormat);
        std::string utf8;
        p.byteOfChar.reserve(p.charCount + 1);
        PangoAttrList* attrs = pango_attr_list_new();
        size_t runStart = start;
        for (size_t i = start; i <= end; ++i) {
            if (i < end)
                p.byteOfChar.push_back(int(utf8.size()));
            const bool runEnds = i == end || in.formatOf[i] != in.formatOf[runStart];
            if (runEnds && i > runStart) {
                const guint b0 = guint(p.byteOfChar[runStart - start]);
                addRunAttributes(attrs, in.formats[in.formatOf[runStart]], b0, guint(utf8.size()));
                runStart = i;
            }
            if (i < end) {
                // Tabs and other controls would draw as boxes.
                const char32_t c = in.text[i] < 0x20 ? U' ' : in.text[i];
                utf8 += u32ToUtf8(std::u32string_view(&c, 1));
            }
        }
        p.byteOfChar.push_back(int(utf8.size()));
        p.layout = pango_layout_new(context);
        PangoFontDescription* d = describe(pf);
        pango_layout_set_font_description(p.layout, d);
        pango_font_description_free(d);
        pango_layout_set_text(p.layout, utf8.c_str(), int(utf8.size()));
        pango_layout_set_attributes(p.layout, attrs);
        pango_attr_list_unref(attrs);
        pango_layout_set_spacing(p.layout, int(pf.leading * kScale));
        pango_layout_set_indent(p.layout, int(pf.indent * kScale));
        const double avail = std::max(1.0, in.areaWidth - pf.leftMargin - pf.rightMargin);
        if (in.wordWrap) {
            pango_layout_set_width(p.layout, int(avail * kScale));
            pango_layout_set_wrap(p.layout, PANGO_WRAP_WORD_CHAR);
            pango_layout_set_alignment(p.layout, toPango(pf.align));
            pango_layout_set_justify(p.layout, pf.align == TextAlign::Justify);
        }
        PangoRectangle logical;
        pango_layout_get_extents(p.layout, nullptr, &logical);
        const double width = logical.width / kScale;
        p.x = pf.leftMargin;
        if (!in.wordWrap && width < avail) {
            if (pf.align == TextAlign::Center)
                p.x += (avail - width) / 2;
            else if (pf.align == TextAlign::Right)
                p.x += avail - width;
        }
        p.y = y;
        PangoLayoutIter* it = pango_layout_get_iter(p.layout);
        do {
            PangoRectangle ink, line;
            pango_layout_iter_get_line_extents(it, &ink, &line);
            PangoLayoutLine* pl = pango_layout_iter_get_line_readonly(it);
            const int byte = pl ? pl->start_index : 0;
            size_t charIndex = 0;
            while (charIndex < p.charCount && p.byteOfChar[charIndex] < byte)
                ++charIndex;
            Line l {y + line.y / kScale, line.height / kScale, line.width / kScale, m_paragraphs.size(),
                start + charIndex};
            l.baseline = y + pango_layout_iter_get_baseline(it) / kScale;
            l.inkTop = y + ink.y / kScale;
            l.inkBottom = y + (ink.y + ink.height) / kScale;
            l.left = line.x / kScale;
            m_lines.push_back(l);
            m_textWidth = std::max(m_textWidth,
                line.width / kScale + pf.leftMargin + pf.rightMargin
                    + (l.firstChar == start ? std::max(pf.indent, 0.0) : 0.0));
        } while (pango_layout_iter_next_line(it));
        pango_layout_iter_free(it);
        y += logical.height / kScale + pf.leading;
        m_paragraphs.push_back(std::move(p));
        if (end >= n)
            break;
        start = end + 1;
    }
    // Flash counts the leading after the last line too; pango does not.
    m_textHeight = m_lines.empty() ? 0 : m_lines.back().top + m_lines.back().height;
    if (in.compositionLength > 0 && in.compositionAt + in.compositionLength <= n) {
        m_compositionAt = in.compositionAt;
        m_compositionLength = in.compositionLength;
        m_compositionCursor = std::min(in.compositionCursor, in.compositionLength);
    }
    m_built = true;
    m_glyphsSerial = m_placesSerial = ++g_lastSerial;
    m_swappedFrom = 0;
    m_swappedChars.clear();
    m_input = in;
    m_swappable = std::none_of(in.formats.begin(), in.formats.end(),
        [](const ResolvedTextFormat& f) { return f.letterSpacing != 0 || f.align == TextAlign::Justify; });
    m_cost = m_paragraphs.size() * kCostPerParagraph + n * kCostPerChar;
    LayoutBudget& budget = LayoutBudget::get();
    budget.used += m_cost;
    budget.pushNewest(*this);
    budget.trim(this);
}

const TextLayout::Paragraph* TextLayout::paragraphOf(size_t index) const
{
    for (const Paragraph& p : m_paragraphs)
        if (index <= p.firstChar + p.charCount)
            return &p;
    return m_paragraphs.empty() ? nullptr : &m_paragraphs.back();
}

int TextLayout::lineOfChar(size_t index) const
{
    index = caretToLayout(index);
    int found = 0;
    for (size_t i = 0; i < m_lines.size(); ++i)
        if (m_lines[i].firstChar <= index)
            found = int(i);
    return found;
}

size_t TextLayout::charIndexAt(double x, double y) const
{
    if (m_lines.empty())
        return 0;
    size_t lineIndex = m_lines.size() - 1;
    for (size_t i = 0; i < m_lines.size(); ++i)
        if (y < m_lines[i].top + m_lines[i].height) {
            lineIndex = i;
            break;
        }
    const Line& line = m_lines[lineIndex];
    const Paragraph& p = m_paragraphs[line.paragraph];
    const double ly = std::clamp(y, line.top, line.top + line.height - 0.01) - p.y;
    int byte = 0, trailing = 0;
    pango_layout_xy_to_index(p.layout, int((x - p.x) * kScale), int(ly * kScale), &byte, &trailing);
    size_t c = 0;
    while (c < p.charCount && p.byteOfChar[c + 1] <= byte)
        ++c;
    return fromLayout(std::min(p.firstChar + c + size_t(trailing > 0 ? 1 : 0), p.firstChar + p.charCount));
}

size_t TextLayout::charAt(double x, double y) const
{
    for (const Paragraph& p : m_paragraphs) {
        int byte = 0, trailing = 0;
        if (pango_layout_xy_to_index(
                p.layout, int((x - p.x) * kScale), int((y - p.y) * kScale), &byte, &trailing)) {
            size_t c = 0;
            while (c < p.charCount && p.byteOfChar[c + 1] <= byte)
                ++c;
            const size_t at = p.firstChar + c;
            if (c >= p.charCount)
                continue;
            if (at >= m_compositionAt && at < m_compositionAt + m_compositionLength)
                return std::u32string::npos; // on text not yet typed
            return fromLayout(at);
        }
    }
    return std::u32string::npos;
}

Rectangle TextLayout::caretRect(size_t index) const
{
    index = caretToLayout(index);
    const Paragraph* p = paragraphOf(index);
    if (!p)
        return {0, 0, 1, 12};
    const size_t local = std::min(index - std::min(index, p->firstChar), p->charCount);
    PangoRectangle strong;
    pango_layout_get_cursor_pos(p->layout, p->byteOfChar[local], &strong, nullptr);
    return {p->x + strong.x / kScale, p->y + strong.y / kScale, 1, std::max(1.0, strong.height / kScale)};
}

std::vector<Rectangle> TextLayout::selectionRects(size_t begin, size_t end) const
{
    std::vector<Rectangle> out;
    if (begin >= end)
        return out;
    begin = startToLayout(begin);
    end = endToLayout(end);
    if (begin >= end)
        return out;
    for (const Paragraph& p : m_paragraphs) {
        const size_t from = std::max(begin, p.firstChar), to = std::min(end, p.firstChar + p.charCount);
        if (from >= to)
            continue;
        const int b0 = p.byteOfChar[from - p.firstChar], b1 = p.byteOfChar[to - p.firstChar];
        PangoLayoutIter* it = pango_layout_get_iter(p.layout);
        do {
            PangoLayoutLine* line = pango_layout_iter_get_line_readonly(it);
            PangoRectangle extents;
            pango_layout_iter_get_line_extents(it, nullptr, &extents);
            const int lineStart = line->start_index, lineEnd = line->start_index + line->length;
            const int l0 = std::max(b0, lineStart), l1 = std::min(b1, lineEnd);
            if (l0 >= l1)
                continue;
            int* ranges = nullptr;
            int count = 0;
            pango_layout_line_get_x_ranges(line, l0, l1, &ranges, &count);
            for (int i = 0; i < count; ++i) {
                const double x0 = ranges[2 * i] / kScale, x1 = ranges[2 * i + 1] / kScale;
                if (x1 > x0)
                    out.push_back({p.x + x0, p.y + extents.y / kScale, x1 - x0, extents.height / kScale});
            }
            g_free(ranges);
        } while (pango_layout_iter_next_line(it));
        pango_layout_iter_free(it);
    }
    return out;
}

} // namespace platform::display
