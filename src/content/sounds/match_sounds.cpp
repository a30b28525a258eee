/*
 * Composes the sounds of a match: jingles, alarms, arrest noises and the victory tune. Small
 * helpers supply the shared parts, Brass and Handcuffs as layers that a caller can still adjust,
 * Alert and VictoryMusic as finished clips. GetMatchSounds gathers the clips in a static struct at
 * its first call. Clips that pass no peak take MakeSound's default.
 */
#include "content/sounds/match_sounds.hpp"

#include "content/sounds/synth.hpp"

namespace Roviraz {
namespace {

using namespace Synth;

Layer Brass(std::string_view tune, float step) {
    // A note lasts 1.1 steps, so it slightly overlaps the next and the line sounds joined up. A
    // dash adds a whole step: at 0.16 s a step, "G5 -" lasts 0.176 + 0.16 = 0.336 s.
    return Saw().Notes(tune, step).For(step * 1.1f).Hold(0.06f).Attack(0.02f).LowPass(1900).Vibrato(6, 0.12f);
}

/// Two ratchets, one for each wrist.
Layer Handcuffs() {
    // The ninth click comes at 0.28 s with 0.93^8, about 0.56, of the first one's gain. The run
    // ends at 0.305 s, just before the bell that the plain arrest places at 0.34 s.
    return Noise().BandPass(3400, 2600, 5).For(0.025f).Repeat(9, 0.035f, 0.93f);
}

AudioClipPtr VictoryMusic() {
    // The parts meet at step 32, or 5.12 s: the long C6, the last chord, the closing bass C3, the
    // 17th drum beat and the noise crash. A tune edited before that point must keep its 32 words,
    // or its ending misses the others. The crash lasts 1.5 s and so sets the clip's length, 6.62
    // s.
    constexpr float Step = 0.16f;
    return MakeSound(
        "VictoryMusic",
        {Brass("C5 . E5 G5 - E5 G5 - A5 . G5 E5 - C5 D5 - F5 . A5 C6 - A5 C6 - D6 . B5 G5 - A5 B5 - C6 - - - - - - -",
               Step)
             .Gain(0.5f),
         Mallet()
             .Notes(". C4+E4+G4 . C4+E4+G4 . C4+E4+G4 . C4+E4+G4 . C4+E4+A4 . C4+E4+A4 . C4+E4+A4 . C4+E4+A4 "
                    ". C4+F4+A4 . C4+F4+A4 . C4+F4+A4 . C4+F4+A4 . D4+G4+B4 . D4+G4+B4 . D4+G4+B4 . D4+G4+B4 E4+G4+C5",
                    Step)
             .For(0.3f)
             .Gain(0.4f),
         Triangle()
             .Notes("C3 . G2 . C3 . G2 . A2 . E2 . A2 . E2 . F2 . C3 . F2 . C3 . G2 . D3 . G2 . B2 . C3 - - -", Step)
             .For(0.28f)
             .Gain(0.9f),
         Sine(130).SlideTo(45).For(0.13f).Repeat(17, 2 * Step).Gain(0.8f),
         Noise().HighPass(5500).At(Step).For(0.06f).Repeat(16, 2 * Step).Gain(0.18f),
         Noise().HighPass(4000).At(32 * Step).For(1.5f).Gain(0.25f)});
}

AudioClipPtr Alert(std::string name, std::string_view tune) {
    // The square notes stop 0.01 s short of their step, so a repeated pitch, as in "B4 B4 F4 -",
    // is heard as two notes.
    return MakeSound(
        std::move(name),
        {Square().Notes(tune, 0.14f).For(0.13f).Hold().LowPass(1700).Gain(0.6f), Sine(90).SlideTo(50).For(0.4f)}, 0.6f);
}

} // namespace

const MatchSounds& GetMatchSounds() {
    // The initialisers must keep the field order of MatchSounds. The siren's 2 s loop holds two
    // whole turns of its 1 Hz vibrato, which swings 5 semitones either side of 620 Hz, roughly 464
    // to 828 Hz; its 2.1 s saw overlaps the seam by 0.1 s.
    static const MatchSounds sounds{
        .start = MakeSound("MatchStart", {Bell().Notes("C5 E5 G5 C6", 0.2f).For(1.1f),
                                          Triangle().Notes("C3 . . C4", 0.2f).For(0.8f).Gain(0.6f)}),
        .boardingOpens = MakeSound("BoardingOpens", {Bell().Notes("F5 A5 C6", 0.36f).For(1.5f)}),
        .boardingCloses = MakeSound("BoardingCloses", {Bell().Notes("C6 A5 F5", 0.36f).For(1.5f)}),
        .officersWin =
            MakeSound("OfficersWin", {Sine(2500).For(0.22f).Hold().Tremolo(38, 0.7f).Repeat(2, 0.3f).Gain(0.35f),
                                      Brass("G4 C5 E5 C5+E5+G5 - - -", 0.13f).At(0.6f)}),
        .smugglersWin = MakeSound("SmugglersWin", {Noise().BandPass(300, 2400, 1.5f).Attack(0.7f).For(1.6f),
                                                   Brass("A3 C4 Eb4 E4 . A4+C5+E5 - - -", 0.13f).Gain(0.7f)}),
        .scored = MakeSound("Scored", {Noise().BandPass(2200).For(0.06f).Gain(0.6f),
                                       Bell().Notes("E6 G6 C7", 0.07f).At(0.06f).For(0.7f)}),
        .victoryMusic = VictoryMusic(),
        .contrabandThrough = {Alert("ThroughA", "A4 F4 A4 F4"), Alert("ThroughB", "B4 B4 F4 -"),
                              Alert("ThroughC", "C5 Ab4 F4 D4")},
        .siren = MakeLoop("Siren", 2, {Saw(620).For(2.1f).Attack(0.1f).Hold(0.1f).Vibrato(1, 5).LowPass(1300)}, 0.5f),
        .shutterSlam =
            MakeSound("ShutterSlam", {Sine(110).SlideTo(38).For(0.6f), Bell(190).For(0.9f).Gain(0.4f),
                                      Noise().LowPass(2600, 300).For(0.12f).Repeat(4, 0.09f, 0.5f).Gain(0.7f)}),
        .keypad = MakeSound("Keypad",
                            {Sine().Notes("E6 C6 G6", 0.07f).For(0.06f).Hold(0.02f).Gain(0.5f),
                             Noise().BandPass(500, 1800, 1.5f).At(0.15f).Attack(0.08f).For(0.4f)},
                            0.5f),
        .arrest = MakeSound("ArrestFinish", {Handcuffs(), Bell(1900).At(0.34f).For(0.35f).Gain(0.5f)}),
        .arrestWithInterrogator =
            MakeSound("ArrestFinish_Interrogator",
                      {Handcuffs(), Brass("D4+F4 . C#4+E4 . F4+Ab4+B4 - - -", 0.14f).At(0.3f).Gain(0.5f)}),
    };
    return sounds;
}

} // namespace Roviraz
