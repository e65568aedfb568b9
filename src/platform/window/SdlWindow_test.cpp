/*
 * Runs the key lookups and a real SdlWindow on SDL's dummy video driver. Most input is built by
 * hand and passed straight to handle(); the queue is used where pumpEvents() itself matters, for
 * freeing long compositions and for closing. Results are read from the stage's objects, the
 * rendered image, a PNG or the reported caret rectangle. Tests skip themselves when the driver is
 * missing.
 */
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/window/SdlKeys.h"
#include "platform/window/SdlWindow.h"

#include <SDL.h>
#include <cairo.h>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace platform;
using namespace platform::display;
using namespace platform::window;

namespace {

// Opens a 1280 x 720 window with the default Fit scale on a 960 x 640 stage. The scale is the
// smaller of 1280 / 960 and 720 / 640, so 1.125, which leaves a bar of 100 on the left and right.
class SdlWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // No display in CI: SDL's dummy video driver still gives a window
        // with a software framebuffer.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        window = SdlWindow::open(*stage, {"test", 1280, 720, true});
        if (!window)
            GTEST_SKIP() << "SDL has no dummy video driver here";
    }

    // Declared before the window so that it is destroyed after it: the window's destructor still
    // calls the stage.
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(960, 640);
    std::unique_ptr<SdlWindow> window;
};

SDL_Event button(Uint32 type, int x, int y)
{
    SDL_Event e {};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

TEST(SdlKeys, MapToFlashKeyCodes)
{
    struct Case {
        int32_t sdl;
        uint32_t flash;
    };
    // Covers each run of symbols, keypad 0 apart from the keypad run, and Caps Lock as a key
    // without a code.
    const Case cases[]
        = {{SDLK_a, 65}, {SDLK_z, 90}, {SDLK_0, 48}, {SDLK_RETURN, 13}, {SDLK_BACKSPACE, 8}, {SDLK_LEFT, 37},
            {SDLK_DELETE, 46}, {SDLK_F1, 112}, {SDLK_KP_0, 96}, {SDLK_KP_5, 101}, {SDLK_CAPSLOCK, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sdl);
        EXPECT_EQ(flashKeyCode(c.sdl), c.flash);
    }
    EXPECT_EQ(flashCharCode(SDLK_a, true), uint32_t('A'));
    EXPECT_EQ(flashCharCode(SDLK_LEFT, false), 0u);
}

// A red 100 x 100 button at the stage's origin, counting its clicks.
std::shared_ptr<Sprite> redButton(Stage& stage, int& clicks, ListenerToken& token)
{
    auto b = std::make_shared<Sprite>();
    b->graphics().beginFill(0xFF0000);
    b->graphics().drawRect(0, 0, 100, 100);
    b->setButtonMode(true);
    stage.addChild(b);
    // The listener refers to the caller's counter, which must live for as long as clicks are sent.
    token = b->addEventListener(MouseEvent::CLICK, [&clicks](Event&) { ++clicks; });
    return b;
}

// Press and release at one point, which the stage turns into a CLICK. Both bypass SDL's queue.
void click(SdlWindow& window, int x, int y)
{
    window.handle(button(SDL_MOUSEBUTTONDOWN, x, y), 0);
    window.handle(button(SDL_MOUSEBUTTONUP, x, y), 5);
}

// 0xAARRGGBB of a pixel of a PNG file; 0 when unreadable or outside.
uint32_t pngPixel(const std::string& path, int x, int y, int* width = nullptr)
{
    cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
    uint32_t value = 0;
    // Cairo reports a failed load through the surface's status and does not return null.
    if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS && x < cairo_image_surface_get_width(image)
        && y < cairo_image_surface_get_height(image)) {
        const auto* row = cairo_image_surface_get_data(image) + y * cairo_image_surface_get_stride(image);
        value = reinterpret_cast<const uint32_t*>(row)[x];
    }
    if (width)
        *width = cairo_image_surface_get_width(image);
    cairo_surface_destroy(image);
    return value;
}

} // namespace

TEST_F(SdlWindowTest, FitsTheStageBetweenBarsAndRoutesClicks)
{
    // The stage's screen stays 960 x 640, drawn at 1.125.
    EXPECT_EQ(stage->windowWidth(), 960);
    EXPECT_EQ(stage->pixelScale(), 1.125);
    int clicks = 0;
    ListenerToken token;
    auto b = redButton(*stage, clicks, token);
    // Bars of 100 at the sides: stage (50, 50) is window (156, 56).
    click(*window, 156, 56);
    EXPECT_EQ(clicks, 1);
    // Stage x would be (50 - 100) / 1.125 = -44.4, left of the button.
    click(*window, 50, 56); // in the bar
    EXPECT_EQ(clicks, 1);
    const std::string shot = ::testing::TempDir() + "window_fit.png";
    ASSERT_TRUE(window->screenshot(shot));
    int width = 0;
    EXPECT_EQ(pngPixel(shot, 156, 56, &width), 0xFFFF0000u);
    EXPECT_EQ(width, 1280);
    EXPECT_EQ(pngPixel(shot, 50, 56), 0xFF000000u);
    // The image excludes the bars: 960 * 1.125 = 1080, while the PNG above is 1280 wide.
    EXPECT_EQ(window->target().width(), 1080);

    // A narrow, tall window: scale 700 / 960, bars above and below.
    SDL_Window* only = nullptr; // the one window open
    // SDL hands out rising window ids and earlier tests may have used some, so ids are tried until
    // one exists.
    for (Uint32 id = 1; id < 1000 && !only; ++id)
        only = SDL_GetWindowFromID(id);
    ASSERT_TRUE(only);
    SDL_SetWindowSize(only, 700, 900);
    SDL_Event resized {};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    // syncSize() asks SDL for the size, so the event needs no dimensions.
    window->handle(resized, 20);
    if (window->fit().width != 700)
        GTEST_SKIP() << "the dummy video driver did not resize";
    EXPECT_EQ(stage->windowWidth(), 960);
    // 640 * 700 / 960 is 466.7, rounded to 467; the 433 pixels left over put 216 above.
    EXPECT_EQ(window->fit().y, (900 - 467) / 2);
    click(*window, 36, 216 + 36); // stage (49.4, 49.4)
    EXPECT_EQ(clicks, 2);
    click(*window, 36, 200); // in the bar above
    EXPECT_EQ(clicks, 2);
}

TEST(SdlWindowUnscaled, KeepsTheStageUnscaledAtTheTopLeft)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // Built without the fixture, because the scale mode and alignment are set before the window
    // opens with another WindowScale.
    auto stage = std::make_shared<Stage>(960, 640);
    // What the game asks of the stage on the web edition.
    stage->setScaleMode(ScaleMode::NoScale);
    stage->setAlign(StageAlign::TopLeft);
    auto window = SdlWindow::open(*stage, {"test", 1280, 720, true, WindowScale::None});
    if (!window)
        GTEST_SKIP() << "SDL has no dummy video driver here";
    EXPECT_EQ(stage->stageWidth(), 1280);
    int clicks = 0;
    ListenerToken token;
    auto b = redButton(*stage, clicks, token);
    // These two points tell the modes apart: under Fit, (90, 90) would lie in the bar and (110,
    // 90) at stage (8.9, 80), inside the button.
    click(*window, 90, 90);
    EXPECT_EQ(clicks, 1);
    click(*window, 110, 90);
    EXPECT_EQ(clicks, 1);
    window->present();
    // Without bars the image has the window's size, so window coordinates index it directly at a
    // density of 1.
    EXPECT_EQ(window->target().pixel(90, 90), 0xFFFF0000u);
    EXPECT_EQ(window->target().pixel(110, 90), 0xFF000000u);
}

TEST_F(SdlWindowTest, TextInputReachesTheFocusedField)
{
    auto field = std::make_shared<TextField>();
    field->setType(TextFieldType::Input);
    stage->addChild(field);
    stage->setFocus(field.get());
    // Focus alone does not start text input; the pump notices it afterwards.
    window->pumpEvents(0);
    EXPECT_TRUE(window->textInputActive());
    SDL_Event editing {};
    editing.type = SDL_TEXTEDITING;
    SDL_strlcpy(editing.edit.text, "zhong", sizeof editing.edit.text);
    window->handle(editing, 0);
    SDL_Event typed {};
    typed.type = SDL_TEXTINPUT;
    SDL_strlcpy(typed.text.text, "中", sizeof typed.text.text);
    window->handle(typed, 0);
    // The composed "zhong" leaves no trace once the character is committed.
    EXPECT_EQ(field->text(), "中");
    SDL_Event key {};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_BACKSPACE;
    window->handle(key, 0);
    // One Backspace removes the whole character, although it takes three bytes in UTF-8.
    EXPECT_EQ(field->text(), "");
    stage->setFocus(nullptr);
    window->pumpEvents(0);
    EXPECT_FALSE(window->textInputActive());
}

TEST_F(SdlWindowTest, TheInputMethodFollowsTheCompositionCursor)
{
    auto field = std::make_shared<TextField>();
    field->setType(TextFieldType::Input);
    field->setX(100);
    field->setY(50);
    stage->addChild(field);
    stage->setFocus(field.get());
    window->pumpEvents(0);
    // Scale 1.125 with bars of 100: the empty field's caret, 2 pixels in,
    // is at window (100 + 102 * 1.125, 52 * 1.125).
    const Rectangle start = window->textInputRect();
    // 100 + 102 * 1.125 = 214.75 and 52 * 1.125 = 58.5, both rounded down.
    EXPECT_EQ(start.x, 214);
    EXPECT_EQ(start.y, 58);
    EXPECT_GT(start.height, 10);

    // The event goes in directly, then an empty pump updates the reported rectangle.
    auto composing = [&](const char* text, int cursor) {
        SDL_Event editing {};
        editing.type = SDL_TEXTEDITING;
        SDL_strlcpy(editing.edit.text, text, sizeof editing.edit.text);
        editing.edit.start = cursor;
        window->handle(editing, 0);
        window->pumpEvents(0);
        return window->textInputRect();
    };
    // With the cursor before the first letter, the caret is where it was in the empty field.
    EXPECT_EQ(composing("zhong", 0), start);
    const Rectangle atEnd = composing("zhong", 5);
    const Rectangle inside = composing("zhong", 2);
    EXPECT_GT(inside.x, start.x);
    EXPECT_GT(atEnd.x, inside.x);
    EXPECT_EQ(atEnd.y, start.y);

    // A composition too long for the short event comes as the long one,
    // whose text the window frees after handling.
    SDL_Event longer {};
    longer.type = SDL_TEXTEDITING_EXT;
    // Allocated by SDL because pumpEvents() releases it with SDL_free. It is queued for the same
    // reason: handle() would not free it.
    longer.editExt.text = SDL_strdup("zhongguorenmingongheguo zhongyang");
    longer.editExt.start = 33;
    SDL_PushEvent(&longer);
    window->pumpEvents(0);
    EXPECT_GT(window->textInputRect().x, atEnd.x);
    // A composition is shown but does not become part of the field's text until committed.
    EXPECT_EQ(field->text(), "");
}

TEST_F(SdlWindowTest, ClosingTheWindowEndsThePump)
{
    SDL_Event quit {};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(window->pumpEvents(0));
    EXPECT_TRUE(window->closed());
}
