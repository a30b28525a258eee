#pragma once

#include "engine/audio/audio_clip.hpp"

#include <string_view>

/// The synthesiser. A sound is a list of layers, each a wave with a pitch, a time, an envelope and filters:
///
///     AudioClipPtr DoorThud() {
///         static const auto clip = MakeSound("DoorThud", {
///             Sine(140).SlideTo(50).For(0.25f),
///             Noise().LowPass(1800, 300).For(0.1f).Gain(0.5f),
///             Bell().Notes("E6 C6", 0.15f).At(0.2f).For(0.6f).Gain(0.3f)});
///         return clip;
///     }
///
/// Describing a sound costs next to nothing: its samples are made when it is first heard.
namespace Roviraz::Synth {

enum class Wave { Sine, Triangle, Square, Saw, Noise, Bell, Mallet, Voice };
enum class Vowel { Ah, Eh, Ee, Oh, Oo, Mm };

/// One strand of a sound. Times are in seconds and frequencies in hertz. Unless it is told to `Hold`, a layer is struck
/// and dies away over its length.
struct Layer {
    Layer(Wave wave, float hz) : wave(wave), pitch{hz, hz} {}

    /// Starts this long into the sound.
    Layer& At(float seconds);
    Layer& For(float seconds);
    /// Loudness against the other layers.
    Layer& Gain(float factor);
    Layer& SlideTo(float hz);
    /// Swells in over this time.
    Layer& Attack(float seconds);
    /// Stays at full level, and fades only over its last `releaseSeconds`.
    Layer& Hold(float releaseSeconds = 0.03f);
    Layer& Vibrato(float rateHz, float semitones);
    /// Wavers in loudness; `depth` runs from 0 to 1.
    Layer& Tremolo(float rateHz, float depth = 1);
    /// Each filter sweeps to `toHz` over the layer's length, when that is given.
    Layer& LowPass(float hz, float toHz = 0);
    Layer& HighPass(float hz, float toHz = 0);
    Layer& BandPass(float hz, float toHz = 0, float sharpness = 3);
    /// Saturation, from 0 to 1.
    Layer& Drive(float amount);
    /// Sounds `count` times, each `fade` times as loud as the one before; with a fade it is an echo.
    Layer& Repeat(int count, float everySeconds, float fade = 1);
    /// Plays a tune, a word to a step: "C5 Eb5 . C4+E4+G4 -". A dot rests, a dash lets the note before ring a step
    /// longer, and a plus joins a chord.
    Layer& Notes(std::string_view tune, float stepSeconds);

    struct Sweep {
        float from = 0, to = 0;
    };
    struct Wobble {
        float rate = 0, depth = 0;
    };

    Wave wave;
    Sweep pitch, lowPass, highPass, bandPass;
    Wobble vibrato, tremolo;
    Vowel firstVowel = Vowel::Ah, lastVowel = Vowel::Ah;
    float start = 0, length = 0.2f, gain = 1, attack = 0.004f, release = 0, bandSharpness = 3, drive = 0;
    int repeats = 1;
    float repeatInterval = 0, repeatFade = 1;
    std::string tune;
    float tuneStep = 0;
};

Layer Sine(float hz = 440);
Layer Triangle(float hz = 440);
Layer Square(float hz = 440);
Layer Saw(float hz = 440);
Layer Noise();
/// Struck metal or glass.
Layer Bell(float hz = 440);
/// Struck wood, like a marimba.
Layer Mallet(float hz = 440);
/// A cartoon throat that glides from one vowel to another.
Layer Voice(float hz, Vowel from, Vowel to);

/// A sound as long as its layers, scaled so that its loudest sample is `peak`.
AudioClipPtr MakeSound(std::string name, std::vector<Layer> layers, float peak = 0.7f);

/// A seamless loop: whatever rings past its end carries on at its start. For a steady drone, give a held layer an
/// attack and a release of the same time, and make it that much longer than the loop.
AudioClipPtr MakeLoop(std::string name, float seconds, std::vector<Layer> layers, float peak = 0.7f);

} // namespace Roviraz::Synth
