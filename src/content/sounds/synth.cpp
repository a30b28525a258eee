/*
 * Turns layers, small descriptions of a wave with its pitch, envelope and filters, into the
 * samples of a clip. The chained setters only record settings. The samples are made when a clip's
 * callback runs Render, which expands a layer's tune and repeats into notes, plays each note
 * through a fresh Instrument and adds it to a shared buffer. Writing past the buffer's end wraps
 * to its start, which lets loops overlap their own seam. Last, the whole buffer is scaled to the
 * wanted peak, so gains matter only relative to one another.
 */
#include "content/sounds/synth.hpp"

#include "engine/audio/dsp.hpp"
#include "engine/core/math.hpp"

#include <random>
#include <sstream>

namespace Roviraz::Synth {
namespace {

/// Pitch, filters and envelope are worked out once for this many samples.
constexpr int ControlInterval = 16;

/// One sounding of a layer.
struct Note {
    float start, length, gain;
    /// Against the layer's own pitch.
    float pitchRatio;
};

// Takes a capital letter from A to G, an optional sharp or flat and one octave digit, and counts
// semitones from A4 = 440 Hz. C5 is -9 + 12 = 3 semitones up, about 523 Hz; Eb4 is -5 - 1 = -6,
// about 311 Hz. Another letter makes at() throw.
float NoteFrequency(std::string_view name) {
    constexpr std::array<int, 7> SemitonesFromA{0, 2, -9, -7, -5, -4, -2};
    int semitones = SemitonesFromA.at(name.front() - 'A') + 12 * (name.back() - '4');
    if (name.size() > 2) semitones += name[1] == '#' ? 1 : -1;
    return 440 * std::exp2(float(semitones) / 12);
}

std::vector<Note> ReadTune(const Layer& layer) {
    if (layer.tune.empty()) return {{layer.start, layer.length, layer.gain, 1}};

    std::vector<Note> notes;
    std::istringstream words(layer.tune);
    size_t ringing = 0;
    int step = 0;
    for (std::string word; words >> word; ++step) {
        if (word == "-") {
            // A dash lengthens the whole of the latest chord, not just its last note.
            for (Note& note : std::span(notes).subspan(ringing)) note.length += layer.tuneStep;
            continue;
        }
        // A rest also moves this mark to the end, so a dash after a dot lengthens nothing.
        ringing = notes.size();
        std::istringstream chord(word == "." ? "" : word);
        for (std::string name; std::getline(chord, name, '+');)
            notes.push_back({layer.start + float(step) * layer.tuneStep, layer.length, layer.gain,
                             NoteFrequency(name) / layer.pitch.from});
    }
    return notes;
}

std::vector<Note> NotesOf(const Layer& layer) {
    std::vector<Note> notes;
    // The repeats apply to whole tunes: each note is copied on its own, later by the interval and
    // fainter by the fade each time. The loop changes its own copy of the note, and a count of
    // zero yields silence.
    for (Note note : ReadTune(layer)) {
        for (int i = 0; i < layer.repeats; ++i) {
            notes.push_back(note);
            note.start += layer.repeatInterval;
            note.gain *= layer.repeatFade;
        }
    }
    return notes;
}

float Swept(Layer::Sweep sweep, float progress) {
    // Moves by equal ratios, as pitch is heard: halfway from 900 to 3600 Hz is 1800 Hz. Ends that
    // differ must both be above zero.
    return sweep.from == sweep.to ? sweep.from : sweep.from * std::pow(sweep.to / sweep.from, progress);
}

float Envelope(const Layer& layer, float time, float length) {
    const auto ramp = [](float t) { return std::sin(std::clamp(t, 0.0f, 1.0f) * Tau / 4); };
    // The upper bound keeps the attack shorter than the note, so the division below never meets
    // zero. The 0.002 s minimum in For keeps that bound above the lower one, as clamp requires.
    const float attack = std::clamp(layer.attack, 0.0005f, 0.95f * length);
    const float decayed = std::clamp((time - attack) / (length - attack), 0.0f, 1.0f);
    // With a release the note stays at full level until its last moments; without one it dies away
    // from the end of the attack and reaches zero exactly at the end. Halfway through the decay it
    // is at e^-1.5 x 0.5, about 0.11.
    const float body =
        layer.release > 0 ? ramp((length - time) / layer.release) : std::exp(-3 * decayed) * (1 - decayed);
    const float waver = 1 - layer.tremolo.depth * (0.5f - 0.5f * std::cos(Tau * layer.tremolo.rate * time));
    return ramp(time / attack) * body * waver;
}

/// A layer's wave and filters through one note.
class Instrument {
public:
    // Keeps references to both arguments, so it must not outlive them. The generator is shared, so
    // successive noise notes differ.
    Instrument(const Layer& layer, std::minstd_rand& random) : layer(layer), random(random) {}

    // Must run before the first Next, because the saw divides by phaseStep. The step is in cycles
    // per sample and is capped at 0.45, just under the limit of half a cycle.
    void Tune(float time, float progress, float pitchRatio) {
        const float vibrato = std::exp2(layer.vibrato.depth / 12 * std::sin(Tau * layer.vibrato.rate * time));
        phaseStep = std::min(Swept(layer.pitch, progress) * pitchRatio * vibrato / AudioSampleRate, 0.45f);
        brightness = (1 - progress) * (1 - progress) * (1 - progress);
        if (layer.lowPass.from > 0) lowPass.Tune(Swept(layer.lowPass, progress));
        if (layer.highPass.from > 0) highPass.Tune(Swept(layer.highPass, progress));
        if (layer.bandPass.from > 0) bandPass.Tune(Swept(layer.bandPass, progress), layer.bandSharpness);
        if (layer.wave == Wave::Voice) TuneThroat(progress);
    }

    // Distortion comes before the filters so that they also shape the overtones it adds. The
    // band's square-root factor makes up for the power that noise loses in a narrower band.
    float Next() {
        cycles += phaseStep;
        float sample = Oscillate();
        if (layer.drive > 0) sample = Dsp::Distort(sample, layer.drive);
        if (layer.lowPass.from > 0) sample = lowPass.LowPass(sample);
        if (layer.highPass.from > 0) sample = highPass.HighPass(sample);
        if (layer.bandPass.from > 0) sample = bandPass.BandPass(sample) * std::sqrt(layer.bandSharpness);
        return sample;
    }

private:
    void TuneThroat(float progress) {
        // The rows are picked by the numeric value of Vowel, so the table and that enum must
        // change together.
        constexpr std::array<std::array<float, 2>, 6> Formants{
            {{780, 1250}, {560, 1850}, {310, 2350}, {480, 860}, {330, 760}, {240, 420}}};
        for (size_t i = 0; i < throat.size(); ++i)
            throat[i].Tune(
                Swept({Formants[size_t(layer.firstVowel)][i], Formants[size_t(layer.lastVowel)][i]}, progress), 5);
    }

    float Phase(double multiple = 1, double offset = 0) const {
        const double turns = cycles * multiple + offset;
        return float(turns - std::floor(turns));
    }

    // Silences an overtone too high for the sample rate: with phaseStep at 0.1, the bell's 5.4
    // partial would need 0.54 cycles a sample.
    float Partial(double multiple) const { return phaseStep * multiple < 0.45 ? std::sin(Tau * Phase(multiple)) : 0; }

    /// A saw whose jump is rounded over a sample on either side, which keeps high notes from aliasing.
    float SmoothSaw(float phase) const {
        // At phase 0 the sum is -1 + 1 = 0, and just short of 1 it nears 1 - 1 = 0, so both sides
        // of the jump meet in the middle.
        const float after = std::max(1 - phase / phaseStep, 0.0f);
        const float before = std::max(1 - (1 - phase) / phaseStep, 0.0f);
        return 2 * phase - 1 + after * after - before * before;
    }

    float Oscillate() {
        switch (layer.wave) {
        case Wave::Sine: return Partial(1);
        case Wave::Triangle: return 1 - 4 * std::abs(Phase(1, 0.25) - 0.5f);
        // Two saws half a cycle apart differ by a constant -1 or 1, which is a square wave with
        // the same rounded edges.
        case Wave::Square: return 0.6f * (SmoothSaw(Phase()) - SmoothSaw(Phase(1, 0.5)));
        case Wave::Saw: return 0.8f * SmoothSaw(Phase());
        case Wave::Noise: return 2 * float(random()) / float(std::minstd_rand::max()) - 1;
        case Wave::Bell:
            // The upper partials fade before the fundamental. Halfway through a note brightness is
            // 0.125, so the 2.76 partial has dropped from 0.3 to 0.0375.
            return 0.7f * Partial(1) + brightness * (0.3f * Partial(2.76) + 0.15f * brightness * Partial(5.4));
        case Wave::Mallet: return 0.85f * Partial(1) + 0.35f * brightness * brightness * Partial(4);
        case Wave::Voice: {
            const float buzz = SmoothSaw(Phase());
            return 2 * throat[0].BandPass(buzz) + 1.4f * throat[1].BandPass(buzz) + 0.15f * Partial(1);
        }
        }
        return 0;
    }

    const Layer& layer;
    std::minstd_rand& random;
    // Never wrapped back to zero, because partials such as 2.76 would jump if it were; double
    // keeps long notes precise.
    double cycles = 0;
    float phaseStep = 0;
    float brightness = 1;
    Dsp::Filter lowPass, highPass, bandPass;
    std::array<Dsp::Filter, 2> throat;
};

// Adds one note to what is already in the buffer, which must hold at least one sample.
void RenderNote(const Layer& layer, const Note& note, std::minstd_rand& random, std::span<float> out) {
    Instrument instrument(layer, random);
    const int count = int(note.length * AudioSampleRate);
    size_t cursor = size_t(note.start * AudioSampleRate) % out.size();
    float level = 0;
    for (int done = 0; done < count; done += ControlInterval) {
        const int run = std::min(ControlInterval, count - done);
        const float time = float(done + run) / AudioSampleRate;
        instrument.Tune(time, time / note.length, note.pitchRatio);
        // Spreads the change of level over the block, since a jump every 16 samples would be heard
        // as a buzz.
        const float levelStep = (note.gain * Envelope(layer, time, note.length) - level) / float(run);
        for (int i = 0; i < run; ++i) {
            out[cursor] += instrument.Next() * (level += levelStep);
            cursor = cursor + 1 == out.size() ? 0 : cursor + 1;
        }
    }
}

void Render(const std::string& name, std::span<const Layer> layers, float peak, std::span<float> out) {
    // Seeding from the name makes a clip's noise the same on each run, and means that renaming a
    // clip changes its noise. Layers draw from one generator in turn, so adding a noise layer
    // alters those after it.
    std::seed_seq seed(name.begin(), name.end());
    std::minstd_rand random(seed);
    for (const Layer& layer : layers)
        for (const Note& note : NotesOf(layer)) RenderNote(layer, note, random, out);

    // The tiny floor stops a silent buffer from dividing by zero.
    float loudest = 1e-6f;
    for (const float sample : out) loudest = std::max(loudest, std::abs(sample));
    for (float& sample : out) sample *= peak / loudest;
}

// Without a positive end frequency, the filter stays at its start.
Layer::Sweep SweepOf(float hz, float toHz) {
    return {hz, toHz > 0 ? toHz : hz};
}

} // namespace

Layer& Layer::At(float seconds) {
    start = seconds;
    return *this;
}

Layer& Layer::For(float seconds) {
    length = std::max(seconds, 0.002f);
    return *this;
}

Layer& Layer::Gain(float factor) {
    gain = factor;
    return *this;
}

Layer& Layer::SlideTo(float hz) {
    pitch.to = hz;
    return *this;
}

Layer& Layer::Attack(float seconds) {
    attack = seconds;
    return *this;
}

Layer& Layer::Hold(float releaseSeconds) {
    // Kept above zero because Envelope reads a positive release as a note that holds, so even
    // Hold(0) sustains.
    release = std::max(releaseSeconds, 0.0005f);
    return *this;
}

Layer& Layer::Vibrato(float rateHz, float semitones) {
    vibrato = {rateHz, semitones};
    return *this;
}

Layer& Layer::Tremolo(float rateHz, float depth) {
    tremolo = {rateHz, depth};
    return *this;
}

Layer& Layer::LowPass(float hz, float toHz) {
    lowPass = SweepOf(hz, toHz);
    return *this;
}

Layer& Layer::HighPass(float hz, float toHz) {
    highPass = SweepOf(hz, toHz);
    return *this;
}

Layer& Layer::BandPass(float hz, float toHz, float sharpness) {
    bandPass = SweepOf(hz, toHz);
    bandSharpness = sharpness;
    return *this;
}

Layer& Layer::Drive(float amount) {
    drive = amount;
    return *this;
}

Layer& Layer::Repeat(int count, float everySeconds, float fade) {
    repeats = count;
    repeatInterval = everySeconds;
    repeatFade = fade;
    return *this;
}

Layer& Layer::Notes(std::string_view words, float stepSeconds) {
    tune = words;
    tuneStep = stepSeconds;
    return *this;
}

Layer Sine(float hz) {
    return {Wave::Sine, hz};
}

Layer Triangle(float hz) {
    return {Wave::Triangle, hz};
}

Layer Square(float hz) {
    return {Wave::Square, hz};
}

Layer Saw(float hz) {
    return {Wave::Saw, hz};
}

Layer Noise() {
    return {Wave::Noise, 440};
}

Layer Bell(float hz) {
    return {Wave::Bell, hz};
}

Layer Mallet(float hz) {
    return {Wave::Mallet, hz};
}

Layer Voice(float hz, Vowel from, Vowel to) {
    Layer layer(Wave::Voice, hz);
    layer.firstVowel = from;
    layer.lastVowel = to;
    // A voice holds its level by default; a later Attack or Hold in the chain replaces these
    // values.
    return layer.Attack(0.02f).Hold(0.05f);
}

// A one-shot is a loop just long enough for its latest note, so nothing wraps. The length must be
// measured before the layers are moved away.
AudioClipPtr MakeSound(std::string name, std::vector<Layer> layers, float peak) {
    float seconds = 0;
    for (const Layer& layer : layers)
        for (const Note& note : NotesOf(layer)) seconds = std::max(seconds, note.start + note.length);
    return MakeLoop(std::move(name), seconds, std::move(layers), peak);
}

// The callback owns its layers, so it can run after the caller has gone. The name is copied, not
// moved, because the clip's first argument reads it too and the order of evaluation is not fixed.
AudioClipPtr MakeLoop(std::string name, float seconds, std::vector<Layer> layers, float peak) {
    return std::make_shared<const AudioClip>(
        name, seconds,
        [name, layers = std::move(layers), peak](std::span<float> out) { Render(name, layers, peak, out); });
}

} // namespace Roviraz::Synth
