/*
 * Turns look and movement input into a rotation and a smoothed velocity. It runs on unscaled time,
 * so slowing the game does not slow the flight, and it holds still while the settings are open.
 */
#include "player/cameras/free_flight.hpp"

#include "engine/input/input.hpp"
#include "player/actions.hpp"
#include "ui/settings_ui.hpp"

namespace Roviraz {

void FreeFlight::OnUpdate() {
    if (SettingsUi::ExistsAndIsOpen()) return;
    Input& input = Input::Current();
    const auto read = [&](const ActionBinding& action) { return input.Action(action).Value().vector; };

    const Vec2 look = read(Actions::Look) * (SettingsUi::Instance() ? SettingsUi::Instance()->MouseSensitivity() : 1);
    const Vec3 angles = EulerAngles(Object().Rotation());
    // DeltaAngle makes a pitch of 350 into -10, so that the clamp short of straight up and down
    // works.
    Object().SetRotation(Euler(Clamp(DeltaAngle(0, angles.x) - look.y, -89, 89), angles.y + look.x, 0));

    const Vec2 move = read(Actions::Move);
    const float rise = read(Actions::Jump).x - read(Actions::Tackle).x;
    const Vec3 heading = ClampLength(Object().TransformDirection({move.x, 0, move.y}) + Axis::Up * rise, 1);
    const Vec3 wanted = heading * (input.Action(Actions::Sprint).IsPressed() ? sprintSpeed : speed);
    // The exponential keeps the easing alike at any frame rate.
    velocity = Lerp(wanted, velocity, std::exp(-Time::UnscaledDelta() / smoothSeconds));
    Object().SetPosition(Object().Position() + velocity * Time::UnscaledDelta());
}

} // namespace Roviraz
