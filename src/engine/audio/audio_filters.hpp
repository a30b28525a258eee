#pragma once

#include "engine/core/component.hpp"

// While enabled, each of these colours every audio source on its object, in the order below.
namespace Roviraz {

class AudioLowPassFilter final : public Component {
public:
    float cutoffFrequency = 5000;
};

class AudioHighPassFilter final : public Component {
public:
    float cutoffFrequency = 500;
};

class AudioDistortionFilter final : public Component {
public:
    /// 0..1.
    float distortionLevel = 0.5f;
};

/// The echo of a large hall.
class AudioReverbFilter final : public Component {
public:
    /// How loud the echo is beside the sound itself.
    float wetLevel = 0.4f;
};

} // namespace Roviraz
