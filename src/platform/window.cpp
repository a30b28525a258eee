/*
 * Opens an SDL window with an OpenGL ES 3 context, turns SDL's events into the game's input, and
 * shows finished frames at a chosen pace. Connect gives an Input its clipboard and first screen
 * size; after that, Poll feeds it events and Present ends a frame. KeyAt and KeyOfButton translate
 * codes, while Size and ToPixels put positions into drawable pixels counted from the bottom left.
 * Hints and context attributes are set before the things they affect are created, and Close undoes
 * it all in reverse.
 */
#include "platform/window.hpp"

#include "engine/input/input.hpp"
#include "engine/render/render_scene.hpp"
#include "platform/heap.hpp"

#include <SDL.h>

#include <cstdlib>
#include <thread>

#ifdef __SANITIZE_ADDRESS__
/// Keeps the graphics driver loaded, so that the leak checker can see that it still holds the few bytes that it keeps.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif

namespace Roviraz {
namespace {

/// A hidden window still has a game to run, but no need to run it fast.
constexpr int MinimisedFrameCap = 60;

// Works from the physical place of a key, so the keyboard layout makes no difference. The ranges
// rely on Key listing A to Z and Digit1 to Digit9 in unbroken order: SDL_SCANCODE_C is two past A
// and gives the Key two past Key::A. SDL puts 0 after 9, which is why it is in the table instead.
Key KeyAt(SDL_Scancode place) {
    if (place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z) return Key(int(Key::A) + place - SDL_SCANCODE_A);
    if (place >= SDL_SCANCODE_1 && place <= SDL_SCANCODE_9) return Key(int(Key::Digit1) + place - SDL_SCANCODE_1);
    static constexpr std::pair<SDL_Scancode, Key> Others[] = {{SDL_SCANCODE_0, Key::Digit0},
                                                              {SDL_SCANCODE_SPACE, Key::Space},
                                                              {SDL_SCANCODE_RETURN, Key::Enter},
                                                              {SDL_SCANCODE_KP_ENTER, Key::Enter},
                                                              {SDL_SCANCODE_ESCAPE, Key::Escape},
                                                              {SDL_SCANCODE_TAB, Key::Tab},
                                                              {SDL_SCANCODE_BACKSPACE, Key::Backspace},
                                                              {SDL_SCANCODE_DELETE, Key::Delete},
                                                              {SDL_SCANCODE_LEFT, Key::Left},
                                                              {SDL_SCANCODE_RIGHT, Key::Right},
                                                              {SDL_SCANCODE_UP, Key::Up},
                                                              {SDL_SCANCODE_DOWN, Key::Down},
                                                              {SDL_SCANCODE_HOME, Key::Home},
                                                              {SDL_SCANCODE_END, Key::End},
                                                              {SDL_SCANCODE_PAGEUP, Key::PageUp},
                                                              {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
                                                              {SDL_SCANCODE_LSHIFT, Key::LeftShift},
                                                              {SDL_SCANCODE_RSHIFT, Key::RightShift},
                                                              {SDL_SCANCODE_LCTRL, Key::LeftControl},
                                                              {SDL_SCANCODE_RCTRL, Key::RightControl},
                                                              {SDL_SCANCODE_LALT, Key::LeftAlt},
                                                              {SDL_SCANCODE_SLASH, Key::Slash},
                                                              {SDL_SCANCODE_COMMA, Key::Comma},
                                                              {SDL_SCANCODE_PERIOD, Key::Period},
                                                              {SDL_SCANCODE_MINUS, Key::Minus},
                                                              {SDL_SCANCODE_EQUALS, Key::Equals},
                                                              {SDL_SCANCODE_LEFTBRACKET, Key::LeftBracket},
                                                              {SDL_SCANCODE_RIGHTBRACKET, Key::RightBracket}};
    for (const auto& [other, key] : Others)
        if (other == place) return key;
    // Handle drops Key::None, so a key without an entry feeds nothing.
    return Key::None;
}

Key KeyOfButton(int button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return Key::MouseLeft;
    case SDL_BUTTON_RIGHT: return Key::MouseRight;
    case SDL_BUTTON_MIDDLE: return Key::MouseMiddle;
    default: return Key::None;
    }
}

// SDL reads the driver hint while video starts, so the hints come before SDL_InitSubSystem.
void StartVideo(Window::Mode mode) {
    // Handle feeds fingers as touches; without this SDL would also send made-up mouse events, and
    // one tap would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (mode == Window::Mode::Offscreen) {
        // Override priority beats the SDL_VIDEODRIVER variable, so an offscreen run opens no
        // visible window even where that is set.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL then leaves the interrupt and terminate signals alone instead of turning them into
        // SDL_QUIT events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to itself SDL would settle for a driver that shows nothing. SDL_VIDEODRIVER still overrides this.
        const bool hasWayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
        // SDL tries the names from left to right, so x11 is preferred and wayland is used when x11
        // will not start.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, hasWayland ? "x11,wayland" : "x11", SDL_HINT_DEFAULT);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw WindowError(std::string("There is no display to open a window on (") + SDL_GetError() + ").");
}

} // namespace

Window::Window(glm::ivec2 size, Mode mode) {
#ifdef __SANITIZE_ADDRESS__
    // The software rasteriser's workers live until the process ends, and the leak checker, stopping every thread at
    // exit, now and then crashes on one of them. Drawn on the calling thread, there are none. The driver's cache of
    // compiled shaders writes from a thread of its own, which can still be ending as the checker starts.
    setenv("LP_NUM_THREADS", "0", 0);
    // The last argument, 0, keeps a value that the environment already sets.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
#endif
    PrepareHeapForDrawing();
    StartVideo(mode);
    // SDL uses these attributes when it creates the window and the context, so setting them later
    // would have no effect on either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // With high DPI allowed, the drawable can have more pixels than the window has units, so mouse
    // positions need ToPixels.
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (mode == Mode::Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window = SDL_CreateWindow("Roviraz", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, size.x, size.y, flags);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        // The text is copied first, because the SDL calls in Close may replace it. Close is called
        // by hand since a constructor that throws does not run its class's destructor.
        const std::string reason = SDL_GetError();
        Close();
        throw WindowError("Could not open a window with OpenGL ES 3 (" + reason + ").");
    }
    if (mode != Mode::Offscreen) SDL_SetWindowMinimumSize(window, 320, 200);
    SDL_GL_SetSwapInterval(0);
}

Window::~Window() {
    Close();
}

// The context goes before its window, and both before the video subsystem. The null checks serve a
// constructor that stopped halfway. The pointers are not reset, so it may run once per window.
void Window::Close() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Connect(Input& input) {
    input.hasWindow = true;
    // Neither clipboard function captures the window, but both need SDL's video subsystem to be
    // running.
    input.writeClipboard = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
    input.readClipboard = [] {
        // SDL allocates the text, so it has to be released with SDL_free.
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        return std::string(text ? text.get() : "");
    };
    input.SetScreenSize(Size());
}

bool Window::Poll(Input& input) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Quitting returns at once: later events stay queued, and the size and cursor are not
        // updated.
        if (event.type == SDL_QUIT) return false;
        Handle(event, input);
    }
    input.SetScreenSize(Size());
    // The game asks for capture through Input, and SDL is told only when that wish differs from
    // the current state. In relative mode the cursor is hidden and motion keeps arriving at the
    // window's edge.
    if (isCapturing != input.IsCursorCaptured()) {
        isCapturing = !isCapturing;
        SDL_SetRelativeMouseMode(isCapturing ? SDL_TRUE : SDL_FALSE);
    }
    return true;
}

void Window::Handle(const SDL_Event& event, Input& input) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const Key key = KeyAt(event.key.keysym.scancode); key != Key::None)
            input.FeedKey(key, event.type == SDL_KEYDOWN);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // The position goes in before the button, so that the press is taken at the place where it
        // happened.
        input.FeedMouse(ToPixels(event.button.x, event.button.y));
        if (const Key key = KeyOfButton(event.button.button); key != Key::None)
            input.FeedKey(key, event.type == SDL_MOUSEBUTTONDOWN);
        break;
    case SDL_MOUSEMOTION:
        // SDL counts y downwards and the game upwards, hence the minus sign. The movement stays in
        // SDL's units and is not scaled to pixels as the position is.
        input.FeedMouse(ToPixels(event.motion.x, event.motion.y), Vec2(event.motion.xrel, -event.motion.yrel));
        break;
    case SDL_MOUSEWHEEL: input.FeedScroll(event.wheel.preciseY); break;
    case SDL_TEXTINPUT: input.FeedText(event.text.text); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        // Only touch screens pass; a trackpad's fingers do not point at places in the window.
        // Finger positions run from 0 to 1 from the top, so y = 0.25 on a drawable 800 pixels high
        // becomes 600.
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT)
            input.FeedTouch(event.tfinger.fingerId, Vec2(event.tfinger.x, 1 - event.tfinger.y) * Size(),
                            event.type != SDL_FINGERUP);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) input.SetFocus(true);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.SetFocus(false);
        break;
    default: break;
    }
}

void Window::Present(int frameCap) {
    if (const bool wantsSync = frameCap == RenderScene::VerticalSync; wantsSync != isSynced) {
        isSynced = wantsSync;
        SDL_GL_SetSwapInterval(isSynced ? 1 : 0);
    }
    // A minimised window is not swapped, so vertical sync cannot hold the loop back; the fixed cap
    // does so instead.
    if (IsMinimised())
        frameCap = MinimisedFrameCap;
    else
        SDL_GL_SwapWindow(window);
    if (frameCap <= 0) return;
    // At a cap of 50 the step is 20 ms. If the last target was 100 ms and it is now 112, the
    // thread sleeps until 120. If it is already 135, the target becomes 135 and there is no sleep,
    // so a slow frame is not followed by a burst of hurried ones.
    nextFrame =
        std::max(nextFrame + std::chrono::nanoseconds(1'000'000'000 / frameCap), std::chrono::steady_clock::now());
    std::this_thread::sleep_until(nextFrame);
}

Vec2 Window::Size() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    // Each side is at least 1, so that dividing by the size cannot divide by zero.
    return glm::max(size, 1);
}

bool Window::IsMinimised() const {
    return SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED;
}

Vec2 Window::ToPixels(int x, int y) const {
    glm::ivec2 units;
    SDL_GetWindowSize(window, &units.x, &units.y);
    // In a window of 800 by 600 units with a drawable of 1600 by 1200, the point (200, 150)
    // becomes (200, 450), then the fractions (0.25, 0.75), then the pixel (400, 900).
    return Vec2(x, units.y - y) / Vec2(glm::max(units, 1)) * Size();
}

} // namespace Roviraz
