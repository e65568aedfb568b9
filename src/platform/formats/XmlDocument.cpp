/*
 * Parses XML text into a shared XmlData and answers queries on it through small element handles.
 * parse() mends the text, notes where its lines start, and loads the result into pugixml. Each
 * XmlElement pairs a raw node pointer with a shared pointer to the XmlData that owns the node;
 * wrap() hands that owner on to every element a query finds. The data is shared as const once
 * parse() has returned.
 */
#include "platform/formats/XmlDocument.h"

#include <pugixml.hpp>

#include <algorithm>

namespace platform {

namespace detail {

struct XmlData {
    pugi::xml_document document;
    std::string fileName;
    std::vector<XmlRepair> repairs;
    std::vector<std::size_t> lineStarts; // Offsets at which each line begins.

    int lineAt(std::ptrdiff_t offset) const
    {
        if (offset < 0 || lineStarts.empty())
            return 0;
        auto it = std::upper_bound(lineStarts.begin(), lineStarts.end(), static_cast<std::size_t>(offset));
        return static_cast<int>(it - lineStarts.begin());
    }
};

} // namespace detail

namespace {

std::vector<std::size_t> lineStartsOf(std::string_view text)
{
    std::vector<std::size_t> starts {0};
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n')
            starts.push_back(i + 1);
    }
    return starts;
}

// The header only declares xml_node_struct, so its users need no pugixml. This puts the raw
// pointer back into a handle, which owns nothing.
pugi::xml_node node(pugi::xml_node_struct* n)
{
    return pugi::xml_node(n);
}

// pugixml takes zero-terminated names; the views we get may not be.
std::string z(std::string_view text)
{
    return std::string(text);
}

} // namespace

std::string XmlElement::name() const
{
    // No check for none is needed: an empty pugixml handle has the name "".
    return node(m_node).name();
}

std::string XmlElement::attribute(std::string_view name) const
{
    return attributeIfPresent(name).value_or(std::string());
}

std::optional<std::string> XmlElement::attributeIfPresent(std::string_view name) const
{
    if (!m_node)
        return std::nullopt;
    pugi::xml_attribute a = node(m_node).attribute(z(name).c_str());
    if (!a)
        return std::nullopt;
    return std::string(a.value());
}

bool XmlElement::hasAttribute(std::string_view name) const
{
    return attributeIfPresent(name).has_value();
}

std::vector<std::pair<std::string, std::string>> XmlElement::attributes() const
{
    std::vector<std::pair<std::string, std::string>> list;
    if (!m_node)
        return list;
    for (pugi::xml_attribute a : node(m_node).attributes())
        list.emplace_back(a.name(), a.value());
    return list;
}

std::string XmlElement::text() const
{
    return m_node ? node(m_node).text().get() : "";
}

std::vector<XmlElement> XmlElement::children() const
{
    std::vector<XmlElement> list;
    if (!m_node)
        return list;
    for (pugi::xml_node c : node(m_node).children()) {
        // pugixml lists text and CDATA among the children, so they are filtered out here.
        if (c.type() == pugi::node_element)
            list.push_back(wrap(c.internal_object()));
    }
    return list;
}

std::vector<XmlElement> XmlElement::children(std::string_view name) const
{
    std::vector<XmlElement> list;
    if (!m_node)
        return list;
    std::string wanted = z(name);
    // Text nodes have no name, so matching by name already leaves them out.
    for (pugi::xml_node c : node(m_node).children(wanted.c_str()))
        list.push_back(wrap(c.internal_object()));
    return list;
}

XmlElement XmlElement::child(std::string_view name) const
{
    return m_node ? wrap(node(m_node).child(z(name).c_str()).internal_object()) : XmlElement();
}

std::vector<XmlElement> XmlElement::childrenWhere(std::string_view attribute, std::string_view value) const
{
    std::vector<XmlElement> list;
    for (XmlElement& c : children()) {
        // An absent attribute is nullopt, which equals no string, so searching for "" finds only
        // attributes that are there and empty.
        if (c.attributeIfPresent(attribute) == value)
            list.push_back(std::move(c));
    }
    return list;
}

XmlElement XmlElement::firstChildWhere(std::string_view attribute, std::string_view value) const
{
    if (!m_node)
        return {};
    std::string a = z(attribute), v = z(value);
    return wrap(node(m_node).find_child_by_attribute(a.c_str(), v.c_str()).internal_object());
}

std::vector<XmlElement> XmlElement::descendants(std::string_view name) const
{
    std::vector<XmlElement> list;
    if (!m_node)
        return list;
    // An explicit walk: deep files must not deepen our stack.
    pugi::xml_node top = node(m_node);
    // Preorder walk: a node is tested, then its children, then its next sibling. In
    // <a><b/><c><b/></c></a>, a search from a for "b" meets b, c and the inner b, then climbs
    // through c to a and ends.
    pugi::xml_node at = top.first_child();
    while (at && at != top) {
        if (at.type() == pugi::node_element && name == at.name())
            list.push_back(wrap(at.internal_object()));
        if (at.first_child()) {
            at = at.first_child();
            continue;
        }
        // Climbs out of finished subtrees. It must stop at top, whose own siblings lie outside the
        // search.
        while (at && at != top && !at.next_sibling())
            at = at.parent();
        if (at && at != top)
            at = at.next_sibling();
    }
    return list;
}

int XmlElement::line() const
{
    // A node always comes with its document, as wrap() sets both or neither, so testing m_node is
    // enough.
    return m_node ? m_doc->lineAt(node(m_node).offset_debug()) : 0;
}

std::string XmlElement::location() const
{
    return m_doc ? m_doc->fileName + ":" + std::to_string(line()) : std::string();
}

Parsed<XmlDocument> XmlDocument::parse(std::string_view text, std::string fileName)
{
    // Tested before the repair pass, which would make a second copy of the text.
    if (text.size() > kMaxBytes)
        return Parsed<XmlDocument>::failure(
            fileName + ": larger than " + std::to_string(kMaxBytes) + " bytes");
    RepairedXml repaired = repairXml(text);

    auto data = std::make_shared<detail::XmlData>();
    data->fileName = std::move(fileName);
    data->repairs = std::move(repaired.repairs);
    // Offsets from pugixml refer to the mended text, so the table is built from that. Repairs add
    // no line breaks, so the line numbers fit the file as given too.
    data->lineStarts = lineStartsOf(repaired.text);
    // load_buffer makes its own copy, so the nodes do not depend on the repaired text, which goes
    // when this function returns.
    pugi::xml_parse_result result = data->document.load_buffer(
        repaired.text.data(), repaired.text.size(), pugi::parse_default, pugi::encoding_auto);
    if (!result) {
        return Parsed<XmlDocument>::failure(
            data->fileName + ":" + std::to_string(data->lineAt(result.offset)) + ": " + result.description());
    }
    // root() depends on this: it builds its element without testing for a missing node.
    if (!data->document.document_element())
        return Parsed<XmlDocument>::failure(data->fileName + ": no root element");
    XmlDocument doc;
    doc.m_data = std::move(data);
    return doc;
}

XmlElement XmlDocument::root() const
{
    return XmlElement(m_data, m_data->document.document_element().internal_object());
}

const std::string& XmlDocument::fileName() const
{
    return m_data->fileName;
}

const std::vector<XmlRepair>& XmlDocument::repairs() const
{
    return m_data->repairs;
}

} // namespace platform
