/*
 * Checks ZipArchive against archives made on the spot with ZipWriter, so no sample files are
 * needed. The tests cover the listing and reading of entries, input that is no archive, the limits
 * applied at open, and an entry whose header understates its size. The last one edits the finished
 * bytes by hand.
 */
#include "platform/formats/ZipArchive.h"
#include "platform/formats/ZipWriter.h"

#include <gtest/gtest.h>

#include <cstring>

namespace platform {
namespace {

std::vector<std::uint8_t> bytesOf(std::string_view text)
{
    return {text.begin(), text.end()};
}

// EXPECT is used because gtest's ASSERT macros need a function returning void. If writing fails,
// the test is marked failed and gets an empty vector, which open() refuses.
std::vector<std::uint8_t> archiveOf(const std::vector<std::pair<std::string, std::string>>& files)
{
    ZipWriter writer;
    for (const auto& [name, text] : files)
        writer.add(name, text);
    auto zip = writer.finish();
    EXPECT_TRUE(zip) << zip.error();
    return zip ? *zip : std::vector<std::uint8_t>();
}

TEST(ZipArchive, ListsAndReadsEntriesInArchiveOrder)
{
    auto zip = ZipArchive::open(archiveOf({{"b.txt", "second"}, {"pics/a.png", "first"}, {"empty", ""}}));
    ASSERT_TRUE(zip) << zip.error();
    ASSERT_EQ(zip->entries().size(), 3u);
    EXPECT_EQ(zip->entries()[0].name, "b.txt");
    EXPECT_EQ(zip->entries()[1].name, "pics/a.png");
    EXPECT_EQ(zip->entries()[1].size, 5u);
    EXPECT_EQ(*zip->read("pics/a.png"), bytesOf("first"));
    EXPECT_EQ(*zip->read(0), bytesOf("second"));
    // An empty file reads as a success with no bytes, unlike the missing name and the index past
    // the end below.
    EXPECT_TRUE(zip->read("empty")->empty());
    EXPECT_FALSE(zip->read("missing"));
    EXPECT_FALSE(zip->read(7));
}

TEST(ZipArchive, RefusesWhatIsNotAnArchive)
{
    // The ZIP directory stands at the end of the file, so the first half of a good archive has
    // lost it.
    auto full = archiveOf({{"a", std::string(1000, 'a')}});
    const std::vector<std::vector<std::uint8_t>> cases = {
        {},
        bytesOf("PK\3\4 not really"),
        bytesOf("<xml/>"),
        std::vector<std::uint8_t>(full.begin(), full.begin() + static_cast<long>(full.size() / 2)),
    };
    for (const auto& bytes : cases) {
        SCOPED_TRACE(bytes.size());
        auto zip = ZipArchive::open(bytes);
        EXPECT_FALSE(zip);
        EXPECT_FALSE(zip.error().empty());
    }
}

// A megabyte of zeros deflates to about a kilobyte: the limits judge the
// declared unpacked size, before anything is inflated.
TEST(ZipArchive, RefusesAnArchiveThatUnpacksPastItsLimits)
{
    auto bomb = archiveOf({{"zeros", std::string(1 << 20, '\0')}, {"more", std::string(1 << 20, '\0')}});
    ASSERT_LT(bomb.size(), 20000u);

    EXPECT_FALSE(ZipArchive::open(bomb, ZipLimits {.maxEntryBytes = 1 << 19}));
    // 3 << 19 is 1.5 MiB: the first entry brings the total to 1 MiB and passes, the second brings
    // it to 2 MiB and is refused.
    EXPECT_FALSE(ZipArchive::open(bomb, ZipLimits {.maxTotalBytes = 3 << 19}));
    EXPECT_FALSE(ZipArchive::open(bomb, ZipLimits {.maxEntries = 1}));
    // Two entries and exactly 2 MiB: a limit that is reached but not passed is accepted.
    EXPECT_TRUE(ZipArchive::open(bomb, ZipLimits {.maxEntries = 2, .maxTotalBytes = 2 << 20}));
}

// Overwrites the unpacked size in both places that hold it, so the two headers still agree when
// open() runs its consistency check. The loop bound keeps the four-byte writes inside the buffer.
void patchUnpackedSizes(std::vector<std::uint8_t>& zip, std::uint32_t size)
{
    for (std::size_t i = 0; i + 30 < zip.size(); ++i) {
        if (std::memcmp(&zip[i], "PK\3\4", 4) == 0)
            std::memcpy(&zip[i + 22], &size, 4); // Local header.
        else if (std::memcmp(&zip[i], "PK\1\2", 4) == 0)
            std::memcpy(&zip[i + 24], &size, 4); // Central directory.
    }
}

TEST(ZipArchive, RefusesAnEntryThatUnpacksToMoreThanItDeclares)
{
    ZipWriter writer;
    // Stored, so the 1000 bytes lie in the archive as they are while the headers claim 10.
    writer.add("a", std::string(1000, 'x'), ZipWriter::Compression::Store);
    auto bytes = *writer.finish();
    patchUnpackedSizes(bytes, 10);

    auto zip = ZipArchive::open(bytes);
    ASSERT_TRUE(zip) << zip.error();
    ASSERT_EQ(zip->entries().at(0).size, 10u);
    auto read = zip->read("a");
    EXPECT_FALSE(read);
    // Looks for the wording of read()'s own size check, so a failure for another reason does not
    // pass.
    EXPECT_NE(read.error().find("declared size"), std::string::npos) << read.error();
}

} // namespace
} // namespace platform
