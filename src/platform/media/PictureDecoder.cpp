/*
 * Wraps decodePicture as a BackgroundWorker job and passes on either a shared picture or the
 * decoder's error text.
 */
#include "platform/media/PictureDecoder.h"

namespace platform {

PictureDecoder::PictureDecoder(PostToMain post, PictureLimits limits)
    : m_limits(limits)
    , m_worker(std::move(post))
{
}

// The loop is held by reference and must outlive the decoder.
PictureDecoder::PictureDecoder(MainLoop& loop, PictureLimits limits)
    : PictureDecoder([&loop](std::function<void()> call) { loop.post(std::move(call)); }, limits)
{
}

void PictureDecoder::decode(std::vector<std::uint8_t> bytes, Done done)
{
    // std::function may copy its callable; sharing the bytes keeps such a copy from duplicating
    // the whole file.
    auto shared = std::make_shared<std::vector<std::uint8_t>>(std::move(bytes));
    m_worker.run<Parsed<SharedPicture>>(
        [shared, limits = m_limits]() -> Parsed<SharedPicture> {
            auto picture = decodePicture(*shared, limits);
            if (!picture)
                return Parsed<SharedPicture>::failure(picture.error());
            return SharedPicture(std::make_shared<DecodedPicture>(std::move(*picture)));
        },
        std::move(done));
}

} // namespace platform
