/*
 * Connects the picture source interface to the HTTP loader, the picture decoder and the library
 * loader. The three operations are independent, and the caller chains them by handing the fetched
 * bytes to one of the other two. Each failure is logged here and reaches the caller only as an
 * empty result, without its reason.
 */
#include "ui/pictures/NetPictureSource.h"

#include "platform/core/Log.h"
#include "platform/media/AssetLibrary.h"
#include "platform/net/HttpLoader.h"
#include "ui/pictures/PictureConversion.h"

namespace ui {

namespace {

constexpr std::string_view kArea = "pictures";

} // namespace

NetPictureSource::NetPictureSource(platform::net::HttpLoader& loader, platform::PostToMain post)
    : m_loader(loader)
    , m_decoder(post)
    , m_libraries(post)
{
}

void NetPictureSource::fetch(const std::string& url, Progress progress, Fetched done)
{
    auto request = platform::net::HttpRequest::get(url);
    request.onProgress = std::move(progress);
    // The URL is captured by copy, because the answer can come after the caller's string is gone.
    m_loader.load(std::move(request), [url, done = std::move(done)](const platform::net::HttpResult& result) {
        if (!result.ok()) {
            platform::log::info(kArea, "no file from ", url, ": ", result.describe());
            return done(std::nullopt);
        }
        // The result is const, so the body is copied into bytes that the caller owns.
        done(Bytes(result.body.begin(), result.body.end()));
    });
}

void NetPictureSource::decodePicture(Bytes bytes, Decoded done)
{
    m_decoder.decode(
        std::move(bytes), [done = std::move(done)](platform::Parsed<platform::SharedPicture> picture) {
            if (!picture) {
                platform::log::info(kArea, "not a picture: ", picture.error());
                return done(nullptr);
            }
            // The first star takes the value out of the parse result, the second reaches the
            // shared picture itself.
            done(toBitmapData(**picture));
        });
}

void NetPictureSource::openLibrary(Bytes bytes, Opened done)
{
    m_libraries.loadBytes(
        std::move(bytes), {}, [done = std::move(done)](platform::Parsed<LibraryPtr> library) {
            if (!library) {
                platform::log::info(kArea, "not an asset library: ", library.error());
                return done(nullptr);
            }
            done(std::move(*library));
        });
}

} // namespace ui
