/*
 * Builds small ZIP libraries in memory and checks what opening them gives: definitions, shared
 * data, display objects, progress and error texts. Most tests combine one fixed set of files with
 * a manifest of their own, so a refusal comes from the manifest or from how it uses those files.
 * The later tests build larger inputs, to check the pixel total, loading many pictures at once,
 * and the bounds on nested classes.
 */
#include "platform/media/AssetLibrary.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/formats/ZipWriter.h"
#include "platform/media/AssetDisplayBuilder.h"
#include "platform/media/testing/MediaFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace platform {
namespace {

using testing::makePng;
using testing::makeWav;

// One class of each simple kind and two display classes. TitleBar holds Badge, which holds ball,
// so one request for TitleBar goes through two levels of nesting and also reaches a clip.
const char* const kManifest = R"({
  "format": "tovalo-assets", "version": 1,
  "classes": [
    {"name": "ball", "kind": "bitmap", "file": "pics/ball.png"},
    {"name": "mouseclick", "kind": "sound", "file": "click.wav"},
    {"name": "coinSpin", "kind": "clip", "file": "coin.png", "frameWidth": 4, "frameHeight": 2,
     "frameCount": 5, "columns": 3, "frameRate": 12, "labels": [{"name": "loop", "frame": 2}]},
    {"name": "Badge", "kind": "display", "children": [
      {"type": "shape", "shape": "roundRect", "width": 40, "height": 20, "fill": "#336699", "radius": 4},
      {"type": "bitmap", "class": "ball", "name": "icon", "x": 3, "y": 4}
    ]},
    {"name": "TitleBar", "kind": "display", "children": [
      {"type": "class", "class": "Badge", "name": "left", "x": 10},
      {"type": "text", "name": "title", "text": "俱乐部", "x": 50, "y": 2, "size": 14, "color": "#FFCC00", "align": "center"},
      {"type": "class", "class": "coinSpin", "x": 200}
    ]}
  ]
})";

// Packs the given manifest with the same three files each time. A manifest may leave some of them
// unused or name one that is not there.
std::vector<std::uint8_t> libraryWith(std::string_view manifest)
{
    ZipWriter zip;
    zip.add("library.json", manifest);
    // This entry is stored without compression while the others use the writer's default, so
    // reading a library covers both settings.
    zip.add(
        "pics/ball.png", makePng(6, 6, [](auto, auto) { return 0xFF22AA44; }), ZipWriter::Compression::Store);
    zip.add("click.wav", makeWav(50));
    // Each pixel holds its own position, x in bits 8 to 15 and y in bits 0 to 7, so a cut-out
    // frame shows where on the sheet it came from. The sheet is 12 by 4, which gives frames of 4
    // by 2 three columns and two rows; coinSpin uses five of the six cells.
    zip.add("coin.png",
        makePng(12, 4, [](std::uint32_t x, std::uint32_t y) { return 0xFF000000 | (x << 8) | y; }));
    return *zip.finish();
}

TEST(AssetLibrary, GivesANewInstanceEachTimeOverSharedData)
{
    std::vector<double> progress;
    auto library = AssetLibrary::fromBytes(libraryWith(kManifest), [&](double f) { progress.push_back(f); });
    ASSERT_TRUE(library) << library.error();
    const AssetLibrary& lib = **library;
    EXPECT_EQ(lib.definitionNames(),
        (std::vector<std::string> {"ball", "mouseclick", "coinSpin", "Badge", "TitleBar"}));
    // Five classes but three steps: only the files the classes name are counted, not the manifest
    // or the display classes.
    EXPECT_EQ(progress, (std::vector<double> {1.0 / 3, 2.0 / 3, 1.0}));

    auto a = lib.getDefinition("ball"), b = lib.getDefinition("ball");
    ASSERT_TRUE(a && b);
    // Shared pointers compare by address, so this asks for two separate instances, while the equal
    // picture pointers below ask for one decoded picture behind both.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->kind, AssetKind::Bitmap);
    EXPECT_EQ(a->picture, b->picture);
    EXPECT_EQ(a->picture->width, 6u);
    EXPECT_EQ(a->picture->at(0, 0), 0xFF22AA44u);

    auto click = lib.getDefinition("mouseclick");
    ASSERT_TRUE(click && click->sound);
    EXPECT_EQ(click->sound->format, SoundFormat::Wav);
    EXPECT_EQ(click->sound, lib.getDefinition("mouseclick")->sound);

    // The same rule must hold further down: the nested badges and icons of two title bars are
    // separate instances, or changing one bar would change the other.
    auto title1 = lib.getDefinition("TitleBar"), title2 = lib.getDefinition("TitleBar");
    ASSERT_EQ(title1->children.size(), 3u);
    EXPECT_NE(title1, title2);
    const ChildInstance& badge1 = title1->children[0];
    const ChildInstance& badge2 = title2->children[0];
    EXPECT_EQ(badge1.name, "left");
    EXPECT_EQ(badge1.x, 10);
    ASSERT_TRUE(badge1.instance && badge2.instance);
    EXPECT_NE(badge1.instance, badge2.instance);
    const ChildInstance& icon1 = badge1.instance->children[1];
    const ChildInstance& icon2 = badge2.instance->children[1];
    EXPECT_NE(icon1.instance, icon2.instance);
    EXPECT_EQ(icon1.instance->picture, a->picture); // One pixel buffer for every use of "ball".
    EXPECT_EQ(icon2.instance->picture, a->picture);
    EXPECT_EQ(badge1.instance->children[0].shape.kind, ShapeKind::RoundRect);
    EXPECT_EQ(badge1.instance->children[0].shape.fill, 0x336699u);
    EXPECT_EQ(title1->children[1].text.text, "俱乐部");
    EXPECT_EQ(title1->children[1].text.align, TextAlign::Center);

    const ClipFrames& clip = *title1->children[2].instance->clip;
    ASSERT_EQ(clip.frames.size(), 5u);
    // Frames are stored from index 0, so index 4 is column 4 % 3 = 1 and row 4 / 3 = 1, which
    // gives x = 1 * 4 and y = 1 * 2.
    EXPECT_EQ(clip.frames[4].x, 4u); // Row 2, column 2 of a 3-column grid.
    EXPECT_EQ(clip.frames[4].y, 2u);
    EXPECT_EQ(clip.frameRate, 12);
    EXPECT_EQ(clip.labels.at(0).name, "loop");
    EXPECT_EQ(clip.sheet->width, 12u);

    EXPECT_FALSE(lib.hasDefinition("nothing"));
    // An unknown name is an ordinary answer, a null pointer, and not an error.
    EXPECT_EQ(lib.getDefinition("nothing"), nullptr);
    EXPECT_EQ(lib.kindOf("coinSpin"), AssetKind::Clip);
}

// One builder makes both title bars, and the sharing is checked within that builder: the two icons
// are different objects over the same BitmapData.
TEST(AssetDisplayBuilder, BuildsDisplayObjectsThatShareOneBitmapDataPerPicture)
{
    auto library = *AssetLibrary::fromBytes(libraryWith(kManifest));
    AssetDisplayBuilder builder;
    auto first
        = std::dynamic_pointer_cast<display::Sprite>(builder.build(*library->getDefinition("TitleBar")));
    auto second
        = std::dynamic_pointer_cast<display::Sprite>(builder.build(*library->getDefinition("TitleBar")));
    ASSERT_TRUE(first && second);
    ASSERT_EQ(first->numChildren(), 3);
    auto* badge = dynamic_cast<display::Sprite*>(first->getChildByName("left"));
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->x(), 10);
    auto* icon = dynamic_cast<display::Bitmap*>(badge->getChildByName("icon"));
    // The name icon is looked up inside the badge, since it belongs to Badge's own children and
    // not to the title bar's.
    auto* otherIcon = dynamic_cast<display::Bitmap*>(
        dynamic_cast<display::Sprite*>(second->getChildByName("left"))->getChildByName("icon"));
    ASSERT_TRUE(icon && otherIcon);
    EXPECT_NE(icon, otherIcon);
    EXPECT_EQ(icon->bitmapData(), otherIcon->bitmapData());
    EXPECT_EQ(icon->bitmapData()->getPixel32(0, 0), 0xFF22AA44u);
    auto* title = dynamic_cast<display::TextField*>(first->getChildByName("title"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "俱乐部");

    auto clip = library->getDefinition("coinSpin");
    // The builder cuts the sheet into one bitmap per frame, so the list is as long as the clip's
    // frameCount and not the grid's six cells.
    const auto& frames = builder.frames(clip->clip);
    ASSERT_EQ(frames.size(), 5u);
    EXPECT_EQ(frames[4]->width(), 4);
    EXPECT_EQ(frames[4]->getPixel32(0, 0), 0xFF000402u); // Sheet pixel (4, 2).
    // A sound has nothing to show, so the builder answers null for it.
    EXPECT_EQ(builder.build(*library->getDefinition("mouseclick")), nullptr);
}

// Wraps a list of class objects in a valid header, so that a test fails on its classes and not on
// the format or version.
std::string manifestOf(std::string_view classes)
{
    return R"({"format": "tovalo-assets", "version": 1, "classes": [)" + std::string(classes) + "]}";
}

TEST(AssetLibrary, RefusesABadLibraryAndSaysWhy)
{
    // The second field is a piece of the expected message. It ties a row to its own reason, so a
    // manifest refused for some other cause still fails the test.
    struct Case {
        std::string manifest;
        std::string_view why;
    };
    // Some rows need a word. The name pics/ball.wav has an allowed ending, so it gets past the
    // manifest and fails on the missing entry. The clip of 5 by 4 frames has no columns field, so
    // its three frames form one row 15 pixels wide on a sheet of 12. The number 1e400 is too large
    // for a double and is refused with a line number, as a JSON error, while the quoted "5" is
    // good JSON and fails as a field of the wrong type.
    const Case cases[] = {
        {"not json", "library.json: line 1"},
        {R"({"format": "other", "version": 1, "classes": []})", "format"},
        {R"({"format": "tovalo-assets", "version": 2, "classes": []})", "version 2"},
        {manifestOf(R"({"name": "a", "kind": "movie", "file": "a"})"), "kind must be one of"},
        {manifestOf(
             R"({"name": "a", "kind": "bitmap", "file": "pics/ball.png"}, {"name": "a", "kind": "bitmap", "file": "coin.png"})"),
            "defined twice"},
        {manifestOf(R"({"name": "a", "kind": "bitmap", "file": "../secret.png"})"), "relative path"},
        {manifestOf(R"({"name": "a", "kind": "bitmap", "file": "/etc/passwd"})"), "relative path"},
        {manifestOf(R"({"name": "a", "kind": "bitmap", "file": "missing.png"})"), "no ZIP entry"},
        {manifestOf(R"({"name": "a", "kind": "bitmap", "file": "click.wav"})"), "not a PNG or JPEG"},
        {manifestOf(R"({"name": "a", "kind": "sound", "file": "coin.png"})"), "must end in .ogg or .wav"},
        {manifestOf(R"({"name": "a", "kind": "sound", "file": "pics/ball.wav"})"), "no ZIP entry"},
        {manifestOf(
             R"({"name": "a", "kind": "clip", "file": "coin.png", "frameWidth": 5, "frameHeight": 4, "frameCount": 3})"),
            "do not fit"},
        {manifestOf(
             R"({"name": "a", "kind": "clip", "file": "coin.png", "frameWidth": 4, "frameHeight": 4, "frameCount": 0})"),
            "frameCount must be a number from 1"},
        {manifestOf(R"({"name": "a", "kind": "display", "children": [{"type": "bitmap", "class": "b"}]})"),
            "does not define"},
        {manifestOf(R"({"name": "a", "kind": "display", "children": [{"type": "class", "class": "b"}]},
                       {"name": "b", "kind": "display", "children": [{"type": "class", "class": "a"}]})"),
            "contains itself"},
        {manifestOf(R"({"name": "s", "kind": "sound", "file": "click.wav"},
                       {"name": "a", "kind": "display", "children": [{"type": "bitmap", "class": "s"}]})"),
            "must name a bitmap class"},
        {manifestOf(
             R"({"name": "a", "kind": "display", "children": [{"type": "shape", "shape": "rect", "width": 1, "height": 1, "fill": "#12345G"}]})"),
            "colour"},
        {manifestOf(R"({"name": "a", "kind": "display", "children": [{"type": "text", "x": 1e400}]})"),
            "line 1"},
        {manifestOf(R"({"name": "a", "kind": "display", "children": [{"type": "text", "x": "5"}]})"),
            "x must be a number"},
    };
    for (const auto& c : cases) {
        // Prints the manifest with a failure, since the rows share the same check lines.
        SCOPED_TRACE(c.manifest);
        auto library = AssetLibrary::fromBytes(libraryWith(c.manifest));
        // An assert and not an expect, because the next line reads error(), which needs a failed
        // result.
        ASSERT_FALSE(library);
        EXPECT_NE(library.error().find(c.why), std::string::npos) << library.error();
    }
    // These are the first two bytes of a ZIP signature, with no archive behind them.
    EXPECT_FALSE(AssetLibrary::fromBytes({'P', 'K'}));
}

TEST(AssetLibrary, RefusesALibraryWhosePicturesTogetherAreTooLarge)
{
    // ball.png (36 pixels) and coin.png (48 pixels) fit in 84, not in 83.
    const std::string manifest = manifestOf(R"({"name": "a", "kind": "bitmap", "file": "pics/ball.png"},
                                                {"name": "b", "kind": "bitmap", "file": "coin.png"})");
    AssetLibraryLimits limits;
    // A total equal to the limit is still accepted; one pixel less room refuses the same library.
    limits.maxTotalPixels = 84;
    EXPECT_TRUE(AssetLibrary::fromBytes(libraryWith(manifest), {}, limits));
    limits.maxTotalPixels = 83;
    auto library = AssetLibrary::fromBytes(libraryWith(manifest), {}, limits);
    ASSERT_FALSE(library);
    EXPECT_NE(library.error().find("total size limit"), std::string::npos) << library.error();
}

// Enough pictures that several threads share them: each keeps its own
// pixels, and of two broken files the first in the manifest is the one named.
TEST(AssetLibrary, ManyPicturesKeepTheirOwnPixelsAndTheFirstBrokenOneIsNamed)
{
    constexpr std::uint32_t kCount = 40;
    // Builds a library of kCount pictures in which the numbers in the set get text in place of a
    // PNG.
    auto build = [](std::set<std::uint32_t> broken) {
        ZipWriter zip;
        std::string classes;
        for (std::uint32_t i = 0; i < kCount; ++i) {
            const std::string file = "p" + std::to_string(i) + ".png";
            classes += (i ? "," : "") + std::string(R"({"name": "p)") + std::to_string(i)
                + R"(", "kind": "bitmap", "file": ")" + file + "\"}";
            if (broken.count(i))
                zip.add(file, std::string("not a picture"));
            else
                zip.add(file, makePng(i + 1, 3, [i](auto, auto) { return 0xFF000000u | i; }));
        }
        zip.add("library.json", manifestOf(classes));
        return *zip.finish();
    };
    std::vector<double> progress;
    auto library = AssetLibrary::fromBytes(build({}), [&](double f) { progress.push_back(f); });
    ASSERT_TRUE(library) << library.error();
    for (std::uint32_t i = 0; i < kCount; ++i) {
        auto picture = (*library)->getDefinition("p" + std::to_string(i));
        ASSERT_TRUE(picture && picture->picture) << i;
        EXPECT_EQ(picture->picture->width, i + 1);
        EXPECT_EQ(picture->picture->at(0, 0), 0xFF000000u | i);
    }
    ASSERT_EQ(progress.size(), kCount);
    // The fractions must not go backwards, even when pictures finish out of order.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), 1.0);

    // Repeated because thread timing differs from run to run: picture 33 may be found broken
    // before 17, and the error must still name 17.
    for (int round = 0; round < 5; ++round) {
        auto broken = AssetLibrary::fromBytes(build({17, 33}));
        ASSERT_FALSE(broken);
        // The quotes are part of the search, so it matches the class name and not the file name
        // p17.png.
        EXPECT_NE(broken.error().find("\"p17\""), std::string::npos) << broken.error();
    }
}

// Each level holds two of the one below: 2^20 nodes from 20 short classes.
TEST(AssetLibrary, RefusesClassesThatNestTooDeepOrExpandTooFar)
{
    // Makes c0 with no children, then c1 up to the given level, each holding the given number of
    // copies of the class before it.
    auto chain = [](int levels, int copies) {
        std::string classes = R"({"name": "c0", "kind": "display", "children": []})";
        for (int i = 1; i <= levels; ++i) {
            std::string children;
            for (int k = 0; k < copies; ++k)
                children += std::string(k ? "," : "") + R"({"type": "class", "class": "c)"
                    + std::to_string(i - 1) + "\"}";
            classes += R"(, {"name": "c)" + std::to_string(i) + R"(", "kind": "display", "children": [)"
                + children + "]}";
        }
        return manifestOf(classes);
    };
    // With one copy per level only the depth grows. Thirty levels pass and forty do not.
    EXPECT_TRUE(AssetLibrary::fromBytes(libraryWith(chain(30, 1))));
    auto deep = AssetLibrary::fromBytes(libraryWith(chain(40, 1)));
    EXPECT_NE(deep.error().find("nested deeper"), std::string::npos) << deep.error();
    // Twenty levels are within the allowed depth, so here the number of children is what fails. It
    // goes 2, 6, 14 and so on, as each class counts its two children and everything inside both.
    auto wide = AssetLibrary::fromBytes(libraryWith(chain(20, 2)));
    EXPECT_NE(wide.error().find("expands to more"), std::string::npos) << wide.error();
}

} // namespace
} // namespace platform
