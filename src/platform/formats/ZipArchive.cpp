/*
 * Lists and unpacks a ZIP archive held in memory, by way of libzip. open() moves the bytes into a
 * shared handle, opens libzip over them and walks the entries once, checking declared sizes
 * against the limits and noting each file's libzip index. read() turns a position in that list
 * back into the libzip index and inflates the entry under the handle's mutex. Copies of a
 * ZipArchive share one handle, and so one buffer and one lock.
 */
#include "platform/formats/ZipArchive.h"

#include <zip.h>

#include <algorithm>
#include <mutex>

namespace platform {

namespace detail {

// libzip reads from the buffer it was given, so the handle owns both. One
// archive is not safe for two threads at once; the mutex makes read() so.
struct ZipHandle {
    std::vector<std::uint8_t> bytes;
    zip_t* zip = nullptr;
    std::mutex mutex;

    // This body runs before the members are destroyed, so libzip lets go of the buffer while the
    // bytes still exist.
    ~ZipHandle()
    {
        if (zip)
            zip_discard(zip);
    }
};

} // namespace detail

namespace {

// Copies the message before zip_error_fini(), which may free the text; the caller's error is used
// up afterwards.
std::string errorText(zip_error_t* error)
{
    std::string text = zip_error_strerror(error);
    zip_error_fini(error);
    return text;
}

} // namespace

Parsed<ZipArchive> ZipArchive::open(std::span<const std::uint8_t> bytes, const ZipLimits& limits)
{
    return open(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), limits);
}

Parsed<ZipArchive> ZipArchive::open(std::vector<std::uint8_t> bytes, const ZipLimits& limits)
{
    auto handle = std::make_shared<detail::ZipHandle>();
    handle->bytes = std::move(bytes);
    if (handle->bytes.empty())
        return Parsed<ZipArchive>::failure("not a ZIP archive: no bytes");

    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(handle->bytes.data(), handle->bytes.size(), 0, &error);
    if (!source)
        return Parsed<ZipArchive>::failure("not a ZIP archive: " + errorText(&error));
    // On success the zip handle owns the source, and the handle's destructor cleans up at every
    // later return. On failure the source is still ours to free.
    handle->zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!handle->zip) {
        zip_source_free(source);
        return Parsed<ZipArchive>::failure("not a ZIP archive: " + errorText(&error));
    }
    zip_error_fini(&error);

    zip_int64_t count = zip_get_num_entries(handle->zip, 0);
    if (count < 0 || static_cast<std::uint64_t>(count) > limits.maxEntries)
        return Parsed<ZipArchive>::failure(
            "ZIP archive has too many entries (" + std::to_string(count) + ")");

    ZipArchive archive;
    std::uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(handle->zip, static_cast<zip_uint64_t>(i), 0, &stat) != 0)
            return Parsed<ZipArchive>::failure("ZIP archive entry " + std::to_string(i) + " is unreadable");
        const zip_uint64_t needed = ZIP_STAT_NAME | ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE;
        if ((stat.valid & needed) != needed || !stat.name)
            return Parsed<ZipArchive>::failure(
                "ZIP archive entry " + std::to_string(i) + " has no name or size");
        std::string name = stat.name;
        // A folder entry counts towards maxEntries but is not listed, so list positions and libzip
        // indexes drift apart: with "pics/" then "pics/a.png", entry 0 has libzip index 1.
        if (!name.empty() && name.back() == '/')
            continue;
        if (stat.size > limits.maxEntryBytes)
            return Parsed<ZipArchive>::failure("ZIP entry \"" + name + "\" unpacks to "
                + std::to_string(stat.size) + " bytes, over the limit");
        // The size was held to maxEntryBytes just above and the total so far is within its own
        // limit, so with the default limits this sum stays far from wrapping.
        total += stat.size;
        if (total > limits.maxTotalBytes)
            return Parsed<ZipArchive>::failure(
                "ZIP archive unpacks to more than " + std::to_string(limits.maxTotalBytes) + " bytes");
        archive.m_entries.push_back({std::move(name), stat.size, stat.comp_size});
        archive.m_indexInZip.push_back(static_cast<std::uint64_t>(i));
    }
    archive.m_handle = std::move(handle);
    return archive;
}

bool ZipArchive::contains(std::string_view name) const
{
    return std::any_of(m_entries.begin(), m_entries.end(), [&](const ZipEntry& e) { return e.name == name; });
}

Parsed<std::vector<std::uint8_t>> ZipArchive::read(std::string_view name) const
{
    // Names must match exactly, case included; if two entries share a name, the first one is read.
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].name == name)
            return read(i);
    }
    return Parsed<std::vector<std::uint8_t>>::failure("no ZIP entry \"" + std::string(name) + "\"");
}

Parsed<std::vector<std::uint8_t>> ZipArchive::read(std::size_t entryIndex) const
{
    using Result = Parsed<std::vector<std::uint8_t>>;
    if (!m_handle || entryIndex >= m_entries.size())
        return Result::failure("no ZIP entry " + std::to_string(entryIndex));
    const ZipEntry& entry = m_entries[entryIndex];
    // Held until the return, so it covers the error text as well, which libzip keeps in the shared
    // handle.
    std::lock_guard lock(m_handle->mutex);

    zip_file_t* file = zip_fopen_index(m_handle->zip, m_indexInZip[entryIndex], 0);
    if (!file)
        return Result::failure("ZIP entry \"" + entry.name + "\": " + zip_strerror(m_handle->zip));

    // The declared size was checked against the limits at open; the data may
    // still lie about it, so read one byte more than declared to catch that.
    std::vector<std::uint8_t> data(static_cast<std::size_t>(entry.size) + 1);
    std::size_t got = 0;
    std::string failure;
    // zip_fread() may give less than asked, so go on until the end or a full buffer. An entry
    // declared as 10 bytes has a buffer of 11: if 1000 bytes follow, got ends at 11, and if only 7
    // do, at 7; both are refused below.
    while (got < data.size()) {
        zip_int64_t n = zip_fread(file, data.data() + got, data.size() - got);
        if (n < 0) {
            // Copied now, because the text belongs to the file that zip_fclose() ends.
            failure = zip_file_strerror(file);
            break;
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    zip_fclose(file);
    if (!failure.empty())
        return Result::failure("ZIP entry \"" + entry.name + "\": " + failure);
    if (got != entry.size)
        return Result::failure("ZIP entry \"" + entry.name + "\" does not unpack to its declared size");
    data.resize(got);
    return data;
}

} // namespace platform
