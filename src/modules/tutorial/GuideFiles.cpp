/*
 * Turns the XML text of the two guide files into maps keyed by row name. Both readers go through
 * readRows, which parses, caps the row count and hands each element to a lambda that builds the
 * row. Only a failed parse fails the whole read; a bad attribute costs just its own value.
 */
#include "modules/tutorial/GuideFiles.h"

#include "platform/core/Log.h"
#include "platform/formats/XmlDocument.h"

#include <charconv>
#include <cmath>

namespace tutorial {

namespace {

constexpr const char* kArea = "newUser";

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// Keeps empty parts: "1,,3" gives three and an empty text gives one. The parts are views, so the
// text must outlive them.
std::vector<std::string_view> split(std::string_view text, char mark)
{
    std::vector<std::string_view> parts;
    for (;;) {
        const auto at = text.find(mark);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return parts;
        text.remove_prefix(at + 1);
    }
}

// The rows named ELEMENT under the root of FILE, at most kMaxRows.
template <class Row, class Read>
platform::Parsed<std::map<std::string, Row, std::less<>>> readRows(
    std::string_view text, const char* file, std::string_view element, Read read)
{
    auto doc = platform::XmlDocument::parse(text, file);
    if (!doc)
        return platform::Parsed<std::map<std::string, Row, std::less<>>>::failure(doc.error());
    std::map<std::string, Row, std::less<>> table;
    size_t rows = 0;
    for (const auto& child : doc->root().children(element)) {
        // Counts elements, not distinct names, so duplicates use up the limit too.
        if (++rows > kMaxRows) {
            platform::log::warn(kArea, file, ": more than ", kMaxRows, " rows; the rest left out");
            break;
        }
        // For a repeated name the last row wins.
        table.insert_or_assign(child.attribute("name"), read(child));
    }
    return table;
}

} // namespace

std::optional<std::vector<double>> readNumbers(std::string_view text, std::size_t count)
{
    if (text.empty())
        return std::nullopt;
    const auto parts = split(text, ',');
    if (parts.size() != count)
        return std::nullopt;
    std::vector<double> numbers;
    for (std::string_view part : parts) {
        part = trimmed(part);
        double number = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
        // from_chars stops at the first character it can't use, so "2px" reads as 2 with end short
        // of the part; the end test rejects it. It also accepts "nan", which isfinite turns away.
        if (part.empty() || error != std::errc() || end != part.data() + part.size()
            || !std::isfinite(number))
            return std::nullopt;
        numbers.push_back(number);
    }
    return numbers;
}

GuideEntry splitEntry(std::string_view text)
{
    const auto colon = text.find(':');
    GuideEntry entry;
    // With no colon the length is npos, which takes the whole text. "A:1:2" gives token "A" and
    // step "1:2".
    entry.token = std::string(text.substr(0, colon));
    if (colon != std::string_view::npos)
        entry.step = std::string(text.substr(colon + 1));
    entry.text = std::string(text);
    return entry;
}

platform::Parsed<StepTable> readSteps(std::string_view text)
{
    return readRows<GuideStep>(text, "newUser.xml", "step", [](const platform::XmlElement& row) {
        GuideStep step;
        // A rect that can't be read leaves the field empty; the row itself stays in the table.
        if (auto rect = readNumbers(row.attribute("rect"), 4))
            step.rect = StepRect {(*rect)[0], (*rect)[1], (*rect)[2], (*rect)[3]};
        if (auto arrow = readNumbers(row.attribute("arrow"), 2))
            step.arrow = StepPoint {(*arrow)[0], (*arrow)[1]};
        return step;
    });
}

platform::Parsed<TaskTable> readTasks(std::string_view text)
{
    return readRows<GuideTask>(text, "TaskPoint.xml", "task", [](const platform::XmlElement& row) {
        GuideTask task;
        const std::string list = row.attribute("step");
        // Splitting an empty list would give one empty entry, so it is skipped and the task has
        // none.
        if (!list.empty()) {
            for (std::string_view entry : split(list, ',')) {
                if (task.entries.size() == kMaxEntries) {
                    platform::log::warn(
                        kArea, row.location(), ": more than ", kMaxEntries, " entries; the rest left out");
                    break;
                }
                task.entries.push_back(splitEntry(entry));
            }
        }
        // Only the exact text "false" turns this off; a missing attribute or "False" leaves it
        // true.
        task.guidesCompleted = row.attribute("taskCom") != "false";
        return task;
    });
}

} // namespace tutorial
