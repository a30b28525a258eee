#pragma once

#include "engine/core/component.hpp"
#include "helpers/tov_range.hpp"

namespace Roviraz {

class AudioSource;
class MaterialSwapper;

/// One of the drone's rotors: it spins at a speed of its own, drawn once, and hums at a pitch that the drone raises
/// with its speed.
class GrenadierRotor final : public Component {
public:
    bool isCcw = false;
    TovRangeFloat rangeRpm{2400, 3000};
    Ref<AudioSource> sfx;
    TovRangeFloat rangePitch{0.9f, 1.1f};
    /// Written by the drone every frame.
    float pitchMultiplier = 1;

    float DegreesPerSecond() const { return degreesPerSecond; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    float degreesPerSecond = 0;
    float pitch = 1;
};

/// The drone's presentation while it has a pilot: its rotors, their sound, whose pitch follows the flight speed, and
/// its blinking light.
class GrenadierBase final : public Component {
public:
    Ref<MaterialSwapper> lightBlink;
    std::vector<Ref<AudioSource>> audioSources;
    /// Further behaviours switched with it.
    std::vector<Ref<Component>> components;
    float localPlayerVolume = 0.1f;
    /// The most that the pitch multiplier changes in a second.
    float pitchMultiplierSpeed = 1;
    /// Metres a second at and below which the pitch aims at its least, and at and above which at its most.
    float speedForMinimumPitchMultiplier = 1;
    float speedForMaximumPitchMultiplier = 10;
    float minPitchMultiplier = 0.5f;
    float maxPitchMultiplier = 3;

    float PitchMultiplier() const { return pitchMultiplierCurrent; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    float pitchMultiplierCurrent = 0.5f;
    Vec3 previousPosition;
    std::vector<Ref<GrenadierRotor>> rotors;
};

} // namespace Roviraz
