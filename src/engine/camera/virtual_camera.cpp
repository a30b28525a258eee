/*
 * Picks the leading virtual camera each frame and moves the real one to its view. A change of
 * leader stores the present picture as an offset from the new view, and the following frames
 * shrink that offset to nothing.
 */
#include "engine/camera/virtual_camera.hpp"

#include "engine/render/camera.hpp"

namespace Roviraz {
namespace {

VirtualCamera* Leader() {
    VirtualCamera* leader = nullptr;
    for (VirtualCamera* camera : VirtualCamera::Instances())
        if (!leader || camera->priority >= leader->priority) leader = camera;
    return leader;
}

} // namespace

Quat CameraNoise::Shake() const {
    if (amplitudeGain == 0) return {};
    // Wrapped, since a float holds too few digits of a clock that has run for hours.
    const float phase = static_cast<float>(std::fmod(Time::Now(), 1000)) * frequency;
    // Noise from 0 to 1 becomes a swing of `amplitudeGain` either way; separate lanes keep the
    // three axes from moving together.
    const auto swing = [&](float lane) { return (PerlinNoise(phase, lane) - 0.5f) * 2 * amplitudeGain; };
    return Euler(swing(0.3f), swing(17.6f), swing(41.4f) / 2);
}

Pose VirtualCamera::View() const {
    const auto* noise = Object().Get<CameraNoise>();
    return {Object().Position(), Object().Rotation() * Euler(0, 0, dutch) * (noise ? noise->Shake() : Quat())};
}

void CameraBrain::OnLateUpdate() {
    VirtualCamera* leader = Leader();
    Camera* camera = Object().Get<Camera>();
    if (!leader || !camera) return;

    const Pose view = leader->View();
    if (leader != live) {
        // Taken from the pose on screen, so a change in mid-glide carries on without a jump.
        blendFrom = {Object().Position() - view.position, Inverse(view.rotation) * Object().Rotation()};
        fieldOfViewFrom = camera->fieldOfView;
        // 1 means a finished blend, hence a cut: for the first leader, or one too far off.
        blend = live && Length(blendFrom.position) < longestBlend ? 0 : 1;
        live = leader;
    }
    // Unscaled time keeps the glide going at any game speed; at 0.3 seconds, a frame of 0.03 adds
    // a tenth.
    blend = blendSeconds > 0 ? Clamp01(blend + Time::UnscaledDelta() / blendSeconds) : 1;
    const float eased = SmoothStep(blend);
    Object().SetPose(
        {view.position + blendFrom.position * (1 - eased), view.rotation * Slerp(blendFrom.rotation, {}, eased)});
    camera->fieldOfView = Lerp(fieldOfViewFrom, leader->fieldOfView, eased);
}

} // namespace Roviraz
