/*
 * Copies XML text from input to output in one pass, mending three faults on the way: a bare '<' in
 * text, attributes with no space between them, and unquoted attribute values. run() picks a
 * handler by what follows each '<', and only startTag() looks inside a tag. The handlers share the
 * read position m_pos and the line count m_line, which copy() advances together. Faults of other
 * kinds are copied as they are, for the XML parser to report.
 */
#include "platform/formats/XmlRepair.h"

namespace platform {

namespace {

bool isNameStart(char c)
{
    auto u = static_cast<unsigned char>(c);
    // Bytes from 0x80 up count as letters, so names in UTF-8 pass without being decoded.
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_' || u == ':' || u >= 0x80;
}

bool isNameChar(char c)
{
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

class Repairer {
public:
    explicit Repairer(std::string_view in)
        : m_in(in)
    {
        m_out.text.reserve(in.size() + 64);
    }

    RepairedXml run()
    {
        while (m_pos < m_in.size()) {
            if (m_in[m_pos] != '<') {
                copy(1);
                continue;
            }
            std::string_view rest = m_in.substr(m_pos);
            // The longer openings come first: comments and CDATA also begin with "<!" and would
            // otherwise be taken for declarations.
            if (rest.starts_with("<!--"))
                copyThrough("-->");
            else if (rest.starts_with("<![CDATA["))
                copyThrough("]]>");
            else if (rest.starts_with("<!"))
                copyDeclaration();
            else if (rest.starts_with("<?"))
                copyThrough("?>");
            else if (rest.size() > 1 && rest[1] == '/')
                copyThrough(">");
            else if (rest.size() > 1 && isNameStart(rest[1]))
                startTag();
            else {
                // Reached when no name follows, as in "level<5", or when '<' is the last
                // character. Nothing is copied, so m_pos is moved by hand.
                m_out.text += "&lt;";
                ++m_pos;
                note("a bare '<' in text");
            }
        }
        // The result is moved out, so a Repairer serves for one run.
        return std::move(m_out);
    }

private:
    void copy(std::size_t count)
    {
        // Lines are counted only here, so input that may hold a line break has to go through
        // copy(). A count past the end is cut to what is left.
        for (std::size_t end = std::min(m_in.size(), m_pos + count); m_pos < end; ++m_pos) {
            if (m_in[m_pos] == '\n')
                ++m_line;
            m_out.text += m_in[m_pos];
        }
    }

    void copyThrough(std::string_view terminator)
    {
        std::size_t end = m_in.find(terminator, m_pos);
        // Without a terminator the rest of the input is copied.
        copy(end == std::string_view::npos ? m_in.size() - m_pos : end + terminator.size() - m_pos);
    }

    // <!DOCTYPE ...> may hold an internal subset in brackets, with '>' inside.
    void copyDeclaration()
    {
        // In <!DOCTYPE d [<!ENTITY e "x>">]> the bracket raises the depth to 1, so both inner '>'
        // are passed over; after ']' the next '>' ends it.
        int depth = 0;
        std::size_t i = m_pos + 2;
        for (; i < m_in.size(); ++i) {
            if (m_in[i] == '[')
                ++depth;
            else if (m_in[i] == ']')
                --depth;
            else if (m_in[i] == '>' && depth <= 0)
                break;
        }
        copy(i + 1 - m_pos);
    }

    std::size_t skipSpace()
    {
        // The spaces are copied, not dropped; the count tells startTag() whether there were any.
        std::size_t start = m_pos;
        while (m_pos < m_in.size() && isSpace(m_in[m_pos]))
            copy(1);
        return m_pos - start;
    }

    void copyName()
    {
        std::size_t end = m_pos;
        while (end < m_in.size() && isNameChar(m_in[end]))
            ++end;
        copy(end - m_pos);
    }

    void startTag()
    {
        copy(1); // '<'
        copyName();
        // True just after a complete value. In id="1"name="a" it is set when the n is met with no
        // space before it, so one is added.
        bool afterValue = false;
        while (m_pos < m_in.size()) {
            bool spaced = skipSpace() > 0;
            if (m_pos >= m_in.size())
                return;
            char c = m_in[m_pos];
            if (c == '>') {
                copy(1);
                return;
            }
            if (c == '/') {
                copy(1);
                afterValue = false;
                continue;
            }
            if (!isNameStart(c)) {
                copy(1); // Not ours to mend; the parser will say what is wrong.
                return;
            }
            if (afterValue && !spaced) {
                m_out.text += ' ';
                note("no space between two attributes");
            }
            copyName();
            skipSpace();
            // Cleared because skipSpace() may just have taken the gap before the next name. In <a
            // b c="1"> the c then sees no space, yet must not count as a fault.
            afterValue = false;
            if (m_pos >= m_in.size() || m_in[m_pos] != '=')
                continue;
            copy(1);
            skipSpace();
            if (m_pos >= m_in.size())
                return;
            char quote = m_in[m_pos];
            if (quote == '"' || quote == '\'') {
                // The value is copied whole up to the matching quote, so a '<', a '>' or the other
                // kind of quote inside it has no effect.
                std::size_t close = m_in.find(quote, m_pos + 1);
                if (close == std::string_view::npos) {
                    copy(m_in.size() - m_pos);
                    return;
                }
                copy(close + 1 - m_pos);
            } else {
                unquotedValue();
            }
            afterValue = true;
        }
    }

    void unquotedValue()
    {
        std::size_t end = m_pos;
        // A '/' ends the value only when '>' follows: src=a/b.png/> gives "a/b.png". An empty
        // value becomes "".
        while (end < m_in.size() && !isSpace(m_in[end]) && m_in[end] != '>'
            && !(m_in[end] == '/' && end + 1 < m_in.size() && m_in[end + 1] == '>'))
            ++end;
        std::string_view value = m_in.substr(m_pos, end - m_pos);
        // Single quotes are used when the value itself holds a double one.
        char quote = value.find('"') == std::string_view::npos ? '"' : '\'';
        m_out.text += quote;
        m_out.text += value;
        m_out.text += quote;
        // Skipping copy() keeps the line count right, as the value ends before any line break.
        m_pos = end;
        note("an unquoted attribute value");
    }

    void note(const char* what) { m_out.repairs.push_back({m_line, what}); }

    std::string_view m_in;
    std::size_t m_pos = 0;
    int m_line = 1;
    RepairedXml m_out;
};

} // namespace

RepairedXml repairXml(std::string_view text)
{
    return Repairer(text).run();
}

} // namespace platform
