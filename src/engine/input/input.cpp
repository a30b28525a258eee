/*
 * Gathers key, mouse and touch events as they are fed in, and once a frame, in the input phase,
 * turns them into a snapshot that stays the same until the next. Actions are then updated from
 * that snapshot.
 */
#include "engine/input/input.hpp"

#include "engine/core/world.hpp"

#include <algorithm>

namespace Roviraz {

Input::Input(World& world) {
    world.Phase(FramePhase::Input).Subscribe([this] { BeginFrame(); });
}

Input& Input::Current() {
    return World::Current().Service<Input>();
}

void Input::FeedKey(Key key, bool down) {
    const std::size_t index = Index(key);
    if (key == Key::None) return;
    // Counts every down event, repeats included, and stops at 255 rather than wrapping to 0.
    if (down && incoming.repeats[index] < UINT8_MAX) ++incoming.repeats[index];
    // Only a change sets an edge. A key pressed and let go between two frames sets both, so the
    // tap is not lost.
    if (down != incoming.held[index]) (down ? incoming.pressed : incoming.released).set(index);
    incoming.held[index] = down;
}

void Input::FeedMouse(Vec2 position, Vec2 motion) {
    incoming.pointer = position;
    incoming.motion += motion;
}

void Input::FeedTouch(std::int64_t id, Vec2 position, bool down) {
    auto& touches = incoming.touches;
    // An ended touch is passed over, so an id used again within the frame starts a new one.
    const auto touch = std::ranges::find_if(touches, [id](const Touch& t) { return t.id == id && !t.ended; });
    if (touch != touches.end()) {
        touch->position = position;
        touch->ended = !down;
    } else if (down) {
        touches.push_back({id, position, true, false});
    }
    if (!touches.empty()) incoming.pointer = touches.front().position;
}

void Input::SetFocus(bool focused) {
    hasFocus = focused;
    if (focused) return;
    // Whatever was held counts as let go, so that no key stays down while the focus is away.
    incoming.released |= incoming.held;
    incoming.held.reset();
    for (Touch& touch : incoming.touches) touch.ended = true;
}

Vec2 Input::AimPoint() const {
    return hasWindow && !isTouchScreen && !IsCursorCaptured() ? now.pointer : screenSize * 0.5f;
}

void Input::SetClipboard(const std::string& text) {
    clipboard = text;
    if (writeClipboard) writeClipboard(text);
}

InputAction& Input::Action(const ActionBinding& binding) {
    for (InputAction& action : actions)
        if (action.binding.name == binding.name) return action;
    return actions.emplace_back(binding);
}

void Input::BeginFrame() {
    now = incoming;
    // What is held and where the pointer lies carry over; edges, repeats and motion start again
    // from nothing.
    incoming = {.held = now.held, .pointer = now.pointer};
    for (const Touch& touch : now.touches)
        if (!touch.ended) incoming.touches.push_back({touch.id, touch.position});

    for (std::size_t index = 0; index < swallowed.size(); ++index)
        if (now.pressed[index])
            swallowed[index] = IsMouseButton(static_cast<Key>(index)) ? !IsCursorCaptured() : isTyping;

    // A listener may ask for a new action, which grows the list.
    for (std::size_t index = 0; index < actions.size(); ++index)
        actions[index].Update(Read(actions[index].binding), actionsEnabled);
}

bool Input::DrivesActions(Key key) const {
    return (IsHeld(key) || WasPressed(key)) && !swallowed[Index(key)];
}

Vec2 Input::Read(const ActionBinding& binding) const {
    const auto down = [&](std::size_t slot) { return DrivesActions(binding.keys[slot]) ? 1.0f : 0.0f; };
    switch (binding.kind) {
    case ActionBinding::Kind::MouseMotion: return IsCursorCaptured() ? now.motion * binding.scale : Vec2{0, 0};
    case ActionBinding::Kind::Direction: {
        const Vec2 direction{down(3) - down(2), down(0) - down(1)};
        // Two keys give (1, 1), shortened to about (0.71, 0.71); the lower bound of 1 also avoids
        // dividing by 0 when none is down.
        return direction / std::max(1.0f, glm::length(direction));
    }
    default: return {std::max({down(0), down(1), down(2), down(3)}), 0};
    }
}

} // namespace Roviraz
