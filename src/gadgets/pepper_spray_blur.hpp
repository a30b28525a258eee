#pragma once

#include "engine/core/color.hpp"
#include "engine/core/curve.hpp"
#include "helpers/tov_instant.hpp"
#include "ui/scene_singleton.hpp"

namespace Roviraz {

class ScreenEffect;

/// The red haze over a pepper-sprayed player's screen. It builds up with each dose and fades soon after the last.
class PepperSprayBlur final : public SceneSingleton<PepperSprayBlur> {
public:
    Color beginColor{1, 1, 1, 1};
    Color endColor{1, 0, 0, 1};
    /// Opacity, and the blend from the first colour to the second, by exposure from 0 to 1.
    Curve alphaCurve = Curve::Linear(0, 0, 1, 0.9f);
    Curve colorCurve = Curve::Linear(0, 0, 0.5f, 1);
    Ref<ScreenEffect> image;
    /// Seconds after the last dose before the haze starts to go.
    float holdSeconds = 0.5f;
    /// Exposure seconds for each second of full dose.
    float accumulationMultiplier = 2;
    float maxAccumulatedSeconds = 5;

    float AccumulatedSeconds() const { return accumulatedSeconds; }
    /// One physics step's dose.
    void FixedUpdateSprayHit(float multiplier);

private:
    void OnUpdate() override;
    void Show(float exposure);

    float accumulatedSeconds = 0;
    Tovrin::TovInstant lastSprayInstant;
};

} // namespace Roviraz
