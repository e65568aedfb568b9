// The lenient pre-pass over the game's XML files. The shipped files carry a
// few small faults that a strict parser refuses; this mends the known ones
// and leaves everything else for the parser to judge:
//   - no space between two attributes:  <pic id="1"name="a"/>
//   - an unquoted attribute value:      <pic id=1 name="a"/>
//   - a bare '<' in text:               <tip>等级<5</tip>
// Mending never adds or removes a line break, so the parser's line numbers
// hold for the original file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct XmlRepair {
    int line = 0;
    std::string what;
};

struct RepairedXml {
    std::string text;
    std::vector<XmlRepair> repairs;
};

RepairedXml repairXml(std::string_view text);

} // namespace platform
