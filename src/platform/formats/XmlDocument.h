// The game's XML files, read through the lenient pre-pass (XmlRepair.h) and
// pugixml, with the few queries the game needs. Elements keep their document
// alive, so they may outlive the XmlDocument they came from.
//
//   auto doc = XmlDocument::parse(text, "picXml.xml");
//   if (!doc)
//       return log::info("loading", doc.error()); // "picXml.xml:12: Error parsing ..."
//   for (const XmlElement& row : doc->root().children())
//       add(row.attribute("id"), row.attribute("name"), row.attribute("src"));
//   XmlElement step = doc->root().firstChildWhere("id", "3");
#pragma once

#include "platform/formats/Parsed.h"
#include "platform/formats/XmlRepair.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pugi {
struct xml_node_struct;
}

namespace platform {

namespace detail {
struct XmlData;
}

// An element, or none (a failed query): every query on none gives none, "" or empty.
class XmlElement {
public:
    XmlElement() = default;

    bool valid() const noexcept { return m_node != nullptr; }
    explicit operator bool() const noexcept { return valid(); }

    std::string name() const;
    // "" when absent; attributeIfPresent() tells absent from empty.
    std::string attribute(std::string_view name) const;
    std::optional<std::string> attributeIfPresent(std::string_view name) const;
    bool hasAttribute(std::string_view name) const;
    // In document order.
    std::vector<std::pair<std::string, std::string>> attributes() const;
    // The element's first run of text (or CDATA), "" when it has none.
    std::string text() const;

    // Child elements in document order; comments and text are skipped.
    std::vector<XmlElement> children() const;
    std::vector<XmlElement> children(std::string_view name) const;
    XmlElement child(std::string_view name) const;
    // Child elements whose attribute equals VALUE.
    std::vector<XmlElement> childrenWhere(std::string_view attribute, std::string_view value) const;
    XmlElement firstChildWhere(std::string_view attribute, std::string_view value) const;
    // Elements of that name anywhere below, in document order.
    std::vector<XmlElement> descendants(std::string_view name) const;

    // Where the element starts, for messages: its line (0 if unknown) and "file:line".
    int line() const;
    std::string location() const;

private:
    friend class XmlDocument;
    XmlElement(std::shared_ptr<const detail::XmlData> doc, pugi::xml_node_struct* node)
        : m_doc(std::move(doc))
        , m_node(node)
    {
    }
    XmlElement wrap(pugi::xml_node_struct* node) const
    {
        return node ? XmlElement(m_doc, node) : XmlElement();
    }

    std::shared_ptr<const detail::XmlData> m_doc;
    pugi::xml_node_struct* m_node = nullptr;
};

class XmlDocument {
public:
    static constexpr std::size_t kMaxBytes = 32u << 20;

    // FILE_NAME only labels messages. A file the pre-pass cannot mend into
    // well-formed XML is an error naming the file and the line.
    static Parsed<XmlDocument> parse(std::string_view text, std::string fileName);

    XmlElement root() const;
    const std::string& fileName() const;
    // What the pre-pass mended, by line.
    const std::vector<XmlRepair>& repairs() const;

private:
    XmlDocument() = default;
    std::shared_ptr<const detail::XmlData> m_data;
};

} // namespace platform
