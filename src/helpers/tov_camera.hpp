#pragma once

#include "engine/core/singleton.hpp"
#include "helpers/tov_instant.hpp"

namespace Roviraz {
class CameraNoise;
class VirtualCamera;
} // namespace Roviraz

namespace Roviraz::Tovrin {

/// One shake of the view, from the moment it is made: a quick rise to its peak and a slow decay.
struct CameraShakeEnvelope {
    /// In seconds.
    float lifetime = 0;
    float maximumAmplitude = 0;
    float attackTime = 0;
    /// Per second.
    float decayRate = 0;
    /// When set, scales the shake each time that it is read.
    std::function<float()> coefficientFunction;
    TovInstant instant = TovInstant::Time();

    /// At that reading of the game clock.
    float Evaluate(double time) const;
};

/// The view camera's rig. Whoever wants to shake, roll or zoom the view without owning it asks here.
class TovCamera final : public Component, public Singleton<TovCamera> {
public:
    /// Degrees a second.
    static constexpr float dutchSpeed = 45;
    static constexpr float dutchHoldTime = 0.1f;

    /// The basic envelope.
    float lifetime = 10;
    float maximumAmplitude = 10;
    float attackTime = 0.1f;
    float decayRate = 0.1f;

    Ref<VirtualCamera> virtualCamera;
    Ref<CameraNoise> perlin;
    /// Degrees a second.
    float fovSpeed = 90;
    bool shouldDebugTargetFov = false;
    float debugTargetFov = 69;
    float TargetFov = 0;

    /// Repeat it on every frame for as long as the roll is wanted.
    void SetDutch(float dutchAngle);
    void AddEnvelope(CameraShakeEnvelope envelope) { envelopes.push_back(std::move(envelope)); }
    void AddBasicEnvelope(std::function<float()> coefficientFunction = {});

    void OnCreate() override { ClaimInstanceOrDestroy(); }
    void OnStart() override;
    void OnUpdate() override;

private:
    float IntegrateEnvelopes();

    std::vector<CameraShakeEnvelope> envelopes;
    float lastDutch = 0;
    double lastDutchTime = 0;
};

} // namespace Roviraz::Tovrin

namespace Roviraz {
using Tovrin::CameraShakeEnvelope;
using Tovrin::TovCamera;
} // namespace Roviraz
