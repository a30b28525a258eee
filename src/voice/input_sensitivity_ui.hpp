#pragma once

#include "engine/core/singleton.hpp"

namespace Roviraz {

class Slider;

/// The level meter beside the voice-activation sensitivity: how loud the microphone is now, in decibels.
class InputSensitivityUi final : public Component, public Singleton<InputSensitivityUi> {
public:
    Ref<Slider> activitySlider;

    float Activity() const { return activity; }
    void SetActivity(float decibels);

private:
    void OnCreate() override;
    void OnEnable() override { ClaimInstance(); }

    float activity = -80;
};

} // namespace Roviraz
