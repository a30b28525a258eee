#pragma once

#include "engine/audio/audio_clip.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

/// Small signal-processing blocks that the mixer and the synthesiser share. None of them allocates.
namespace Roviraz::Dsp {

/// A two-pole state-variable filter, which stays stable while its cutoff is swept.
class Filter {
public:
    void Tune(float cutoffHz, float resonance = 0.707f) {
        const float g = std::tan(std::numbers::pi_v<float> * std::clamp(cutoffHz, 10.0f, 22000.0f) / AudioSampleRate);
        damping = 1 / resonance;
        a1 = 1 / (1 + g * (g + damping));
        a2 = g * a1;
        a3 = g * a2;
    }

    float LowPass(float in) { return Step(in).low; }
    float BandPass(float in) { return Step(in).band * damping; }
    float HighPass(float in) {
        const Taps taps = Step(in);
        return in - damping * taps.band - taps.low;
    }

private:
    struct Taps {
        float low, band;
    };

    Taps Step(float in) {
        // The offset keeps a dying signal out of the denormal range, where arithmetic is very slow.
        const float v3 = in + 1e-20f - state2;
        const float band = a1 * state1 + a2 * v3;
        const float low = state2 + a2 * state1 + a3 * v3;
        state1 = 2 * band - state1;
        state2 = 2 * low - state2;
        return {low, band};
    }

    float damping = 0, a1 = 0, a2 = 0, a3 = 0;
    float state1 = 0, state2 = 0;
};

/// Soft saturation; `amount` runs from 0 (clean) to 1.
inline float Distort(float in, float amount) {
    const float drive = 2 * amount / (1.01f - amount);
    return (1 + drive) * in / (1 + drive * std::abs(in));
}

/// The echo of a large hall: damped combs side by side, then an all-pass that smears them. Two of them whose lines
/// differ by `StereoSpread` samples echo alike, yet apart enough for the hall to sound around the listener.
class Reverb {
public:
    static constexpr int StereoSpread = 23;

    Reverb() = default;
    explicit Reverb(int spread) : spread(spread) {}

    float Process(float in) {
        float sum = 0;
        for (size_t i = 0; i < combs.size(); ++i) {
            Line& comb = combs[i];
            const float out = comb.Oldest();
            comb.smoothed += 0.55f * (out - comb.smoothed);
            comb.Push(in + 1e-20f + 0.84f * comb.smoothed, CombLengths[i] + spread);
            sum += out;
        }
        const float delayed = allPass.Oldest();
        const float fed = 0.2f * sum + 0.5f * delayed;
        allPass.Push(fed, AllPassLength + spread);
        return delayed - 0.5f * fed;
    }

private:
    static constexpr std::array<int, 4> CombLengths{2311, 2687, 3163, 3701};
    static constexpr int AllPassLength = 601;

    struct Line {
        std::array<float, CombLengths.back() + StereoSpread> samples{};
        int cursor = 0;
        float smoothed = 0;

        float Oldest() const { return samples[cursor]; }
        void Push(float sample, int length) {
            samples[cursor] = sample;
            cursor = cursor + 1 == length ? 0 : cursor + 1;
        }
    };

    int spread = 0;
    std::array<Line, CombLengths.size()> combs;
    Line allPass;
};

} // namespace Roviraz::Dsp
