/*
 * Connects a stage to an SDL window in both directions. pumpEvents() drains SDL's queue through
 * handle(), which converts window coordinates with m_fit and calls the stage, then brings text
 * input and the cursor in line with the stage's new state. present() renders the stage into
 * m_target, copies the changed pixels to a streaming texture and shows it between the bars.
 * syncSize() keeps m_fit, m_device, m_target and the texture consistent with each other. The stage
 * must outlive the window, whose destructor still calls it.
 */
#include "platform/window/SdlWindow.h"

#include "platform/core/Log.h"
#include "platform/display/TextField.h"
#include "platform/window/SdlKeys.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

namespace platform::window {

using namespace display;

std::unique_ptr<SdlWindow> SdlWindow::open(Stage& stage, const WindowOptions& options)
{
    // A long composition arrives whole (SDL_TEXTEDITING_EXT) instead of cut
    // at 32 bytes.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // SDL counts subsystem initialisations, so each later failure, and the destructor, gives back
    // this one with SDL_QuitSubSystem.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log::warn("window", "no video: ", SDL_GetError());
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
        SDL_WINDOWPOS_CENTERED, std::max(options.width, 1), std::max(options.height, 1), flags);
    if (!window) {
        log::warn("window", "cannot open a window: ", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Any renderer that can wait for vertical sync is tried first, then the software one.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        log::warn("window", "cannot draw into the window: ", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::unique_ptr<SdlWindow>(new SdlWindow(stage, window, renderer, options.scale));
}

// Takes ownership of the window and renderer, and of the video initialisation made in open().
SdlWindow::SdlWindow(Stage& stage, SDL_Window* window, SDL_Renderer* renderer, WindowScale scale)
    : m_stage(stage)
    , m_window(window)
    , m_renderer(renderer)
    , m_arrow(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW))
    , m_hand(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND))
    , m_scale(scale)
{
    // SDL may switch text input on when video starts. Stopping it makes SDL agree with
    // m_textInput, which starts false.
    SDL_StopTextInput();
    // The stage keeps a pointer to a member of this object, so the destructor has to withdraw it.
    m_stage.setClipboard(&m_clipboard);
    syncSize();
}

SdlWindow::~SdlWindow()
{
    m_stage.setClipboard(nullptr);
    if (m_textInput)
        SDL_StopTextInput();
    if (m_texture)
        SDL_DestroyTexture(m_texture);
    // The texture belongs to the renderer and the renderer draws into the window, hence this order
    // of destruction.
    SDL_DestroyRenderer(m_renderer);
    SDL_DestroyWindow(m_window);
    if (m_arrow)
        SDL_FreeCursor(m_arrow);
    if (m_hand)
        SDL_FreeCursor(m_hand);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Runs at construction, on size events and before each frame, so it must cost little when nothing
// changed.
void SdlWindow::syncSize()
{
    int w = 0, h = 0, outW = 0, outH = 0;
    SDL_GetWindowSize(m_window, &w, &h);
    SDL_GetRendererOutputSize(m_renderer, &outW, &outH);
    // With no usable size, the previous fit, image and texture stay in force.
    if (w <= 0 || h <= 0 || outW <= 0 || outH <= 0)
        return;
    const WindowFit fit
        = WindowFit::compute(m_scale, m_stage.designWidth(), m_stage.designHeight(), {w, h}, {outW, outH});
    // The device size is compared as well because equal fits can hide a change: a 960 x 640 stage
    // has the same fit in 1280 x 720 and 1281 x 720 (x = 201 / 2 = 100), yet screenshot() needs
    // the new width.
    if (m_texture && fit == m_fit && outW == m_device.width && outH == m_device.height)
        return;
    m_fit = fit;
    m_device = {outW, outH};
    m_stage.setWindowSize(fit.screenWidth, fit.screenHeight, fit.pixelScale);
    m_target.resize(fit.width, fit.height);
    if (m_texture)
        SDL_DestroyTexture(m_texture);
    // Cairo's ARGB32 words are SDL's ARGB8888; the frame is opaque.
    m_texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
        m_target.width(), m_target.height());
    SDL_SetTextureBlendMode(m_texture, SDL_BLENDMODE_NONE);
    // A new texture has undefined contents, so changed rectangles alone would not fill it.
    m_fullUpload = true;
}

bool SdlWindow::pumpEvents(int64_t nowMs)
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        handle(event, nowMs);
        // The one event whose text the receiver owns.
        if (event.type == SDL_TEXTEDITING_EXT)
            SDL_free(event.editExt.text);
    }
    // Done once after the whole batch, since any of the events may have moved the focus or the
    // pointer. handle() by itself does not update either.
    syncTextInput();
    syncCursor();
    return !m_closed;
}

void SdlWindow::announceFocus(bool focused)
{
    // Repeated notifications are dropped. As m_focused starts true, the first focus gain of a new
    // window dispatches nothing.
    if (focused == m_focused)
        return;
    m_focused = focused;
    Event event(focused ? Event::ACTIVATE : Event::DEACTIVATE);
    m_stage.dispatchEvent(event);
}

void SdlWindow::handle(const SDL_Event& e, int64_t nowMs)
{
    switch (e.type) {
    case SDL_QUIT:
        m_closed = true;
        break;
    case SDL_WINDOWEVENT:
        // SDL can send both size events for one resize; the second finds nothing changed in
        // syncSize(). An exposed window needs a full upload, or present() would return early on an
        // unchanged stage and leave the damage.
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
            syncSize();
        else if (e.window.event == SDL_WINDOWEVENT_EXPOSED)
            m_fullUpload = true;
        else if (e.window.event == SDL_WINDOWEVENT_LEAVE)
            m_stage.pointerLeave();
        else if (e.window.event == SDL_WINDOWEVENT_CLOSE)
            m_closed = true;
        else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED
            || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            announceFocus(e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        break;
    case SDL_MOUSEMOTION: {
        // Over a bar this gives a point outside the stage's screen: with a left bar of 100 and
        // scale 1.125, window x 50 becomes -44.4.
        const Point at = m_fit.toScreen({double(e.motion.x), double(e.motion.y)});
        m_stage.pointerMove(at.x, at.y, nowMs);
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) {
            // Keep receiving the pointer outside the window until release.
            SDL_CaptureMouse(SDL_TRUE);
            const Point at = m_fit.toScreen({double(e.button.x), double(e.button.y)});
            m_stage.pointerDown(at.x, at.y, nowMs);
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) {
            SDL_CaptureMouse(SDL_FALSE);
            const Point at = m_fit.toScreen({double(e.button.x), double(e.button.y)});
            m_stage.pointerUp(at.x, at.y, nowMs);
        }
        break;
    case SDL_MOUSEWHEEL: {
        int x = 0, y = 0;
        // The wheel position is taken from SDL's current mouse state, in window coordinates like
        // the other pointer events.
        SDL_GetMouseState(&x, &y);
        // Flash counts lines, three per notch.
        const int notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        const Point at = m_fit.toScreen({double(x), double(y)});
        m_stage.pointerWheel(at.x, at.y, notches * 3, nowMs);
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const bool shift = e.key.keysym.mod & KMOD_SHIFT;
        // The Command or Windows key counts as Ctrl, so shortcuts work with either.
        const bool ctrl = e.key.keysym.mod & (KMOD_CTRL | KMOD_GUI);
        const bool alt = e.key.keysym.mod & KMOD_ALT;
        const uint32_t code = flashKeyCode(e.key.keysym.sym);
        const uint32_t ch = flashCharCode(e.key.keysym.sym, shift);
        if (e.type == SDL_KEYDOWN)
            m_stage.keyDown(code, ch, shift, ctrl, alt);
        else
            m_stage.keyUp(code, ch, shift, ctrl, alt);
        break;
    }
    case SDL_TEXTINPUT:
        // The composition is emptied before the committed text goes in, so that its provisional
        // letters do not remain beside it.
        m_stage.textComposition("", 0);
        m_stage.textInput(e.text.text);
        break;
    case SDL_TEXTEDITING:
        // start is the composition's cursor, in characters.
        m_stage.textComposition(e.edit.text, e.edit.start);
        break;
    case SDL_TEXTEDITING_EXT:
        // The text is borrowed here; pumpEvents() frees it after this returns.
        m_stage.textComposition(e.editExt.text ? e.editExt.text : "", e.editExt.start);
        break;
    default:
        break;
    }
}

void SdlWindow::syncTextInput()
{
    auto* field = dynamic_cast<TextField*>(m_stage.focus());
    const bool wanted = field && field->type() == TextFieldType::Input;
    // Must be read before m_textInput is updated below. It forces the caret to be reported when
    // input starts, even at the same place as last time.
    const bool started = wanted && !m_textInput;
    if (wanted != m_textInput) {
        m_textInput = wanted;
        if (wanted)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
    if (!wanted)
        return;
    // The input method's window goes next to the caret as shown (at the
    // composition's cursor while composing). Told only when it moved: on X
    // each call is a message to the input method.
    const Rectangle caret = field->layout().caretRect(size_t(field->caretIndex()));
    // The layout's caret ignores the field's gutter and scrolling, so both are applied before
    // leaving the field's coordinates. Top and bottom are converted separately, which lets the
    // height follow any scaling on the way to the window.
    const Point top = field->localToGlobal({caret.x + TextField::kGutter - field->scrollH(),
        caret.y + TextField::kGutter - field->scrollOffset()});
    const Point bottom = field->localToGlobal({caret.x + TextField::kGutter - field->scrollH(),
        caret.y + caret.height + TextField::kGutter - field->scrollOffset()});
    const Matrix toScreen = m_stage.stageToWindow();
    const Point from = m_fit.toWindow(toScreen.transformPoint(top));
    const Point to = m_fit.toWindow(toScreen.transformPoint(bottom));
    // Kept within int range whatever the tree holds.
    auto pixel = [](double v) { return std::clamp(std::floor(v), -1e6, 1e6); };
    const Rectangle place {pixel(from.x), pixel(from.y), 1, std::clamp(std::ceil(to.y - from.y), 1.0, 1e6)};
    // place is already rounded to whole pixels, so movement within a pixel sends no message.
    if (!started && place == m_inputRect)
        return;
    m_inputRect = place;
    const SDL_Rect rect {int(place.x), int(place.y), int(place.width), int(place.height)};
    SDL_SetTextInputRect(&rect);
}

void SdlWindow::syncCursor()
{
    const bool hand = m_stage.wantsHandCursor();
    if (hand == m_handShown)
        return;
    m_handShown = hand;
    if (SDL_Cursor* cursor = hand ? m_hand : m_arrow)
        SDL_SetCursor(cursor);
}

void SdlWindow::present()
{
    syncSize();
    // Rendering comes before the early return because its result decides whether there is anything
    // to show.
    const std::vector<Rectangle> changed = m_painter.render(m_stage, m_target);
    if (!m_texture || (changed.empty() && !m_fullUpload))
        return;
    const auto* bytes = reinterpret_cast<const unsigned char*>(m_target.pixels());
    const int stride = m_target.strideBytes();
    // The flag is cleared only after an upload, so a request made while there is no texture is
    // kept.
    if (m_fullUpload) {
        SDL_UpdateTexture(m_texture, nullptr, bytes, stride);
        m_fullUpload = false;
    } else {
        for (const Rectangle& r : changed) {
            const SDL_Rect rect {int(r.x), int(r.y), int(r.width), int(r.height)};
            // The source starts at the rectangle's first pixel, four bytes each: with a stride of
            // 4320, x 10 and y 2 begin at byte 2 * 4320 + 40 = 8680. The stride stays that of the
            // whole image.
            SDL_UpdateTexture(
                m_texture, &rect, bytes + size_t(rect.y) * size_t(stride) + size_t(rect.x) * 4, stride);
        }
    }
    // The bars are black; the stage's image is copied one to one.
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    // The whole window is redrawn even for a small change, since SDL does not keep the back
    // buffer's contents after presenting.
    SDL_RenderClear(m_renderer);
    const SDL_Rect place {m_fit.x, m_fit.y, m_target.width(), m_target.height()};
    SDL_RenderCopy(m_renderer, m_texture, nullptr, &place);
    SDL_RenderPresent(m_renderer);
}

bool SdlWindow::screenshot(const std::string& path)
{
    // Brings m_target, m_fit and m_device up to date; the PNG is built from these and not read
    // back from the screen.
    present();
    return writeWindowPng(m_target, m_fit, m_device, 0x000000, path);
}

std::string SdlWindow::SystemClipboard::text() const
{
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    // SDL allocated the string, so it is copied first and then released with SDL's own function.
    SDL_free(text);
    return out;
}

void SdlWindow::SystemClipboard::setText(const std::string& text)
{
    SDL_SetClipboardText(text.c_str());
}

} // namespace platform::window
