/*
 * Collects named byte blocks and writes them out as one ZIP archive through libzip. add() keeps
 * its own copy of the data; finish() hands those copies to libzip, lets zip_close() compress them
 * into a memory source, and reads that source back into a vector. finish() leaves the entries as
 * they were, so it can be called again after more are added.
 */
#include "platform/formats/ZipWriter.h"

#include <zip.h>

namespace platform {

void ZipWriter::add(std::string name, std::span<const std::uint8_t> bytes, Compression compression)
{
    m_entries.push_back(
        {std::move(name), std::vector<std::uint8_t>(bytes.begin(), bytes.end()), compression});
}

void ZipWriter::add(std::string name, std::string_view text, Compression compression)
{
    auto data = reinterpret_cast<const std::uint8_t*>(text.data());
    add(std::move(name), std::span<const std::uint8_t>(data, text.size()), compression);
}

Parsed<std::vector<std::uint8_t>> ZipWriter::finish() const
{
    using Result = Parsed<std::vector<std::uint8_t>>;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!target) {
        zip_error_fini(&error);
        return Result::failure("cannot make a ZIP buffer");
    }
    // Keep the buffer source past zip_close(), which would free it otherwise.
    zip_source_keep(target);
    zip_t* zip = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    zip_error_fini(&error);
    if (!zip) {
        zip_source_free(target);
        return Result::failure("cannot start a ZIP archive");
    }

    // For failures while the archive is still open: it drops the archive, then the extra reference
    // taken above. It must not be used once zip_close() has succeeded, as the archive handle is
    // gone by then.
    auto fail = [&](const std::string& why) {
        zip_discard(zip);
        zip_source_free(target);
        return Result::failure(why);
    };
    for (const Entry& entry : m_entries) {
        // The final 0 tells libzip not to free the bytes. It reads them only in zip_close(), so
        // m_entries must stay unchanged until then.
        zip_source_t* data = zip_source_buffer(zip, entry.bytes.data(), entry.bytes.size(), 0);
        if (!data)
            return fail("cannot add \"" + entry.name + "\"");
        // With ZIP_FL_OVERWRITE, adding a name twice leaves one entry, in the first one's place
        // with the second one's bytes. On success the archive owns the data source; on failure it
        // must be freed here.
        zip_int64_t index = zip_file_add(zip, entry.name.c_str(), data, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(data);
            return fail("cannot add \"" + entry.name + "\": " + zip_strerror(zip));
        }
        zip_int32_t method = entry.compression == Compression::Store ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
        if (zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), method, 0) != 0)
            return fail("cannot set the compression of \"" + entry.name + "\"");
    }
    // A failed close leaves the archive open, so it still has to be discarded.
    if (zip_close(zip) != 0) {
        std::string why = zip_strerror(zip);
        return fail("cannot write the ZIP archive: " + why);
    }

    std::vector<std::uint8_t> bytes;
    if (zip_source_open(target) == 0) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_source_stat(target, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE))
            bytes.resize(static_cast<std::size_t>(stat.size));
        std::size_t got = 0;
        while (got < bytes.size()) {
            zip_int64_t n = zip_source_read(target, bytes.data() + got, bytes.size() - got);
            if (n <= 0)
                break;
            got += static_cast<std::size_t>(n);
        }
        bytes.resize(got);
        zip_source_close(target);
    }
    zip_source_free(target);
    // libzip writes no archive when there are no entries, so finish() without any add() ends here,
    // as does a target that could not be opened.
    if (bytes.empty())
        return Result::failure("the ZIP archive came out empty");
    return bytes;
}

} // namespace platform
