/*
 * Speaks wordless phrases by stringing synth voices together. Mumble turns a list of syllables
 * into layers laid one after another in time, each gliding from one vowel and pitch to another,
 * and MakeSound mixes them into one clip. Mumbles builds the phrases once, at its first call, and
 * returns the same vector from then on.
 */
#include "content/sounds/mumbles.hpp"

#include "content/sounds/synth.hpp"

namespace Roviraz {
namespace {

using namespace Synth;
using enum Vowel;

// The phrase tables fill this by position: two vowels, two pitches, then the length.
struct Syllable {
    Vowel from, to;
    float fromHz, toHz, seconds;
    // Zero makes two syllables run on as one, as in "Pondering", where the second starts on the Mm
    // and the 140 Hz that the first ended on.
    float pauseAfter = 0.015f;
};

AudioClipPtr Mumble(std::string name, std::initializer_list<Syllable> syllables) {
    std::vector<Layer> layers;
    float time = 0;
    for (const Syllable& s : syllables) {
        layers.push_back(
            Voice(s.fromHz, s.from, s.to).SlideTo(s.toHz).At(time).For(s.seconds).Vibrato(6, 0.25f).LowPass(2200));
        // In "Asking" the syllables start at 0, 0.155, 0.28 and 0.415 s. The pause after the last
        // one adds nothing, because MakeSound measures the clip by where its notes end, here 0.715
        // s.
        time += s.seconds + s.pauseAfter;
    }
    return MakeSound(std::move(name), std::move(layers), 0.6f);
}

} // namespace

const std::vector<AudioClipPtr>& Mumbles() {
    static const std::vector<AudioClipPtr> clips{
        Mumble("Pondering", {{Mm, Mm, 175, 140, 0.3f, 0}, {Mm, Oo, 140, 185, 0.35f}}),
        Mumble("Agreeing", {{Mm, Ah, 150, 145, 0.16f, 0.05f}, {Ah, Mm, 165, 205, 0.24f}}),
        Mumble("Asking", {{Oo, Eh, 160, 165, 0.14f},
                          {Ah, Oh, 150, 150, 0.11f},
                          {Mm, Ee, 155, 160, 0.12f},
                          {Oh, Ah, 165, 240, 0.3f}}),
        Mumble("Grumbling", {{Mm, Oh, 135, 125, 0.17f},
                             {Ah, Mm, 130, 120, 0.12f},
                             {Oo, Oh, 135, 125, 0.16f},
                             {Mm, Ah, 125, 120, 0.12f},
                             {Oh, Mm, 125, 100, 0.3f}}),
        Mumble("Chatting", {{Mm, Ah, 185, 195, 0.11f},
                            {Ee, Eh, 205, 190, 0.1f},
                            {Oo, Ah, 170, 175, 0.13f, 0.09f},
                            {Mm, Ee, 190, 215, 0.1f},
                            {Oo, Oh, 200, 180, 0.11f},
                            {Eh, Ah, 175, 145, 0.22f}}),
        Mumble("Marvelling", {{Oo, Ah, 160, 230, 0.25f, 0}, {Ah, Oo, 230, 150, 0.4f}}),
        Mumble("Yawning", {{Oh, Ah, 190, 240, 0.35f, 0}, {Ah, Mm, 240, 115, 0.8f}}),
        Mumble("Chuckling", {{Eh, Eh, 230, 205, 0.1f, 0.05f},
                             {Eh, Eh, 215, 190, 0.1f, 0.05f},
                             {Eh, Ah, 200, 175, 0.1f, 0.05f},
                             {Ah, Mm, 185, 150, 0.2f}}),
        Mumble("Humming", {{Mm, Oo, 165, 165, 0.2f},
                           {Mm, Oo, 208, 208, 0.2f},
                           {Mm, Oo, 247, 247, 0.3f},
                           {Mm, Oo, 220, 220, 0.14f},
                           {Oo, Mm, 208, 205, 0.4f}})};
    return clips;
}

} // namespace Roviraz
