// The lenient pre-pass, the parse and the queries over any bytes.
#include "platform/formats/XmlDocument.h"

#include <cstdint>
#include <string_view>

// Text that does not parse ends the run early. Otherwise the root's direct children are queried
// one by one, then the root for "pic" descendants; results are dropped, since only the calls
// matter.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto doc = platform::XmlDocument::parse(text, "fuzz.xml");
    if (!doc)
        return 0;
    platform::XmlElement root = doc->root();
    for (const platform::XmlElement& row : root.children()) {
        (void)row.attribute("id");
        (void)row.text();
        (void)row.line();
        (void)row.firstChildWhere("id", "1");
    }
    (void)root.descendants("pic");
    return 0;
}
