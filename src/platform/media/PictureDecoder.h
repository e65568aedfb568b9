// Decodes pictures off the main thread; the result arrives on the main
// thread, in the order asked. A corrupt picture arrives as an error.
//
//   decoder.decode(std::move(bytes), [weak](Parsed<SharedPicture> picture) {
//       if (auto view = weak.lock(); view && picture)
//           view->show(*picture);
//   });
#pragma once

#include "platform/core/MainLoop.h"
#include "platform/media/BackgroundWorker.h"
#include "platform/media/DecodedPicture.h"

#include <memory>

namespace platform {

class PictureDecoder {
public:
    using Done = std::function<void(Parsed<SharedPicture>)>;

    explicit PictureDecoder(PostToMain post, PictureLimits limits = {});
    explicit PictureDecoder(MainLoop& loop, PictureLimits limits = {});

    void decode(std::vector<std::uint8_t> bytes, Done done);

private:
    PictureLimits m_limits;
    BackgroundWorker m_worker;
};

} // namespace platform
