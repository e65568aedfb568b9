#include "platform/media/detail/JpegDecode.h"

#include <bit>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace platform::detail {

namespace {

// libjpeg reports errors by longjmp. Everything that lives across the jump
// is in this struct, owned by the caller, so no C++ object of the jumping
// frame is left half-changed.
struct JpegErrors {
    jpeg_error_mgr manager; // First, so libjpeg's pointer to it is one to the whole.
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

struct JpegJob {
    JpegErrors errors {};
    jpeg_progress_mgr progress {};
    const PictureLimits* limits = nullptr;
    DecodedPicture picture;
    std::string refusal;
};

[[noreturn]] void onError(j_common_ptr cinfo)
{
    auto* errors = reinterpret_cast<JpegErrors*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, errors->message);
    std::longjmp(errors->jump, 1);
}

void onMessage(j_common_ptr)
{
}

// A progressive file may hold thousands of tiny scans, each a pass over the
// whole picture; real pictures have a dozen.
void onProgress(j_common_ptr cinfo)
{
    if (cinfo->is_decompressor) {
        auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
        if (d->input_scan_number > 256) {
            auto* errors = reinterpret_cast<JpegErrors*>(cinfo->err);
            std::snprintf(errors->message, sizeof errors->message, "too many scans");
            std::longjmp(errors->jump, 1);
        }
    }
}

// Kept out of decodeInto(), whose locals must not live across the jump.
[[gnu::noinline]] bool judgeSize(JpegJob* job, std::uint32_t width, std::uint32_t height)
{
    job->refusal = checkPictureSize(width, height, *job->limits);
    return job->refusal.empty();
}

[[gnu::noinline]] void makeRoom(JpegJob* job, std::uint32_t width, std::uint32_t height)
{
    job->picture.width = width;
    job->picture.height = height;
    job->picture.pixels.resize(std::size_t(width) * height);
}

bool decodeInto(std::span<const std::uint8_t> bytes, JpegJob* job)
{
    jpeg_decompress_struct cinfo;
    cinfo.err = jpeg_std_error(&job->errors.manager);
    job->errors.manager.error_exit = onError;
    job->errors.manager.output_message = onMessage;
    if (setjmp(job->errors.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    job->progress.progress_monitor = onProgress;
    cinfo.progress = &job->progress;
    jpeg_mem_src(&cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&cinfo, TRUE);
    if (!judgeSize(job, cinfo.image_width, cinfo.image_height)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    // libjpeg-turbo writes the words straight, alpha 0xFF (opaque, so already premultiplied).
    cinfo.out_color_space = std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;
    jpeg_start_decompress(&cinfo);
    makeRoom(job, cinfo.output_width, cinfo.output_height);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = reinterpret_cast<JSAMPROW>(
            job->picture.pixels.data() + std::size_t(cinfo.output_scanline) * cinfo.output_width);
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

} // namespace

Parsed<DecodedPicture> decodeJpeg(std::span<const std::uint8_t> bytes, const PictureLimits& limits)
{
    JpegJob job;
    job.limits = &limits;
    if (!decodeInto(bytes, &job))
        return Parsed<DecodedPicture>::failure(
            "JPEG: " + (job.refusal.empty() ? std::string(job.errors.message) : job.refusal));
    return std::move(job.picture);
}

} // namespace platform::detail
