/*
 * Plays a clip once as a pop-up and takes it away at a configured frame. SetSrc looks for a
 * ClipPlayer of the requested type in a process-wide cache; on a miss it fetches the clip from the
 * current ClipSource and caches the new player before play runs. play puts the player in the
 * pop-up, and ENTER_FRAME events then advance it until close. Pop-ups of one type can share a
 * player, so the player's parent tells which of them drives it.
 */
#include "ui/boxes/AlertSWF.h"

#include "platform/core/Log.h"
#include "platform/media/AssetLibrary.h"
#include "platform/net/HttpLoader.h"
#include "shell/root/Application.h"
#include "shell/root/ScreenAdm.h"
#include "shell/root/Tovalo.h"

namespace ui {
namespace {

struct ClipCache {
    // Not owned: whoever sets it must clear it before the source is destroyed.
    ClipSource* source = nullptr;
    std::unique_ptr<NetClipSource> net;
    std::map<std::string, std::shared_ptr<ClipPlayer>> players; // by type, for the run
};

ClipCache& cache()
{
    static ClipCache c;
    return c;
}

// A source that was set wins over the default one. Gives null if the default has not been made and
// the root lacks a loop or loader; nothing is stored then, so a later call tries again.
ClipSource* source()
{
    if (cache().source)
        return cache().source;
    auto& net = cache().net;
    const auto& services = shell::Tovalo::services();
    if (!net && services.loop && services.loader)
        net = std::make_unique<NetClipSource>(*services.loop, *services.loader);
    return net.get();
}

} // namespace

NetClipSource::NetClipSource(platform::MainLoop& loop, platform::net::HttpLoader& http)
    : m_http(http)
    , m_libraries(loop)
{
}

void NetClipSource::fetch(const std::string& url, Progress progress, Done done)
{
    m_libraries.loadUrl(m_http, url, std::move(progress),
        [url, done](platform::Parsed<std::shared_ptr<const platform::AssetLibrary>> library) {
            if (!library) {
                platform::log::info("AlertSWF", "clip ", url, " not loaded: ", library.error());
                done(nullptr);
                return;
            }
            // The first definition of kind Clip wins; other kinds are passed over.
            for (const auto& name : (*library)->definitionNames()) {
                if ((*library)->kindOf(name) == platform::AssetKind::Clip) {
                    done((*library)->getDefinition(name)->clip);
                    return;
                }
            }
            platform::log::info("AlertSWF", "clip ", url, " holds no clip");
            done(nullptr);
        });
}

// Cuts the sheet into one bitmap per frame up front. A null clip or sheet leaves no frames, and
// then the sizes read 0 and show() sets no bitmap.
ClipPlayer::ClipPlayer(std::shared_ptr<const platform::ClipFrames> clip)
    : m_clip(std::move(clip))
{
    setClassName("ClipPlayer");
    if (m_clip && m_clip->sheet) {
        auto sheet = platform::display::BitmapData::fromPremultiplied(int(m_clip->sheet->width),
            int(m_clip->sheet->height), m_clip->sheet->pixels.data(), int(m_clip->sheet->width * 4));
        for (const auto& rect : m_clip->frames) {
            if (sheet)
                m_frames.push_back(sheet->subRect(
                    {double(rect.x), double(rect.y), double(rect.width), double(rect.height)}));
        }
    }
    show();
}

int ClipPlayer::totalFrames() const
{
    return int(m_frames.size());
}

int ClipPlayer::frameWidth() const
{
    return m_frames.empty() || !m_frames[0] ? 0 : m_frames[0]->width();
}

int ClipPlayer::frameHeight() const
{
    return m_frames.empty() || !m_frames[0] ? 0 : m_frames[0]->height();
}

void ClipPlayer::gotoAndPlay(int frame)
{
    m_frame = frame;
    show();
}

void ClipPlayer::nextFrame()
{
    m_frame = m_frame >= totalFrames() ? 1 : m_frame + 1;
    show();
}

// A frame number outside 1 to totalFrames() leaves the bitmap as it was, though m_frame keeps the
// number.
void ClipPlayer::show()
{
    if (m_frame >= 1 && m_frame <= totalFrames())
        setBitmapData(m_frames[size_t(m_frame - 1)]);
}

AlertSWF::AlertSWF()
{
    setClassName("AlertSWF");
}

AlertSWF::~AlertSWF() = default;

void AlertSWF::setClipSource(ClipSource* clipSource)
{
    cache().source = clipSource;
}

// A source given to setClipSource stays in force and has to be unset separately.
void AlertSWF::clearCache()
{
    cache().players.clear();
    cache().net.reset();
}

bool AlertSWF::cached(const std::string& type)
{
    return cache().players.count(type) > 0;
}

void AlertSWF::SetSrc(const std::string& url, int frameCount, int width, int height, const std::string& type)
{
    m_frameCount = frameCount;
    m_width = width;
    m_height = height;
    stype = type;
    // Only finished downloads are in the cache, so a second request made while the first is still
    // loading fetches the clip again.
    if (auto found = cache().players.find(type); found != cache().players.end()) {
        play(found->second);
        return;
    }
    m_downloading = true;
    std::weak_ptr<AlertSWF> weak = std::static_pointer_cast<AlertSWF>(shared_from_this());
    auto progress = [weak](double) {
        if (auto self = weak.lock()) {
            self->m_shownLoading = true;
            shell::Application::holdLoading(self.get());
        }
    };
    // The download keeps the pop-up until it ends, as nothing else holds it yet.
    auto self = std::static_pointer_cast<AlertSWF>(shared_from_this());
    auto* clips = source();
    if (!clips) {
        platform::log::info("AlertSWF", "no clip source for ", url);
        return;
    }
    clips->fetch(url, progress, [self, type](std::shared_ptr<const platform::ClipFrames> clip) {
        self->m_downloading = false;
        // The indicator this download put up comes down whether or not the
        // clip came; a failed clip shows nothing.
        if (self->m_shownLoading)
            shell::Application::releaseLoading(self.get());
        if (!clip)
            return;
        auto player = std::make_shared<ClipPlayer>(std::move(clip));
        cache().players[type] = player;
        self->play(player);
    });
}

void AlertSWF::play(const std::shared_ptr<ClipPlayer>& player)
{
    m_player = player;
    addChild(player); // Taken from an earlier pop-up of the kind, if it shows there.
    player->gotoAndPlay(1);
    // A clip drawn smaller than its design size (the placeholder art's are a
    // quarter) is shown at that size.
    if (player->frameWidth() > 0 && player->frameHeight() > 0 && m_width > 0 && m_height > 0) {
        // The divisors are the frame bitmap's own size, so replaying does not compound the scale:
        // a 250 x 150 frame with a 1000 x 600 design size gets 4 both ways.
        player->setScaleX(double(m_width) / player->frameWidth());
        player->setScaleY(double(m_height) / player->frameHeight());
    }
    const int screenWidth = shell::ScreenAdm::localScreenWidth > 0 ? shell::ScreenAdm::localScreenWidth
                                                                   : shell::ScreenAdm::kDesignWidth;
    const int screenHeight = shell::ScreenAdm::localScreenHeight > 0 ? shell::ScreenAdm::localScreenHeight
                                                                     : shell::ScreenAdm::kDesignHeight;
    // On a 960 x 640 screen a 1000 x 600 clip goes to (-20, 20), hanging over equally at left and
    // right.
    shell::Application::interese()->popupManager().addPopUp(shared_from_this(),
        {.modal = false,
            .removeOthers = false,
            .centre = false,
            .x = (screenWidth - m_width) / 2,
            .y = (screenHeight - m_height) / 2});
    m_watch
        = addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event& event) { onFrame(event); });
}

void AlertSWF::onFrame(platform::Event& event)
{
    if (event.target() != this || !m_player)
        return;
    // If a later pop-up has taken the player, that one advances it and this one only reads the
    // frame; otherwise the clip would step twice per displayed frame.
    if (m_player->parent() == this)
        m_player->nextFrame();
    // Playing starts at 1 and the step comes before this check, so a count of 35 closes on the
    // 34th event and a count of 0 on the first.
    if (m_player->currentFrame() >= m_frameCount)
        close();
}

void AlertSWF::close()
{
    // Removing the pop-up may drop the last other reference, so this one keeps the object alive
    // until the method returns.
    auto keep = shared_from_this();
    if (m_player && m_player->parent() == this)
        removeChild(m_player.get());
    m_watch.reset();
    m_player.reset(); // The cache keeps the clip for the next request.
    shell::Application::interese()->popupManager().removePopUp(this);
}

} // namespace ui
