#pragma once

#include "engine/input/input_action.hpp"

#include <array>
#include <bitset>
#include <deque>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace Roviraz {

class World;

/// A finger on the screen. `began` and `ended` hold for one frame each, and may hold for the same one.
struct Touch {
    std::int64_t id = 0;
    Vec2 position{0, 0};
    bool began = false;
    bool ended = false;
};

/// One world's keyboard, mouse, touch screen and named actions. A window or a test feeds it between frames, and what
/// it reads stays the same for the whole of the next frame. Positions are in pixels from the bottom left corner.
class Input {
public:
    explicit Input(World& world);

    /// The input of the world being stepped.
    static Input& Current();

    /// Set by the window that feeds this input.
    bool hasWindow = false;
    /// The phone build: the cursor is never captured, and mouse buttons press widgets only.
    bool isTouchScreen = false;
    /// Set by the window to reach the desktop's clipboard; without them the clipboard is this world's own.
    std::function<std::string()> readClipboard;
    std::function<void(const std::string&)> writeClipboard;

    /// Feeding a key that is already down is its auto-repeat.
    void FeedKey(Key key, bool down);
    void FeedMouse(Vec2 position, Vec2 motion = {0, 0});
    void FeedScroll(float notches) { incoming.scroll += notches; }
    void FeedText(std::string_view utf8) { incoming.text += utf8; }
    /// A finger that goes down or moves, or (`down` false) lifts.
    void FeedTouch(std::int64_t id, Vec2 position, bool down);
    void SetScreenSize(Vec2 pixels) { screenSize = pixels; }
    /// Losing the focus lets go of every key and finger.
    void SetFocus(bool focused);

    bool IsHeld(Key key) const { return now.held[Index(key)]; }
    bool WasPressed(Key key) const { return now.pressed[Index(key)]; }
    bool WasReleased(Key key) const { return now.released[Index(key)]; }
    /// Pressed, or auto-repeated.
    bool WasRepeated(Key key) const { return now.repeats[Index(key)] > 0; }
    /// How often the key went down or auto-repeated since the last frame: several times in a slow one.
    int Repeats(Key key) const { return now.repeats[Index(key)]; }
    /// The first finger while there is one, else the mouse.
    Vec2 Pointer() const { return now.pointer; }
    /// Where weapons aim: the pointer while a desktop cursor is free, else the centre of the screen.
    Vec2 AimPoint() const;
    Vec2 MouseMotion() const { return now.motion; }
    /// Wheel notches of this frame, positive away from the user.
    float Scroll() const { return now.scroll; }
    const std::string& TypedText() const { return now.text; }
    std::span<const Touch> Touches() const { return now.touches; }
    Vec2 ScreenSize() const { return screenSize; }
    bool HasFocus() const { return hasFocus; }

    std::string Clipboard() const { return readClipboard ? readClipboard() : clipboard; }
    void SetClipboard(const std::string& text);

    /// While the cursor is claimed the mouse belongs to the widgets: it neither looks around nor presses actions.
    void SetCursorClaimed(bool claimed) { isCursorClaimed = claimed; }
    bool IsCursorCaptured() const { return !isCursorClaimed && hasFocus && !isTouchScreen; }

    /// While a text field is being edited, keys press no actions.
    void SetTyping(bool typing) { isTyping = typing; }
    bool IsTyping() const { return isTyping; }

    /// This world's state of an action, made on first use.
    InputAction& Action(const ActionBinding& binding);
    /// Switches all actions off, or on again.
    void SetActionsEnabled(bool on) { actionsEnabled = on; }

private:
    using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;

    struct Devices {
        Keys held, pressed, released;
        std::array<std::uint8_t, static_cast<std::size_t>(Key::Count)> repeats{};
        Vec2 pointer{0, 0};
        Vec2 motion{0, 0};
        float scroll = 0;
        std::string text;
        std::vector<Touch> touches;
    };

    static constexpr std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    void BeginFrame();
    bool DrivesActions(Key key) const;
    Vec2 Read(const ActionBinding& binding) const;

    Devices incoming;
    Devices now;
    /// Keys that went down for the widgets; they reach no action until they are pressed anew.
    Keys swallowed;
    std::deque<InputAction> actions;
    Vec2 screenSize{1280, 720};
    std::string clipboard;
    bool hasFocus = true;
    bool isCursorClaimed = false;
    bool isTyping = false;
    bool actionsEnabled = true;
};

} // namespace Roviraz
