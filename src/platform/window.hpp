#pragma once

#include "engine/core/math.hpp"

#include <chrono>
#include <stdexcept>

struct SDL_Window;
union SDL_Event;

namespace Roviraz {

class Input;

/// Why there is no window, in one line for the user.
struct WindowError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The game's window, with a current OpenGL ES 3 context, and the keyboard, mouse and touch screen behind it.
class Window {
public:
    enum class Mode {
        Windowed,
        Fullscreen,
        /// Needs no display: for screenshots and benchmarks.
        Offscreen,
    };

    /// Throws `WindowError`.
    Window(glm::ivec2 size, Mode mode);
    Window(const Window&) = delete;
    ~Window();

    /// Gives the input this window's clipboard.
    void Connect(Input& input);
    /// Feeds the input what has happened since the last call, and captures or frees the mouse as it wishes.
    /// False once the window has been closed, or the program interrupted.
    bool Poll(Input& input);
    /// Shows the frame, then waits out what is left of it under the cap, which is as `RenderScene::frameCap`.
    void Present(int frameCap);

    /// In pixels.
    Vec2 Size() const;
    bool IsMinimised() const;

private:
    void Handle(const SDL_Event& event, Input& input);
    /// From the window's own units, y down, to the input's pixels, y up.
    Vec2 ToPixels(int x, int y) const;
    void Close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool isSynced = false;
    bool isCapturing = false;
    std::chrono::steady_clock::time_point nextFrame;
};

} // namespace Roviraz
