/*
 * Synthesises the sounds of the attractions from short recipes and hands them out as one shared,
 * constant set. A recipe is a list of layers, each a tone or noise shaped by chained calls that
 * set its start, length, filter and level, and MakeSound or MakeLoop turns the list into a named
 * clip. The first call of GetAttractionSounds builds the whole set and later calls return the same
 * one.
 */
#include "content/sounds/attraction_sounds.hpp"

#include "content/sounds/synth.hpp"

namespace Roviraz {
namespace {

using namespace Synth;

/// A sad trombone after a moment's silence: the tables skip the first 1.3 s.
std::vector<Layer> LateWahWah() {
    // The noise lasts only 0.05 s, then nothing sounds until the melody enters at 1.3 s. That
    // start must stay equal to what the tables skip, or they would cut into the tune or play
    // silence first. A step takes 0.22 s and a dot fills one, so the E3 falls on 1.3 + 6 * 0.22 =
    // 2.62 s.
    return {Noise().BandPass(900).For(0.05f).Gain(0.2f), Saw()
                                                             .Notes("G3 . F#3 . F3 . E3 - - -", 0.22f)
                                                             .At(1.3f)
                                                             .For(0.3f)
                                                             .Hold(0.08f)
                                                             .LowPass(1400)
                                                             .Vibrato(5, 0.3f)
                                                             .Gain(0.7f)};
}

} // namespace

// All the synthesis happens in the first call, so make that call where a delay does no harm. The
// language makes other threads wait until the set is complete.
const AttractionSounds& GetAttractionSounds() {
    // Designated initialisers must follow the order of the fields in AttractionSounds, and a field
    // left out compiles but gets no clip. The whirr repeats after 1 s, in which its 62 Hz saw
    // completes whole cycles, so the seam can meet in phase; keep that in mind when changing pitch
    // or length. In shellWin the dots hold the bell back for five steps, so its G6 rings with the
    // mallet's last note, at 5 * 0.09 = 0.45 s.
    static const AttractionSounds sounds{
        .coinIn = MakeSound("CoinIn", {Bell(2600).For(0.18f).Gain(0.5f), Bell(3400).At(0.07f).For(0.2f).Gain(0.4f),
                                       Noise().BandPass(3000).At(0.12f).For(0.15f).Repeat(3, 0.05f, 0.5f).Gain(0.3f)}),
        .whirr = MakeLoop("VendWhirr", 1,
                          {Saw(62).For(1.2f).Attack(0.1f).Hold(0.1f).LowPass(500).Tremolo(9, 0.3f),
                           Noise().BandPass(700, 0, 2).For(1.2f).Attack(0.1f).Hold(0.1f).Gain(0.25f)},
                          0.45f),
        .jamAlarm = MakeSound("VendJam", {Square(880).For(0.2f).Hold(0.03f).LowPass(2200).Gain(0.4f),
                                          Square(660).At(0.25f).For(0.2f).Hold(0.03f).LowPass(2200).Gain(0.4f)}),
        .drop = MakeSound("VendDrop", {Sine(160).SlideTo(60).For(0.25f), Noise().LowPass(1500).For(0.12f).Gain(0.5f),
                                       Mallet(300).At(0.1f).For(0.2f).Gain(0.3f)}),
        .till = MakeSound("TillRing", {Noise().BandPass(1800).For(0.08f).Gain(0.4f),
                                       Bell().Notes("E6 C7", 0.09f).At(0.08f).For(0.5f)}),
        .thumps = {MakeSound("VendThumpA", {Sine(95).SlideTo(45).For(0.3f), Noise().LowPass(900).For(0.1f)}),
                   MakeSound("VendThumpB", {Sine(120).SlideTo(50).For(0.25f), Noise().LowPass(1300).For(0.08f),
                                            Bell(420).For(0.3f).Gain(0.15f)}),
                   MakeSound("VendThumpC", {Sine(80).SlideTo(40).For(0.35f), Noise().LowPass(700).For(0.14f)})},
        .chipClick = MakeSound("ChipClick", {Mallet(1800).For(0.06f), Mallet(2300).At(0.04f).For(0.06f).Gain(0.6f)}),
        .chipStack = MakeSound("CoinStack", {Bell(2100).For(0.12f).Repeat(3, 0.05f, 0.6f).Gain(0.5f),
                                             Noise().HighPass(4000).For(0.05f).Repeat(3, 0.05f, 0.6f).Gain(0.2f)}),
        .coinLaunch = MakeSound("CoinLaunch", {Bell(1500).SlideTo(2400).For(0.3f).Gain(0.5f),
                                               Noise().BandPass(1200, 3500).For(0.25f).Gain(0.3f)}),
        .coinClink = MakeSound("CoinClink", {Bell(3100).For(0.25f), Bell(4700).For(0.15f).Gain(0.4f)}),
        .coinHeads = MakeSound("CoinHeads", {Bell().Notes("C6 E6 G6 C7", 0.08f).For(0.6f),
                                             Noise().HighPass(6000).At(0.3f).For(0.4f).Gain(0.15f)}),
        .coinSide = MakeSound("CoinSide", {Bell().Notes("G5 C6 E6 G6 C7 E7", 0.06f).For(0.7f),
                                           Triangle().Notes("C4 G4 C5", 0.12f).For(0.5f).Gain(0.5f)}),
        .coinTails = MakeSound("CoinTails", LateWahWah()),
        .shellLose = MakeSound("ShellLose", LateWahWah()),
        .shellWin = MakeSound("ShellWin", {Mallet().Notes("E5 G5 C6 . C6 E6", 0.09f).For(0.4f),
                                           Bell().Notes(". . . . . G6", 0.09f).For(0.7f).Gain(0.5f)}),
        .sparkle = MakeSound("Sparkle", {Bell().Notes("C7 G7 E7 C8", 0.05f).For(0.5f).Gain(0.5f),
                                         Noise().HighPass(7000).For(0.5f).Gain(0.15f)}),
    };
    return sounds;
}

} // namespace Roviraz
