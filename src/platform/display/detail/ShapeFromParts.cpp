#include "platform/display/detail/ShapeFromParts.h"

#include <hb-ot.h>
#include <hb.h>

#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace platform::display::detail {

namespace {

// Fonts whose facts are kept at most; past it all are forgotten.
constexpr size_t kMaxFonts = 32;

uint16_t readU16(const char* data, unsigned length, unsigned at, bool& ok)
{
    if (at + 2 > length) {
        ok = false;
        return 0;
    }
    return uint16_t(uint8_t(data[at]) << 8 | uint8_t(data[at + 1]));
}

// The lookups of a GPOS table that are not pair adjustments (lookup type 2,
// or an extension of one), and how many are; false when the table cannot be
// read.
bool otherPositioning(hb_face_t* face, std::vector<unsigned>& others, unsigned& pairLookups)
{
    pairLookups = 0;
    hb_blob_t* blob = hb_face_reference_table(face, HB_OT_TAG_GPOS);
    unsigned length = 0;
    const char* data = hb_blob_get_data(blob, &length);
    bool ok = true;
    if (length > 0) {
        const unsigned list = readU16(data, length, 8, ok);
        const unsigned count = readU16(data, length, list, ok);
        for (unsigned i = 0; ok && i < count; ++i) {
            const unsigned lookup = list + readU16(data, length, list + 2 + 2 * i, ok);
            unsigned type = readU16(data, length, lookup, ok);
            if (type == 9) {
                // An extension names its real type in each subtable.
                const unsigned subtables = readU16(data, length, lookup + 4, ok);
                type = 0;
                for (unsigned s = 0; ok && s < subtables; ++s) {
                    const unsigned sub = lookup + readU16(data, length, lookup + 6 + 2 * s, ok);
                    const unsigned real = readU16(data, length, sub + 2, ok);
                    type = s == 0 || real == type ? real : 0;
                }
            }
            if (type != 2)
                others.push_back(i);
            else
                ++pairLookups;
        }
    }
    hb_blob_destroy(blob);
    return ok;
}

struct Single {
    PangoGlyphInfo info;
    bool simple; // one glyph, with width, no mark, no glyph of the other lookups
};

// Characters below this (digits, Latin letters, punctuation) are found
// in tables, not maps: a count-down's tick asks for each of its characters
// and pairs.
constexpr gunichar kTabled = 128;

// What is kept of one font for one kind of run.
struct Facts {
    bool usable = false;
    hb_set_t* touched = nullptr; // glyphs that lookups other than pair kerning read or write
    std::unordered_map<uint32_t, Single> singles;
    std::unordered_map<uint64_t, bool> pairs; // whether two characters side by side keep their singles
    // The singles and pairs of the tabled characters found so far: a
    // single's place in SINGLES, and per pair 0 (not asked), 1 (keeps) or 2.
    const Single* tabledSingles[kTabled] = {};
    std::vector<uint8_t> tabledPairs;
};

struct Key {
    PangoFont* font;
    int script;
    PangoLanguage* language;
    unsigned level, gravity, flags, shapeFlags;
    bool operator==(const Key&) const = default;
};
struct KeyHash {
    size_t operator()(const Key& k) const
    {
        return std::hash<const void*>()(k.font) ^ (size_t(k.script) << 8)
            ^ std::hash<const void*>()(k.language) ^ (size_t(k.level) << 20) ^ (size_t(k.gravity) << 24)
            ^ (size_t(k.flags) << 28) ^ (size_t(k.shapeFlags) << 32);
    }
};

class Memo {
public:
    ~Memo() { clear(); }
    Facts& of(const Key& key)
    {
        // A tick asks for the run it asked for last.
        if (m_last && m_lastKey == key)
            return *m_last;
        auto found = m_facts.find(key);
        if (found != m_facts.end()) {
            m_lastKey = key;
            m_last = &found->second;
            return found->second;
        }
        if (m_facts.size() >= kMaxFonts)
            clear();
        Facts& facts = m_facts[key];
        m_lastKey = key;
        m_last = &facts;
        g_object_ref(key.font);
        hb_face_t* face = hb_font_get_face(pango_font_get_hb_font(key.font));
        // Tables of the other shaping models leave the run to the shaper.
        bool plain = true;
        for (const char* tag : {"kern", "morx", "mort", "kerx", "trak"}) {
            hb_blob_t* table = hb_face_reference_table(face, hb_tag_from_string(tag, 4));
            plain = plain && hb_blob_get_length(table) == 0;
            hb_blob_destroy(table);
        }
        // Two kerning lookups could cancel out on a pair shaped alone and
        // not in a run, where one may skip a glyph the other does not.
        std::vector<unsigned> others;
        unsigned pairLookups = 0;
        if (plain && otherPositioning(face, others, pairLookups) && pairLookups <= 1) {
            facts.touched = hb_set_create();
            const auto collect = [&](hb_tag_t table, unsigned lookup) {
                hb_ot_layout_lookup_collect_glyphs(
                    face, table, lookup, facts.touched, facts.touched, facts.touched, facts.touched);
            };
            for (unsigned i = 0; i < hb_ot_layout_table_get_lookup_count(face, HB_OT_TAG_GSUB); ++i)
                collect(HB_OT_TAG_GSUB, i);
            for (unsigned i : others)
                collect(HB_OT_TAG_GPOS, i);
            facts.usable = true;
        }
        return facts;
    }

private:
    void clear()
    {
        for (auto& [key, facts] : m_facts) {
            if (facts.touched)
                hb_set_destroy(facts.touched);
            g_object_unref(key.font);
        }
        m_facts.clear();
        m_last = nullptr;
    }
    std::unordered_map<Key, Facts, KeyHash> m_facts;
    Key m_lastKey {};
    Facts* m_last = nullptr; // the facts asked for last, under m_lastKey
};

Memo& memo()
{
    // Never destroyed: layouts held by other statics may shape after it.
    static Memo* kept = new Memo;
    return *kept;
}

// TEXT (LENGTH bytes) shaped alone with the item's analysis.
PangoGlyphString* shapeAlone(const char* text, int length, const PangoItem& item, PangoShapeFlags flags)
{
    PangoGlyphString* glyphs = pango_glyph_string_new();
    pango_shape_with_flags(text, length, text, length, &item.analysis, glyphs, flags);
    return glyphs;
}

bool sameGlyph(const PangoGlyphInfo& a, const PangoGlyphInfo& b)
{
    return a.glyph == b.glyph && a.geometry.width == b.geometry.width
        && a.geometry.x_offset == b.geometry.x_offset && a.geometry.y_offset == b.geometry.y_offset
        && a.attr.is_cluster_start == b.attr.is_cluster_start;
}

const Single& singleOf(Facts& facts, gunichar c, const PangoItem& item, PangoShapeFlags flags)
{
    if (c < kTabled && facts.tabledSingles[c])
        return *facts.tabledSingles[c];
    auto found = facts.singles.find(c);
    if (found != facts.singles.end())
        return found->second;
    hb_face_t* face = hb_font_get_face(pango_font_get_hb_font(item.analysis.font));
    char bytes[8];
    const int length = g_unichar_to_utf8(c, bytes);
    PangoGlyphString* glyphs = shapeAlone(bytes, length, item, flags);
    Single single {};
    if (glyphs->num_glyphs == 1) {
        single.info = glyphs->glyphs[0];
        const PangoGlyph glyph = single.info.glyph;
        single.simple = single.info.attr.is_cluster_start && single.info.geometry.width > 0
            && glyph != PANGO_GLYPH_EMPTY && !(glyph & PANGO_GLYPH_UNKNOWN_FLAG)
            && !hb_set_has(facts.touched, glyph)
            && hb_ot_layout_get_glyph_class(face, glyph) != HB_OT_LAYOUT_GLYPH_CLASS_MARK;
    }
    pango_glyph_string_free(glyphs);
    const Single& kept = facts.singles.emplace(c, single).first->second;
    if (c < kTabled)
        facts.tabledSingles[c] = &kept;
    return kept;
}

bool pairKeeps(Facts& facts, gunichar a, gunichar b, const Single& sa, const Single& sb,
    const PangoItem& item, PangoShapeFlags flags)
{
    const bool tabled = a < kTabled && b < kTabled;
    if (tabled) {
        if (facts.tabledPairs.empty())
            facts.tabledPairs.assign(size_t(kTabled) * kTabled, 0);
        if (const uint8_t known = facts.tabledPairs[a * kTabled + b])
            return known == 1;
    }
    const uint64_t key = uint64_t(a) << 32 | b;
    auto found = facts.pairs.find(key);
    if (found != facts.pairs.end())
        return found->second;
    char bytes[16];
    const int first = g_unichar_to_utf8(a, bytes);
    const int length = first + g_unichar_to_utf8(b, bytes + first);
    PangoGlyphString* glyphs = shapeAlone(bytes, length, item, flags);
    const bool keeps = glyphs->num_glyphs == 2 && sameGlyph(glyphs->glyphs[0], sa.info)
        && sameGlyph(glyphs->glyphs[1], sb.info) && glyphs->log_clusters[1] == first;
    pango_glyph_string_free(glyphs);
    facts.pairs.emplace(key, keeps);
    if (tabled)
        facts.tabledPairs[a * kTabled + b] = keeps ? 1 : 2;
    return keeps;
}

// Extra attributes of an item that leave its shaping alone.
bool shapingAttributesOnly(const PangoItem& item)
{
    for (GSList* l = item.analysis.extra_attrs; l; l = l->next) {
        switch (static_cast<const PangoAttribute*>(l->data)->klass->type) {
        case PANGO_ATTR_FOREGROUND:
        case PANGO_ATTR_BACKGROUND:
        case PANGO_ATTR_UNDERLINE:
        case PANGO_ATTR_UNDERLINE_COLOR:
        case PANGO_ATTR_STRIKETHROUGH:
        case PANGO_ATTR_STRIKETHROUGH_COLOR:
        case PANGO_ATTR_FOREGROUND_ALPHA:
        case PANGO_ATTR_BACKGROUND_ALPHA:
            continue;
        default:
            return false;
        }
    }
    return true;
}

} // namespace

bool shapeFromParts(const PangoItem& item, const char* text, PangoShapeFlags flags, PangoGlyphString& glyphs)
{
    if (item.analysis.level % 2 != 0 || item.num_chars <= 0 || !item.analysis.font
        || !shapingAttributesOnly(item))
        return false;
    const Key key {item.analysis.font, item.analysis.script, item.analysis.language, item.analysis.level,
        item.analysis.gravity, item.analysis.flags, unsigned(flags)};
    Facts& facts = memo().of(key);
    if (!facts.usable)
        return false;
    // Each character's single and where it starts; kept between calls (only
    // the main thread lays out text).
    struct Part {
        const Single* single;
        int cluster;
    };
    static std::vector<Part> parts;
    parts.clear();
    gunichar previous = 0;
    const char* const start = text + item.offset;
    for (const char* at = start; at < start + item.length;) {
        // Digits, Latin letters and punctuation are read without a call.
        const auto lead = static_cast<unsigned char>(*at);
        const gunichar c = lead < 0x80 ? lead : g_utf8_get_char(at);
        const Single& single = singleOf(facts, c, item, flags);
        if (!single.simple)
            return false;
        if (!parts.empty() && !pairKeeps(facts, previous, c, *parts.back().single, single, item, flags))
            return false;
        parts.push_back({&single, int(at - start)});
        previous = c;
        at = lead < 0x80 ? at + 1 : g_utf8_next_char(at);
    }
    if (int(parts.size()) != item.num_chars)
        return false;
    // A string with room enough (a tick's, shaped before) takes the glyphs
    // as it is: pango would reallocate its arrays to their own size.
    if (glyphs.space >= item.num_chars)
        glyphs.num_glyphs = item.num_chars;
    else
        pango_glyph_string_set_size(&glyphs, item.num_chars);
    for (size_t i = 0; i < parts.size(); ++i) {
        glyphs.glyphs[i] = parts[i].single->info;
        glyphs.log_clusters[i] = parts[i].cluster;
    }
    return true;
}

} // namespace platform::display::detail
