// What the account module takes from the client at start-up: the picture
// source and collection (the picture list, the main library and the sets),
// the bitmap loader of the carousels, the embedding page (the reload link)
// and the tween engine of the slides. Set by the app once the picture
// services exist; tests set their own.
#pragma once

namespace platform {
class PageBridge;
class TweenEngine;
} // namespace platform

namespace ui {
class BitmapDataLoader;
class PicCollection;
class PictureSource;
} // namespace ui

namespace account {

struct AccountContext {
    ui::PictureSource* source = nullptr;
    ui::PicCollection* pictures = nullptr;
    ui::BitmapDataLoader* bitmapLoader = nullptr;
    platform::PageBridge* page = nullptr;
    platform::TweenEngine* tweens = nullptr;

    static AccountContext& get();
    static void set(const AccountContext& context) { get() = context; }
};

// Installs the three real modules of this folder in the registry
// ("loadFacade", "creatTeamFacade", "newUserFacade"). Runs before the
// registry is first used; false when it ran too late.
bool installAccountModules();

} // namespace account
