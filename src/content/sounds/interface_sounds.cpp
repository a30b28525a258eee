/*
 * Makes the clips for menus, hands and money, each in its own function. A function keeps its clip
 * in a local static: the first call builds it, later calls return the same pointer, and a clip
 * that nobody asks for is never made. The peaks set how the clips stand against one another, from
 * 0.14 for the money tick to 0.95 for clicks and hand movements.
 */
#include "content/sounds/interface_sounds.hpp"

#include "content/sounds/synth.hpp"

namespace Roviraz::InterfaceSounds {

using namespace Synth;

AudioClipPtr Click() {
    static const auto clip =
        MakeSound("Click", {Mallet(880).For(0.07f), Sine(1500).SlideTo(900).For(0.03f).Gain(0.4f)}, 0.95f);
    return clip;
}

AudioClipPtr Grab() {
    // The tone climbs an octave, 260 to 520 Hz, and the noise band rises with it; Throw sweeps
    // both downwards instead.
    static const auto clip = MakeSound(
        "Grab", {Sine(260).SlideTo(520).For(0.09f), Noise().BandPass(1400, 2600).For(0.06f).Gain(0.5f)}, 0.95f);
    return clip;
}

AudioClipPtr SwapHip() {
    static const auto clip = MakeSound("SwapHip",
                                       {Noise().BandPass(900, 2400).Attack(0.03f).For(0.12f),
                                        Mallet().Notes("G4 D5", 0.07f).At(0.04f).For(0.08f).Gain(0.6f)},
                                       0.95f);
    return clip;
}

AudioClipPtr Throw() {
    static const auto clip = MakeSound(
        "Throw",
        {Noise().BandPass(1800, 450, 2).Attack(0.05f).For(0.24f), Sine(420).SlideTo(190).For(0.16f).Gain(0.3f)}, 0.95f);
    return clip;
}

AudioClipPtr Jailed() {
    // The rattle fills the first 0.3 s, and the bells and the falling thud start together as it
    // stops. Changing the rattle's length means moving all three.
    static const auto clip =
        MakeSound("Jailed",
                  {Noise().BandPass(700, 1500).Tremolo(28).Hold().For(0.3f).Gain(0.4f), Bell(196).At(0.3f).For(1.1f),
                   Bell(277).At(0.3f).For(0.7f).Gain(0.5f), Sine(110).SlideTo(45).At(0.3f).For(0.3f)},
                  0.55f);
    return clip;
}

AudioClipPtr MirrorUse() {
    // The notes start 0.05 s apart but ring for 0.45 s, so the four overlap into one chord.
    static const auto clip = MakeSound("MirrorUse",
                                       {Bell().Notes("C6 E6 G6 C7", 0.05f).For(0.45f),
                                        Noise().BandPass(3000, 7000).Attack(0.08f).For(0.3f).Gain(0.25f)},
                                       0.4f);
    return clip;
}

AudioClipPtr Struggle() {
    // Voice already brings a 0.05 s release, so the grunt sustains and then closes without a Hold
    // here.
    static const auto clip = MakeSound("Struggle",
                                       {Voice(170, Vowel::Mm, Vowel::Eh).SlideTo(215).Attack(0.02f).For(0.13f),
                                        Noise().BandPass(1100, 600).For(0.1f).Gain(0.4f)},
                                       0.35f);
    return clip;
}

AudioClipPtr MoneyTick() {
    static const auto clip = MakeSound("MoneyTick", {Sine(1760).For(0.03f)}, 0.14f);
    return clip;
}

AudioClipPtr MoneyComplete() {
    static const auto clip =
        MakeSound("MoneyComplete",
                  {Bell().Notes("B5 E6", 0.08f).For(0.55f), Noise().HighPass(5000).For(0.06f).Gain(0.3f)}, 0.55f);
    return clip;
}

AudioClipPtr MoneyJackpot() {
    // Both tunes have seven words, so the triangle's C5 lands with the bells' closing chord at 6 x
    // 0.07 = 0.42 s.
    static const auto clip = MakeSound("MoneyJackpot",
                                       {Bell().Notes("C5 E5 G5 C6 E6 G6 C6+E6+C7", 0.07f).For(0.8f),
                                        Triangle().Notes("C4 . . G4 . . C5", 0.07f).For(0.4f).Gain(0.5f)},
                                       0.55f);
    return clip;
}

AudioClipPtr MoneyFlash() {
    static const auto clip = MakeSound("MoneyFlash", {Sine(900).SlideTo(2100).For(0.1f)}, 0.2f);
    return clip;
}

AudioClipPtr MenuMusic() {
    // Eight bars of departure-lounge bossa nova, in quavers.
    constexpr float Step = 0.25f;
    // Tune, Chords and Bass each hold 64 words, one per quaver, to fill the 64 x 0.25 = 16 s loop.
    // A note in a 65th place would wrap round and sound over the first quaver, and a word dropped
    // in the middle would put the rest out of step with the other parts. A dash lengthens the note
    // before it and a dot is a rest.
    constexpr std::string_view Tune =
        "E5 - . G5 . E5 D5 . C5 - - . . A4 C5 E5 F5 - . A5 . F5 E5 . D5 - - . . B4 D5 F5 "
        "G5 - . B5 . G5 E5 . C#5 - E5 . G5 . A5 . F5 - E5 D5 . A4 C5 . B4 - D5 . G4 . . .";
    constexpr std::string_view Chords = "E4+G4+B4 . . E4+G4+B4 . . E4+G4+B4 . . . C4+E4+G4 . . C4+E4+G4 . . "
                                        "F4+A4+C5 . . F4+A4+C5 . . F4+A4+C5 . . . D4+F4+B4 . . D4+F4+B4 . . "
                                        "D4+G4+B4 . . D4+G4+B4 . . D4+G4+B4 . . . C#4+E4+G4 . . C#4+E4+G4 . . "
                                        "C4+F4+A4 . . C4+F4+A4 . . C4+F4+A4 . . . B3+D4+F4 . . B3+D4+F4 . .";
    // The last G2 starts at 15.75 s and lasts 0.35 s, so its final 0.1 s wraps into the start of
    // the loop.
    constexpr std::string_view Bass =
        "C3 - . G2 G2 - . B2 A2 - . E2 E2 - . C#3 D3 - . A2 A2 - . A2 G2 - . D3 D3 - . D#3 "
        "E3 - . B2 B2 - . B2 A2 - . E2 E2 - . C#3 D3 - . A2 A2 - . A2 G2 - . G2 B2 - . G2";
    // The noise ticks on each of the 64 quavers. The 1500 Hz mallet strikes 16 times, on quavers
    // 2, 6, 10 and so on up to 62, counted from 0.
    static const auto clip =
        MakeLoop("MenuMusic", 64 * Step,
                 {Mallet().Notes(Tune, Step).For(0.5f),
                  Triangle().Notes(Chords, Step).For(0.45f).LowPass(1500).Tremolo(5, 0.25f).Gain(0.25f),
                  Triangle().Notes(Bass, Step).For(0.35f).LowPass(500).Gain(0.9f),
                  Noise().HighPass(6000).Attack(0.015f).For(0.06f).Repeat(64, Step).Gain(0.07f),
                  Mallet(1500).At(2 * Step).For(0.04f).Repeat(16, 4 * Step).Gain(0.15f)},
                 0.5f);
    return clip;
}

} // namespace Roviraz::InterfaceSounds
