// assetpack FOLDER OUTPUT: packs FOLDER (its library.json and the files it
// names) into the asset library OUTPUT.
#include "assetpack/AssetPacker.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: assetpack FOLDER OUTPUT\n");
        return 2;
    }
    auto report = assetpack::packFolder(argv[1]);
    if (!report) {
        std::fprintf(stderr, "assetpack: %s\n", report.error().c_str());
        return 1;
    }
    auto written = assetpack::writeLibrary(argv[2], report->library);
    if (!written) {
        std::fprintf(stderr, "assetpack: %s\n", written.error().c_str());
        return 1;
    }
    std::printf("assetpack: %zu classes, %zu files, %zu bytes -> %s\n", report->classes, report->files,
        report->library.size(), argv[2]);
    return 0;
}
