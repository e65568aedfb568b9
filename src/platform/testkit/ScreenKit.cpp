/*
 * Drives a headless stage the way a user would and checks what it shows. The finders all go
 * through findAll, which walks the tree from the stage down, and the pointer methods turn stage
 * coordinates into window coordinates before they call the stage. Input does not advance the fake
 * clock, so a press and its release in one click carry the same time, and timers and frames need
 * the loop to run. Failed lookups and clicks are recorded with ADD_FAILURE, which lets the test go
 * on, so require can still return null.
 */
#include "platform/testkit/ScreenKit.h"

#include "platform/display/Fonts.h"

#include <cairo.h>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace platform::testkit {

using namespace display;

namespace {

// Visits a node before its children. When visit returns false, only that node's subtree is
// skipped; its siblings are still visited.
void walk(DisplayObject& node, const std::function<bool(DisplayObject&)>& visit)
{
    if (!visit(node))
        return;
    if (node.kind() == DisplayObject::Kind::Container)
        for (const auto& child : static_cast<DisplayObjectContainer&>(node).children())
            walk(*child, visit);
}

std::shared_ptr<Stage> makeStage()
{
    // Every screen test draws with the bundled fonts only.
    fonts::useDefaultFonts();
    return std::make_shared<Stage>(960, 640);
}

// The object a press on `object` reaches when nothing lies over it: the
// outermost ancestor that keeps its children from the pointer, else the
// object itself or its nearest ancestor that takes the pointer.
InteractiveObject* receiverOf(DisplayObject& object)
{
    InteractiveObject* receiver = nullptr;
    // Climbs to the root without stopping, because an ancestor further out with mouseChildren off
    // overrides the receiver found so far. With a label in a button in a panel, all taking the
    // pointer, the label is the receiver; if the button turns mouseChildren off it is the button,
    // and if the panel does too it is the panel.
    for (DisplayObject* node = &object; node; node = node->parent()) {
        auto* interactive = dynamic_cast<InteractiveObject*>(node);
        if (!receiver && interactive && interactive->mouseEnabled())
            receiver = interactive;
        if (node != &object && node->kind() == DisplayObject::Kind::Container
            && !static_cast<DisplayObjectContainer*>(node)->mouseChildren())
            receiver = interactive;
    }
    return receiver;
}

} // namespace

// Members are built in the order the header declares them, and later ones use earlier ones: the
// loop needs the clock, the backend the stage, and the driver the loop, stage and backend. Keep
// that order when adding a member. The 30 is replaced at once, as the driver sets the loop to the
// stage's frame rate.
ScreenKit::ScreenKit(int windowWidth, int windowHeight, double pixelScale)
    : m_loop(m_clock, 30)
    , m_stage(makeStage())
    , m_backend(*m_stage, windowWidth, windowHeight, pixelScale)
    , m_driver(m_loop, *m_stage, [this] { m_backend.present(); })
{
}

ScreenKit::~ScreenKit() = default;

std::vector<DisplayObject*> ScreenKit::findAll(const std::function<bool(const DisplayObject&)>& match) const
{
    std::vector<DisplayObject*> found;
    walk(*m_stage, [&](DisplayObject& node) {
        if (match(node))
            found.push_back(&node);
        return true;
    });
    return found;
}

DisplayObject* ScreenKit::findByName(std::string_view name) const
{
    auto all = findAll([&](const DisplayObject& n) { return n.name() == name; });
    return all.empty() ? nullptr : all.front();
}

DisplayObject* ScreenKit::findByClass(std::string_view className) const
{
    auto all = findAll([&](const DisplayObject& n) { return n.className() == className; });
    return all.empty() ? nullptr : all.front();
}

TextField* ScreenKit::findByText(std::string_view fragment) const
{
    auto all = findAll([&](const DisplayObject& n) {
        // The kind test comes first because the cast is unchecked. An empty fragment is found in
        // every text, so it gives the first text field.
        return n.kind() == DisplayObject::Kind::Text
            && static_cast<const TextField&>(n).text().find(fragment) != std::string::npos;
    });
    return all.empty() ? nullptr : static_cast<TextField*>(all.front());
}

DisplayObject* ScreenKit::require(std::string_view name) const
{
    DisplayObject* found = findByName(name);
    if (!found)
        ADD_FAILURE() << "no display object named \"" << name << "\" on the stage";
    return found;
}

TextField* ScreenKit::requireText(std::string_view fragment) const
{
    TextField* found = findByText(fragment);
    if (!found)
        ADD_FAILURE() << "no text field showing \"" << fragment << "\" on the stage";
    return found;
}

Point ScreenKit::centreOf(const DisplayObject& object)
{
    const Rectangle b = object.stageBounds();
    return {b.x + b.width / 2, b.y + b.height / 2};
}

Point ScreenKit::toWindow(double stageX, double stageY) const
{
    return m_stage->stageToWindow().transformPoint({stageX, stageY});
}

bool ScreenKit::click(DisplayObject* object)
{
    if (!object) {
        ADD_FAILURE() << "click on no object";
        return false;
    }
    if (object->stage() != m_stage.get()) {
        ADD_FAILURE() << "click on \"" << object->name() << "\", which is not on the stage";
        return false;
    }
    const Point c = centreOf(*object);
    InteractiveObject* target = m_stage->hitTarget(c);
    // A veil or a pop-up over the object takes the press: an ancestor that
    // is hit counts only when it is the one the object's presses go to.
    const bool reached = target == object
        || (target && (object->kind() == DisplayObject::Kind::Container)
            && static_cast<DisplayObjectContainer*>(object)->contains(target))
        || (target && target == receiverOf(*object));
    // A miss is recorded but the click is still sent, so whatever lies at the centre gets it.
    if (!reached)
        ADD_FAILURE() << "the centre of \"" << object->name() << "\" hits \""
                      << (target ? target->name() + "\" (" + target->className() + ")" : "nothing\"");
    clickAt(c.x, c.y);
    return reached;
}

void ScreenKit::clickAt(double stageX, double stageY)
{
    pressAt(stageX, stageY);
    releaseAt(stageX, stageY);
}

void ScreenKit::pressAt(double stageX, double stageY)
{
    const Point w = toWindow(stageX, stageY);
    // The move comes first so that the stage knows the pointer is here before the button goes
    // down, as with a real mouse.
    m_stage->pointerMove(w.x, w.y, m_clock.nowMs());
    m_stage->pointerDown(w.x, w.y, m_clock.nowMs());
}

void ScreenKit::moveTo(double stageX, double stageY)
{
    const Point w = toWindow(stageX, stageY);
    m_stage->pointerMove(w.x, w.y, m_clock.nowMs());
}

void ScreenKit::releaseAt(double stageX, double stageY)
{
    const Point w = toWindow(stageX, stageY);
    m_stage->pointerUp(w.x, w.y, m_clock.nowMs());
}

void ScreenKit::rollOver(DisplayObject* object)
{
    if (!object) {
        ADD_FAILURE() << "roll over no object";
        return;
    }
    const Point c = centreOf(*object);
    moveTo(c.x, c.y);
}

void ScreenKit::wheelAt(double stageX, double stageY, int delta)
{
    const Point w = toWindow(stageX, stageY);
    m_stage->pointerWheel(w.x, w.y, delta, m_clock.nowMs());
}

void ScreenKit::type(std::string_view utf8)
{
    m_stage->textInput(std::string(utf8));
}

void ScreenKit::pressKey(uint32_t keyCode, uint32_t charCode, bool shift, bool ctrl)
{
    m_stage->keyDown(keyCode, charCode, shift, ctrl);
    m_stage->keyUp(keyCode, charCode, shift, ctrl);
}

void ScreenKit::stepFrames(int frames)
{
    // A negative count makes the current frame the target, so nothing runs. The guard ends the
    // loop if frames do not come: for 3 frames it allows 160 steps of 1 ms, where 30 frames a
    // second need about 100.
    const uint64_t target = m_loop.frameCount() + uint64_t(std::max(frames, 0));
    // A frame is due every 33.3 ms; step a millisecond at a time to land on it.
    for (int guard = 0; m_loop.frameCount() < target && guard < frames * 40 + 40; ++guard)
        m_loop.runFor(1);
}

bool ScreenKit::screenshot(const std::string& path)
{
    return m_backend.screenshot(path);
}

void ScreenKit::expectMatchesGolden(const std::string& goldenPath, int maxChannelDiff, double maxOffFraction)
{
    m_backend.present();
    const char* update = std::getenv("TV_UPDATE_GOLDENS");
    // In update mode nothing is compared; this call fails the test only if the file cannot be
    // written.
    if (update && std::string(update) == "1") {
        std::filesystem::create_directories(std::filesystem::path(goldenPath).parent_path());
        EXPECT_TRUE(m_backend.target().writePng(goldenPath)) << "cannot write " << goldenPath;
        return;
    }
    cairo_surface_t* golden = cairo_image_surface_create_from_png(goldenPath.c_str());
    auto saveActual = [&] {
        // Beside the build when told where it is, else in the temporary
        // folder: never into the source tree the tests run from.
        const char* binary = std::getenv("TV_BINARY_DIR");
        const std::filesystem::path dir = binary
            ? std::filesystem::path(binary) / "screenshots"
            : std::filesystem::temp_directory_path() / "tovalo-screenshots";
        std::filesystem::create_directories(dir);
        const std::string actual = (dir / std::filesystem::path(goldenPath).filename()).string();
        m_backend.target().writePng(actual);
        return actual;
    };
    // cairo hands back an error surface rather than null, so the status tells whether the file was
    // read, and the surface is destroyed on this path too.
    if (cairo_surface_status(golden) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(golden);
        ADD_FAILURE() << "no golden image " << goldenPath << "; the drawn one is " << saveActual();
        return;
    }
    const render::RenderTarget& t = m_backend.target();
    const int w = cairo_image_surface_get_width(golden), h = cairo_image_surface_get_height(golden);
    if (w != t.width() || h != t.height()) {
        cairo_surface_destroy(golden);
        ADD_FAILURE() << "golden " << goldenPath << " is " << w << "x" << h << ", drawn " << t.width() << "x"
                      << t.height() << "; the drawn one is " << saveActual();
        return;
    }
    const bool goldenHasAlpha = cairo_image_surface_get_format(golden) == CAIRO_FORMAT_ARGB32;
    const int stride = cairo_image_surface_get_stride(golden);
    const unsigned char* data = cairo_image_surface_get_data(golden);
    size_t off = 0;
    int worst = 0;
    for (int y = 0; y < h; ++y) {
        // Rows are stepped in bytes by each image's own stride, which may be wider than w * 4 and
        // differ between the two.
        const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
        const auto* mine = reinterpret_cast<const uint32_t*>(
            reinterpret_cast<const unsigned char*>(t.pixels()) + size_t(y) * size_t(t.strideBytes()));
        for (int x = 0; x < w; ++x) {
            // In a surface without alpha cairo leaves the top byte undefined, so it is set to 0xFF
            // to compare as opaque.
            const uint32_t g = goldenHasAlpha ? row[x] : (row[x] | 0xFF000000u), m = mine[x];
            int diff = 0;
            // The largest difference of the four bytes counts: 0xFF102030 against 0xFF102850
            // differs by 0, 0, 8 and 32, so diff is 32, over the default limit of 16.
            for (int shift = 0; shift < 32; shift += 8)
                diff = std::max(diff, std::abs(int((g >> shift) & 0xFF) - int((m >> shift) & 0xFF)));
            worst = std::max(worst, diff);
            if (diff > maxChannelDiff)
                ++off;
        }
    }
    cairo_surface_destroy(golden);
    const double fraction = double(off) / (double(w) * double(h));
    // Both limits are inclusive. A 960 by 640 picture has 614400 pixels, and the default 0.002
    // lets up to 1228 of them be off; 1229 fail.
    if (fraction > maxOffFraction)
        ADD_FAILURE() << "drawing differs from " << goldenPath << ": " << off << " pixels off (worst channel "
                      << worst << "); the drawn one is " << saveActual();
}

} // namespace platform::testkit
