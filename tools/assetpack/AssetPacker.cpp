/*
 * Packs an asset folder into one library archive and, as a separate step, writes archive bytes to
 * disk. Packing parses the manifest, zips it with the files it names and loads the result back
 * before reporting it, so an archive that does not load yields a failure instead of bytes.
 */
#include "assetpack/AssetPacker.h"

#include "platform/formats/ZipWriter.h"
#include "platform/media/AssetLibrary.h"

#include <fstream>
#include <iterator>
#include <set>

namespace assetpack {

using platform::Parsed;

namespace {

Parsed<std::vector<std::uint8_t>> readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return Parsed<std::vector<std::uint8_t>>::failure("cannot read " + path.string());
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Pictures and Ogg sounds are packed already; deflating them again only costs time.
platform::ZipWriter::Compression compressionFor(const std::string& file)
{
    // The match is case-sensitive: "a.png" is stored, while "a.PNG" is deflated.
    for (const char* packed : {".png", ".jpg", ".jpeg", ".ogg"}) {
        if (file.ends_with(packed))
            return platform::ZipWriter::Compression::Store;
    }
    return platform::ZipWriter::Compression::Deflate;
}

} // namespace

Parsed<PackReport> packFolder(const std::filesystem::path& folder)
{
    using Result = Parsed<PackReport>;
    const std::string manifestName(platform::AssetManifest::kFileName);
    auto manifestBytes = readFile(folder / manifestName);
    if (!manifestBytes)
        return Result::failure(manifestBytes.error());
    std::string manifestText(manifestBytes->begin(), manifestBytes->end());
    auto manifest = platform::parseAssetManifest(manifestText);
    if (!manifest)
        return Result::failure(manifest.error());

    platform::ZipWriter zip;
    zip.add(manifestName, manifestText);
    std::set<std::string> packed;
    for (const platform::ClassSpec& spec : manifest->classes) {
        // A class may name no file, and insert reports false for a path already taken, so two
        // classes sharing a picture pack it once.
        if (spec.file.empty() || !packed.insert(spec.file).second)
            continue;
        // The manifest check keeps every file a relative path without "..".
        auto data = readFile(folder / spec.file);
        if (!data)
            return Result::failure("class \"" + spec.name + "\": " + data.error());
        zip.add(spec.file, *data, compressionFor(spec.file));
    }
    auto bytes = zip.finish();
    if (!bytes)
        return Result::failure(bytes.error());

    // Load it as the client will: every picture decodes, every sound is what it says.
    auto library = platform::AssetLibrary::fromBytes(*bytes);
    if (!library)
        return Result::failure(library.error());
    // The class count includes classes without a file; the file count covers distinct files and
    // leaves out the manifest.
    return PackReport {std::move(*bytes), manifest->classes.size(), packed.size()};
}

// Writes beside the target and then renames, so a failed write leaves an existing library
// untouched.
Parsed<bool> writeLibrary(const std::filesystem::path& target, const std::vector<std::uint8_t>& bytes)
{
    std::filesystem::path partial = target;
    partial += ".partial";
    {
        // The enclosing block closes the file before the rename.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Flushing brings out errors still waiting in the buffer; a failed open ends up here too.
        if (!out.flush()) {
            std::error_code ignored;
            std::filesystem::remove(partial, ignored);
            return Parsed<bool>::failure("cannot write " + partial.string());
        }
    }
    std::error_code error;
    std::filesystem::rename(partial, target, error);
    if (error)
        return Parsed<bool>::failure("cannot rename to " + target.string() + ": " + error.message());
    return true;
}

} // namespace assetpack
