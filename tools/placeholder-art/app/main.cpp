// placeholder-art --list FILE [--list FILE ...] --resources DIR --out DIR:
// makes the placeholder pictures, sounds and libraries that the lists name
// (and that the resources' configuration, picture list and animation list
// need) under DIR. Several lists read as one, in order (the tables' list of
// pictures follows names.txt). Run by the build; each gap in the lists is a
// warning line, never a silent hole.
#include "placeholder-art/Generator.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// "a{1..3}b" -> a1b, a2b, a3b, as the list reads a range.
std::vector<std::string> expandRange(const std::string& name)
{
    const size_t open = name.find('{');
    const size_t dots = name.find("..", open);
    const size_t close = name.find('}', dots);
    if (open == std::string::npos || dots == std::string::npos || close == std::string::npos)
        return {name};
    const int from = std::atoi(name.substr(open + 1, dots - open - 1).c_str());
    const int to = std::atoi(name.substr(dots + 2, close - dots - 2).c_str());
    std::vector<std::string> names;
    for (int n = from; n <= to && n - from < 10000; ++n)
        names.push_back(name.substr(0, open) + std::to_string(n) + name.substr(close + 1));
    return names;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> listFiles;
    std::string resources, out;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view flag = argv[i];
        if (flag == "--list") {
            listFiles.emplace_back(argv[i + 1]);
            continue;
        }
        std::string* value = flag == "--resources" ? &resources : flag == "--out" ? &out : nullptr;
        if (!value) {
            std::fprintf(stderr, "placeholder-art: unknown flag %s\n", argv[i]);
            return 2;
        }
        *value = argv[i + 1];
    }
    if (listFiles.empty() || resources.empty() || out.empty() || argc % 2 == 0) {
        std::fprintf(
            stderr, "usage: placeholder-art --list FILE [--list FILE ...] --resources DIR --out DIR\n");
        return 2;
    }
    // A loose picture an earlier list already names keeps that list's entry.
    std::string text;
    std::set<std::string> pictures;
    for (const auto& file : listFiles) {
        std::ifstream in(file);
        if (!in) {
            std::fprintf(stderr, "placeholder-art: cannot read %s\n", file.c_str());
            return 1;
        }
        std::set<std::string> named;
        for (std::string line; std::getline(in, line);) {
            std::istringstream words(line);
            std::string directive, name;
            words >> directive >> name;
            if (directive == "picture") {
                if (pictures.count(name))
                    continue;
                for (const auto& each : expandRange(name))
                    named.insert(each);
            }
            text += line;
            text += '\n';
        }
        pictures.insert(named.begin(), named.end());
    }
    auto list = placeholder::ArtList::parse(text);
    if (!list) {
        std::fprintf(stderr, "placeholder-art: %s\n", list.error().c_str());
        return 1;
    }
    for (const auto& warning : placeholder::completeFromResources(*list, resources))
        std::fprintf(stderr, "placeholder-art: warning: %s\n", warning.c_str());
    auto summary = placeholder::writeArt(*list, out);
    if (!summary) {
        std::fprintf(stderr, "placeholder-art: %s\n", summary.error().c_str());
        return 1;
    }
    std::ofstream(std::string(out) + "/.stamp") << "made by placeholder-art\n";
    std::printf("placeholder-art: %zu libraries with %zu classes, %zu loose pictures -> %s\n",
        summary->libraries, summary->classes, summary->pictures, out.c_str());
    return 0;
}
