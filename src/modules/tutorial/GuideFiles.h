// The tutorial's two guide files, read into tables.
//
// "newUser.xml" holds one `step` element per step under its root: `name`
// (the key), `rect` ("x,y,width,height": the hole in the dimmed screen and
// the outlined rectangle) and `arrow` ("x,y": the arrow's top-left corner).
// "TaskPoint.xml" holds one `task` element per guided task: `name` ("#1"
// the first-login guide, else a mission id), `step` (entries "token:step"
// joined by commas) and `taskCom` ("false": a completed mission is not
// guided). Both go through the lenient XML reader; other attributes and
// elements are ignored.
//
//   auto steps = readSteps(text);
//   if (!steps)
//       log::warn("newUser", steps.error());
#pragma once

#include "platform/formats/Parsed.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tutorial {

struct StepRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool operator==(const StepRect&) const = default;
};

struct StepPoint {
    double x = 0;
    double y = 0;
    bool operator==(const StepPoint&) const = default;
};

struct GuideStep {
    // None when the attribute is missing or is not four (two) numbers.
    std::optional<StepRect> rect;
    std::optional<StepPoint> arrow;

    // Whether the screen is dimmed around the hole: a width and a height that are not 0.
    bool dims() const { return rect && rect->width != 0 && rect->height != 0; }
    // Whether the arrow shows: both numbers above 0.
    bool showsArrow() const { return arrow && arrow->x > 0 && arrow->y > 0; }
};

// One entry of a task's step list: the token awaited (a short class name,
// that name followed by "_Close", or a request code in decimal) and the
// step drawn when it comes ("9999" ends the guide).
struct GuideEntry {
    std::string token;
    std::string step;
    std::string text; // the entry as the file gives it
};

struct GuideTask {
    std::vector<GuideEntry> entries;
    // `taskCom`: false when the file says "false".
    bool guidesCompleted = true;
};

using StepTable = std::map<std::string, GuideStep, std::less<>>;
using TaskTable = std::map<std::string, GuideTask, std::less<>>;

// The step name that ends a guide.
inline constexpr std::string_view kEndStep = "9999";
// What a file may hold; rows and entries past these are left out.
inline constexpr std::size_t kMaxRows = 4096;
inline constexpr std::size_t kMaxEntries = 256;

// A file that is not XML is a failure naming the file and the line.
platform::Parsed<StepTable> readSteps(std::string_view text);
platform::Parsed<TaskTable> readTasks(std::string_view text);

// "token:step" split at its first colon; no colon: all of it is the token.
GuideEntry splitEntry(std::string_view text);
// Numbers joined by commas ("17,197,69,61"); none unless there are COUNT,
// each a decimal number (spaces around it allowed).
std::optional<std::vector<double>> readNumbers(std::string_view text, std::size_t count);

} // namespace tutorial
