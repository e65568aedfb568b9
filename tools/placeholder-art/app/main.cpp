// placeholder-art --list FILE --resources DIR --out DIR: makes the placeholder
// pictures, sounds and libraries that the list names (and that the resources'
// configuration, picture list and animation list need) under DIR. Run by the
// build; each gap in the list is a warning line, never a silent hole.
#include "placeholder-art/Generator.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

int main(int argc, char** argv)
{
    std::string listFile, resources, out;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view flag = argv[i];
        std::string* value = flag == "--list" ? &listFile
            : flag == "--resources"           ? &resources
            : flag == "--out"                 ? &out
                                              : nullptr;
        if (!value) {
            std::fprintf(stderr, "placeholder-art: unknown flag %s\n", argv[i]);
            return 2;
        }
        *value = argv[i + 1];
    }
    if (listFile.empty() || resources.empty() || out.empty() || argc % 2 == 0) {
        std::fprintf(stderr, "usage: placeholder-art --list FILE --resources DIR --out DIR\n");
        return 2;
    }
    auto list = placeholder::ArtList::fromFile(listFile);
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
