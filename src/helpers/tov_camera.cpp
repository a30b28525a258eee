/*
 * Moves the view camera's zoom and roll towards their wanted values at limited speeds and adds the
 * live shakes together into the noise amplitude. Requests only store state; OnUpdate applies it,
 * and does nothing until both the camera and the noise are set.
 */
#include "helpers/tov_camera.hpp"

#include "engine/camera/virtual_camera.hpp"

namespace Roviraz::Tovrin {

float CameraShakeEnvelope::Evaluate(double time) const {
    if (attackTime <= 0) return 0;
    const float elapsed = static_cast<float>(instant.TimeUntil(time));
    const float rise = elapsed / attackTime;
    // The rise factors multiply to 1 at attackTime, where the decay factor is 1 as well, so the
    // value there is maximumAmplitude. With the basic 10, 0.1 and 0.1 it is 10 at 0.1 s and about
    // 7.3 at 0.2 s.
    const float value = maximumAmplitude * rise * std::exp(1 - rise) * std::exp(-decayRate * (elapsed - attackTime));
    return coefficientFunction ? value * coefficientFunction() : value;
}

void TovCamera::SetDutch(float dutchAngle) {
    lastDutch = dutchAngle;
    lastDutchTime = Time::Now();
}

void TovCamera::AddBasicEnvelope(std::function<float()> coefficientFunction) {
    AddEnvelope({lifetime, maximumAmplitude, attackTime, decayRate, std::move(coefficientFunction)});
}

void TovCamera::OnStart() {
    // Without this the view would zoom towards 0 until somebody set a target.
    if (virtualCamera) TargetFov = virtualCamera->fieldOfView;
}

void TovCamera::OnUpdate() {
    if (!virtualCamera || !perlin) return;
    if (shouldDebugTargetFov) TargetFov = debugTargetFov;
    virtualCamera->fieldOfView = MoveTowards(virtualCamera->fieldOfView, TargetFov, fovSpeed * Time::Delta());
    perlin->amplitudeGain = IntegrateEnvelopes();
    if (Time::Now() - lastDutchTime > dutchHoldTime) lastDutch = 0;
    virtualCamera->dutch = MoveTowards(virtualCamera->dutch, lastDutch, dutchSpeed * Time::Delta());
}

float TovCamera::IntegrateEnvelopes() {
    std::erase_if(envelopes,
                  [](const auto& envelope) { return envelope.instant.IsOutsideCooldown(envelope.lifetime); });
    float sum = 0;
    for (const CameraShakeEnvelope& envelope : envelopes) sum += envelope.Evaluate(Time::Now());
    return sum;
}

} // namespace Roviraz::Tovrin
