// The one-shot celebration animations of "AlertSwf.xml": a pop-up that
// plays its kind's clip once over the screen, without a veil and without
// removing other pop-ups, and removes itself at the configured frame. The
// clip of a kind is downloaded once for the run and replayed from its first
// frame at every later request. Removing a "task" or "qianghuachenggong"
// pop-up makes the pop-up manager raise its upgrade event.
//
//   auto popUp = std::make_shared<AlertSWF>();
//   popUp->SetSrc(GameConfig::resourcePath + "donghua/task.lib", 35, 1000, 600, "task");
#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/media/AssetInstance.h"
#include "platform/media/AssetLibraryLoader.h"
#include "shell/root/PopupManager.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace ui {

// A clip's frames shown one after another, one per displayed frame.
class ClipPlayer : public platform::display::Bitmap {
public:
    explicit ClipPlayer(std::shared_ptr<const platform::ClipFrames> clip);
    // Counted from 1.
    int currentFrame() const { return m_frame; }
    int totalFrames() const;
    // The size of one frame (the first), 0 without frames.
    int frameWidth() const;
    int frameHeight() const;
    void gotoAndPlay(int frame);
    // Moves on by one frame (after the last comes the first again).
    void nextFrame();

private:
    void show();

    std::shared_ptr<const platform::ClipFrames> m_clip;
    std::vector<std::shared_ptr<platform::display::BitmapData>> m_frames;
    int m_frame = 1;
};

// Where clip files come from: downloads a clip library and hands over its
// clip (null when the download or the file fails). Tests give their own.
class ClipSource {
public:
    using Progress = std::function<void(double fraction)>;
    using Done = std::function<void(std::shared_ptr<const platform::ClipFrames>)>;
    virtual ~ClipSource() = default;
    virtual void fetch(const std::string& url, Progress progress, Done done) = 0;
};

// The client's clip source: the clip library at the URL downloaded with the
// root's HTTP loader and opened off the main thread; its first clip class.
class NetClipSource : public ClipSource {
public:
    NetClipSource(platform::MainLoop& loop, platform::net::HttpLoader& http);
    void fetch(const std::string& url, Progress progress, Done done) override;

private:
    platform::net::HttpLoader& m_http;
    platform::AssetLibraryLoader m_libraries;
};

class AlertSWF : public platform::display::Sprite, public shell::AnimationPopUp {
public:
    AlertSWF();
    ~AlertSWF() override;

    // Starts the pop-up: the cached clip at once, or the clip downloaded
    // from URL first (the busy display showing while it comes).
    void SetSrc(const std::string& url, int frameCount, int width, int height, const std::string& type);

    std::string_view animationKind() const override { return stype; }
    std::string stype;

    // The clip source of the run; by default a NetClipSource over the
    // root's loop and loader, made on first use.
    static void setClipSource(ClipSource* source);
    // Forgets every cached clip and the default source (tests, and the end
    // of the run).
    static void clearCache();
    static bool cached(const std::string& type);

private:
    void play(const std::shared_ptr<ClipPlayer>& player);
    void onFrame(platform::Event& event);
    void close();

    int m_frameCount = 0;
    int m_width = 0;
    int m_height = 0;
    bool m_downloading = false;
    bool m_shownLoading = false;
    std::shared_ptr<ClipPlayer> m_player;
    platform::ListenerToken m_watch;
};

} // namespace ui
