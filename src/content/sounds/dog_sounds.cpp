#include "content/sounds/dog_sounds.hpp"

#include "content/sounds/synth.hpp"

namespace Roviraz::DogSounds {
namespace {

using namespace Synth;

/// Snuffles through the nose, `count` of them, quicker as `hz` rises, and a snort out to finish. Each draw of breath
/// swells in and rises in pitch, and they come seven or eight a second: a footfall is a sudden tap, three a second at
/// a run, so the two cannot be mistaken for each other.
std::vector<Layer> Snuffles(float hz, int count) {
    const float every = 0.1f + 10 / hz;
    const float snort = float(count) * every + 0.04f;
    return {Noise().BandPass(hz * 5, hz * 11, 2.5f).Attack(0.05f).For(0.075f).Repeat(count, every, 0.97f),
            Noise().HighPass(4500).Attack(0.05f).For(0.06f).Repeat(count, every, 0.97f).Gain(0.15f),
            Noise().BandPass(800, 350, 1.5f).Tremolo(35, 0.4f).At(snort).Attack(0.015f).For(0.24f).Gain(2)};
}

/// A "woof": a throaty vowel that jumps up and falls away, with a bite of noise at its start.
std::vector<Layer> Woof(float hz) {
    return {Voice(hz, Vowel::Oo, Vowel::Ah).SlideTo(hz * 0.62f).Attack(0.012f).For(0.2f).Drive(0.55f),
            Voice(hz * 2, Vowel::Ah, Vowel::Oh).SlideTo(hz * 1.1f).Attack(0.01f).For(0.13f).Gain(0.45f).Drive(0.3f),
            Noise().BandPass(1400, 500, 1.2f).For(0.06f).Gain(0.5f)};
}

std::vector<Layer> Yip(float hz) {
    return {Voice(hz, Vowel::Ee, Vowel::Oo).SlideTo(hz * 0.55f).Attack(0.008f).For(0.32f).Vibrato(14, 0.8f),
            Voice(hz * 1.2f, Vowel::Ee, Vowel::Ee).SlideTo(hz * 0.7f).At(0.22f).For(0.22f).Gain(0.6f)};
}

Clips Variations(const std::string& name, std::initializer_list<float> values, std::vector<Layer> (*layersFor)(float)) {
    Clips clips;
    for (const float value : values)
        clips.push_back(MakeSound(name + std::to_string(clips.size() + 1), layersFor(value)));
    return clips;
}

} // namespace

const Clips& Sniffs() {
    static const Clips clips{MakeSound("Sniff1", Snuffles(300, 8), 0.45f), MakeSound("Sniff2", Snuffles(380, 9), 0.45f),
                             MakeSound("Sniff3", Snuffles(260, 7), 0.45f)};
    return clips;
}

const Clips& Barks() {
    static const Clips clips = Variations("Bark", {340, 300, 380}, Woof);
    return clips;
}

AudioClipPtr Growl() {
    static const auto clip = MakeSound(
        "Growl", {Saw(92).SlideTo(80).Tremolo(23, 0.6f).LowPass(700).Attack(0.15f).For(1.3f).Hold(0.3f),
                  Voice(184, Vowel::Oh, Vowel::Mm).Tremolo(17, 0.5f).Attack(0.2f).For(1.2f).Hold(0.3f).Gain(0.4f),
                  Noise().BandPass(300, 200, 2).Tremolo(23).Attack(0.2f).For(1.2f).Hold(0.3f).Gain(0.3f)});
    return clip;
}

AudioClipPtr Bite() {
    static const auto clip =
        MakeSound("Bite", {Noise().HighPass(1800).For(0.03f), Mallet(260).SlideTo(180).For(0.09f).Gain(0.8f),
                           Voice(150, Vowel::Mm, Vowel::Mm).Tremolo(20, 0.7f).At(0.05f).For(0.35f).Gain(0.5f)});
    return clip;
}

const Clips& Yelps() {
    static const Clips clips = Variations("Yelp", {980, 1150}, Yip);
    return clips;
}

AudioClipPtr Pant() {
    static const auto clip =
        MakeLoop("Pant", 0.56f,
                 {Noise().BandPass(1100, 800, 1.5f).Attack(0.04f).For(0.16f).Repeat(2, 0.28f, 0.8f),
                  Voice(240, Vowel::Ah, Vowel::Ah).Attack(0.03f).For(0.12f).Repeat(2, 0.28f, 0.8f).Gain(0.12f)},
                 0.35f);
    return clip;
}

} // namespace Roviraz::DogSounds
