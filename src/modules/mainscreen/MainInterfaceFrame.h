// The main screen's tiles: a full-screen backdrop, the eight hexagonal
// tiles of the honeycomb and, on phones, the client version in the corner.
// Built once for the life of the client, for the edition of that moment.
#pragma once

#include "modules/mainscreen/MainInterFaceButton.h"
#include "ui/components/Canvas.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace platform::display {
class Bitmap;
class TextField;
} // namespace platform::display

namespace mainscreen {

// What a tile opens: the registry field of its module, whether the main
// screen closes first, and whether the tiles go dead on the way out.
struct Tile {
    std::string_view key;
    double x;
    double y;
    std::string_view field;
    bool closesMainScreen;
    bool disablesTiles;
};

// The tiles in their order on the screen (and in btnArray).
inline constexpr std::array<Tile, 8> kTiles = {{
    {"bisai", 250, 218, "selectMatchFacade", true, true},
    {"liansai", 364, 285, "lianSaiSelect", true, false},
    {"sheshi", 136, 417, "stadiumFacade", true, true},
    {"zhanshu", 250, 351, "tacticsFacade", true, true},
    {"qianyue", 136, 151, "signFacade", true, true},
    {"cangku", 364, 417, "storageFacade", true, false},
    {"xinwen", 477, 351, "xinwenFacade", false, false},
    {"guanli", 136, 284, "manageFacade", true, false},
}};

// The tile of KEY, or null.
const Tile* tileOf(std::string_view key);

class MainInterfaceFrame : public ui::Canvas {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.mainInterface::MainInterfaceFrame";

    MainInterfaceFrame();
    // Draws the backdrop of the edition (CLIENT 1 phone; IOS_OR_AND 1 iOS),
    // the version label on phones, and the tiles.
    void build(int client, int iosOrAnd, std::string_view version);

    void setTilesEnabled(bool enabled);
    // Every tile at rest, as a new showing starts.
    void restTiles();

    std::shared_ptr<platform::display::Bitmap> backdrop;
    std::shared_ptr<platform::display::TextField> versionLabel; // phones only
    std::vector<std::shared_ptr<MainInterFaceButton>> btnArray;
};

} // namespace mainscreen
