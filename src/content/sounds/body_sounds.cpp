/*
 * Synthesises the noises that bodies make, as families of similar clips or as single ones. For a
 * family, Variations runs one recipe over a list of values, mostly pitches in hertz, so that
 * repeated steps or jumps need not sound identical. Each public function builds its clips on its
 * first call, keeps them in a local static and returns the same ones from then on.
 */
#include "content/sounds/body_sounds.hpp"

#include "content/sounds/synth.hpp"

namespace Roviraz::BodySounds {
namespace {

using namespace Synth;

// The number is taken before the clip is added, so the names count from 1: "Step" with four values
// gives Step1 to Step4. The recipe is a plain function pointer, so a lambda with captures will not
// fit.
Clips Variations(const std::string& name, std::initializer_list<float> values, std::vector<Layer> (*layersFor)(float)) {
    Clips clips;
    for (const float value : values)
        clips.push_back(MakeSound(name + std::to_string(clips.size() + 1), layersFor(value)));
    return clips;
}

/// A heel, and then the toe.
std::vector<Layer> Step(float hz) {
    // At 150 Hz the heel falls to 75 Hz within 0.07 s. The toe enters at 0.055 s, before that tone
    // has ended, so the two still make one step.
    return {Sine(hz).SlideTo(hz / 2).For(0.07f), Noise().BandPass(hz * 9, hz * 5, 1.5f).For(0.04f).Gain(0.7f),
            Noise().BandPass(hz * 14, 0, 2).At(0.055f).For(0.03f).Gain(0.25f)};
}

std::vector<Layer> Stride(float hz) {
    // One blow without a toe, with a deeper fall and louder noise than in Step: 170 Hz drops to 68
    // Hz.
    return {Sine(hz).SlideTo(hz / 2.5f).For(0.08f), Noise().BandPass(hz * 12, hz * 6, 1.2f).For(0.06f).Gain(0.9f)};
}

std::vector<Layer> Hop(float hz) {
    return {Triangle(hz).SlideTo(hz * 2.3f).Attack(0.015f).For(0.17f).LowPass(1500),
            Noise().BandPass(600, 1800, 1).Attack(0.02f).For(0.12f).Gain(0.35f)};
}

std::vector<Layer> Landing(float hz) {
    // The end pitches are fixed, so `hz` must stay above 60 for both tones to fall.
    return {Sine(hz).SlideTo(45).For(0.18f), Noise().LowPass(1600, 300).For(0.1f).Gain(0.7f),
            Sine(hz * 1.3f).SlideTo(60).At(0.035f).For(0.08f).Gain(0.5f)};
}

std::vector<Layer> Rung(float hz) {
    return {Bell(hz).For(0.2f).Gain(0.6f), Noise().BandPass(1400).For(0.03f).Gain(0.6f), Sine(150).For(0.06f)};
}

std::vector<Layer> Raspberry(float seconds) {
    // Longer ones are deeper: 0.18 s starts at 141.9 Hz. The cap stops the drop at 1.5 s, so 1.8 s
    // starts at 82.5 Hz and not at 69.
    const float hz = 150 - 45 * std::min(seconds, 1.5f);
    return {
        Saw(hz).SlideTo(hz * 0.6f).Vibrato(11, 2).Tremolo(27, 0.7f).LowPass(900, 400).For(seconds).Hold(seconds / 3),
        Noise().BandPass(500, 250).Tremolo(31).For(seconds).Gain(0.5f)};
}

} // namespace

const Clips& WalkingSteps() {
    static const Clips clips = Variations("Step", {150, 165, 180, 195}, Step);
    return clips;
}

const Clips& RunningSteps() {
    // Lower and higher pitches alternate to tell the left foot from the right, so keep the count
    // even and do not sort them.
    static const Clips clips = Variations("Stride", {170, 205, 180, 215}, Stride);
    return clips;
}

const Clips& Jumps() {
    static const Clips clips = Variations("Jump", {170, 190, 215}, Hop);
    return clips;
}

const Clips& Landings() {
    static const Clips clips = Variations("Land", {115, 135}, Landing);
    return clips;
}

const Clips& LadderRungs() {
    static const Clips clips = Variations("Rung", {420, 470, 530}, Rung);
    return clips;
}

const Clips& Farts() {
    // These are seconds, not pitches. Add new ones before the 1.8, which has to stay last.
    static const Clips clips = Variations("Fart", {0.18f, 0.3f, 0.45f, 0.6f, 1.8f}, Raspberry);
    return clips;
}

AudioClipPtr BodyThud() {
    static const auto clip =
        MakeSound("BodyThud", {Sine(125).SlideTo(42).For(0.24f), Noise().LowPass(900, 180).For(0.13f).Gain(0.8f),
                               Triangle(210).SlideTo(90).For(0.09f).Gain(0.4f)});
    return clip;
}

AudioClipPtr Dive() {
    static const auto clip = MakeSound("Dive", {Noise().BandPass(400, 2200, 1.5f).Attack(0.09f).For(0.4f),
                                                Voice(175, Vowel::Ah, Vowel::Oo).SlideTo(230).For(0.2f).Gain(0.45f)});
    return clip;
}

AudioClipPtr Roll() {
    // The three thumps start at 0, 0.085 and 0.17 s, and the last ends at 0.27 s, within the 0.32
    // s of rustling that joins them into one movement.
    static const auto clip = MakeSound("Roll", {Sine(110).SlideTo(60).For(0.1f).Repeat(3, 0.085f, 0.7f),
                                                Noise().LowPass(1100, 400).Attack(0.03f).For(0.32f).Gain(0.5f)});
    return clip;
}

AudioClipPtr TackleHit() {
    // The voice waits 0.04 s, so the grunt answers the blow.
    static const auto clip =
        MakeSound("TackleHit", {Sine(190).SlideTo(48).For(0.26f).Drive(0.4f), Noise().LowPass(3200, 400).For(0.09f),
                                Voice(210, Vowel::Oh, Vowel::Oo).SlideTo(120).At(0.04f).For(0.26f).Gain(0.6f)});
    return clip;
}

AudioClipPtr BodyDrop() {
    static const auto clip = MakeSound("BodyDrop", {Noise().BandPass(1500, 450, 1.2f).Attack(0.03f).For(0.22f),
                                                    Triangle(330).SlideTo(140).For(0.2f).Gain(0.5f)});
    return clip;
}

} // namespace Roviraz::BodySounds
