// placeholder-art --list FILE [--list FILE ...] --resources DIR --out DIR:
// makes the placeholder pictures, sounds and libraries that the lists name
// (and that the resources' configuration, picture list and animation list
// need) under DIR. Several lists read as one, in order: the shared list, the
// families' lists, the tables' pictures (see ArtList::merge). Run by the
// build; each gap in the lists is a warning line, never a silent hole.
#include "placeholder-art/Generator.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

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
    auto list = placeholder::ArtList::fromFiles({listFiles.begin(), listFiles.end()});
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
