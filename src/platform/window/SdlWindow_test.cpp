#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/window/SdlKeys.h"
#include "platform/window/SdlWindow.h"

#include <SDL.h>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace platform;
using namespace platform::display;
using namespace platform::window;

namespace {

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

} // namespace

TEST(SdlKeys, MapToFlashKeyCodes)
{
    struct Case {
        int32_t sdl;
        uint32_t flash;
    };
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

TEST_F(SdlWindowTest, LetterboxesTheStageAndRoutesClicks)
{
    EXPECT_EQ(stage->windowWidth(), 1280);
    auto b = std::make_shared<Sprite>();
    b->graphics().beginFill(0xFF0000);
    b->graphics().drawRect(0, 0, 100, 100);
    b->setButtonMode(true);
    stage->addChild(b);
    int clicks = 0;
    auto token = b->addEventListener(MouseEvent::CLICK, [&](Event&) { ++clicks; });
    // Scale 1.125 and bars of 100 at the sides: stage (50, 50) is window (156, 56).
    window->handle(button(SDL_MOUSEBUTTONDOWN, 156, 56), 0);
    window->handle(button(SDL_MOUSEBUTTONUP, 156, 56), 5);
    EXPECT_EQ(clicks, 1);
    window->handle(button(SDL_MOUSEBUTTONDOWN, 50, 56), 10); // in the bar
    window->handle(button(SDL_MOUSEBUTTONUP, 50, 56), 15);
    EXPECT_EQ(clicks, 1);
    window->present();
    EXPECT_EQ(window->target().pixel(156, 56), 0xFFFF0000u);
    EXPECT_EQ(window->target().pixel(50, 56), 0xFF000000u);
}

TEST_F(SdlWindowTest, TextInputReachesTheFocusedField)
{
    auto field = std::make_shared<TextField>();
    field->setType(TextFieldType::Input);
    stage->addChild(field);
    stage->setFocus(field.get());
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
    EXPECT_EQ(field->text(), "中");
    SDL_Event key {};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_BACKSPACE;
    window->handle(key, 0);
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
    EXPECT_EQ(start.x, 214);
    EXPECT_EQ(start.y, 58);
    EXPECT_GT(start.height, 10);

    auto composing = [&](const char* text, int cursor) {
        SDL_Event editing {};
        editing.type = SDL_TEXTEDITING;
        SDL_strlcpy(editing.edit.text, text, sizeof editing.edit.text);
        editing.edit.start = cursor;
        window->handle(editing, 0);
        window->pumpEvents(0);
        return window->textInputRect();
    };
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
    longer.editExt.text = SDL_strdup("zhongguorenmingongheguo zhongyang");
    longer.editExt.start = 33;
    SDL_PushEvent(&longer);
    window->pumpEvents(0);
    EXPECT_GT(window->textInputRect().x, atEnd.x);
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
