/*
 * Builds the clips for hiding in bags, for the screening devices and for the robot, and keeps them
 * in one static struct. AddHiding, AddDevices and AddRobot fill separate fields, so their order is
 * free, and GetScreeningSounds runs them at its first call. The robot's moods are vectors of short
 * sung lines, all made by RobotLine from a tune, a tempo and two vowels.
 */
#include "content/sounds/screening_sounds.hpp"

#include "content/sounds/synth.hpp"
#include "contraband/screening/wand_scanner_interactable.hpp"

namespace Roviraz {
namespace {

using namespace Synth;

/// A tinny throat that sings its words, one note a syllable.
AudioClipPtr RobotLine(std::string_view tune, float syllable, Vowel from, Vowel to) {
    // Voice and square sing the same tune, and the 220 Hz cancels out because the synth plays
    // notes relative to the layer's own pitch. A note moves from the first vowel to the second,
    // and stops short of its syllable so that the next is heard as a new one. The 46 Hz tremolo
    // gives the mechanical buzz.
    return MakeSound("RobotLine",
                     {Voice(220, from, to).Notes(tune, syllable).For(syllable * 0.9f).Hold().Tremolo(46, 0.7f),
                      Square().Notes(tune, syllable).For(syllable * 0.8f).Hold().LowPass(1800).Gain(0.18f)},
                     0.55f);
}

void AddHiding(ScreeningSounds& sounds) {
    sounds.bagBombTick =
        MakeSound("BAG_BOMB_TICK", {Mallet(1500).For(0.05f), Noise().BandPass(4200).For(0.015f).Gain(0.5f)}, 0.5f);
    // Two clicks at 0 and 0.07 s lead into the bell at 0.14 s, an even count of three.
    sounds.bagBombReady = MakeSound(
        "BAG_BOMB_READY_CLICK", {Mallet(700).For(0.06f).Repeat(2, 0.07f), Bell(2100).At(0.14f).For(0.5f).Gain(0.5f)});
    // Two rustles fill the first 0.7 s, then the zip itself runs from 0.8 to 1.5 s. That total is
    // the length the header ties to climbing into a duffle, so keep the two in agreement.
    sounds.zip = MakeSound("Zip",
                           {Noise().LowPass(900).For(0.35f).Attack(0.08f).Tremolo(9).Repeat(2, 0.35f).Gain(0.7f),
                            Noise().BandPass(1500, 4200).At(0.8f).For(0.7f).Hold(0.05f).Tremolo(52)},
                           0.5f);
    // The 0.6 s voice overlaps the 0.5 s loop by its 0.1 s attack, and the 12 Hz vibrato makes six
    // whole turns, so the seam stays smooth.
    sounds.strain = MakeLoop(
        "Strain", 0.5f, {Voice(130, Vowel::Mm, Vowel::Mm).For(0.6f).Attack(0.1f).Hold(0.1f).Vibrato(12, 0.5f)}, 0.3f);
    sounds.plugIn =
        MakeSound("PlugIn", {Sine(620).SlideTo(150).For(0.13f), Noise().BandPass(900, 400).For(0.05f).Gain(0.4f)});
    sounds.popOut =
        MakeSound("PopOut", {Sine(170).SlideTo(760).For(0.1f), Noise().BandPass(1500).For(0.02f).Gain(0.4f)});
}

void AddDevices(ScreeningSounds& sounds) {
    // The name comes from the wand's own class, so both sides share one spelling.
    sounds.wandAlarm = MakeSound(WandScannerInteractable::AlarmClipName,
                                 {Triangle(900).SlideTo(1900).For(0.16f).Hold().Repeat(4, 0.19f)}, 0.6f);
    sounds.wandSweep =
        MakeSound("WandSweep", {Sine(520).SlideTo(880).Attack(0.02f).For(0.16f).Vibrato(30, 0.6f)}, 0.35f);
    // The same four notes as the "ThroughA" match alert, but slower, at 0.19 s a step instead of
    // 0.14 s.
    sounds.gateAlarm =
        MakeSound("GateAlarm", {Square().Notes("A4 F4 A4 F4", 0.19f).For(0.18f).Hold().LowPass(1700)}, 0.5f);
    sounds.gateDing = MakeSound("GateDing", {Bell().Notes("E6 A6", 0.09f).For(0.5f)}, 0.3f);
    sounds.beeperReady = MakeSound("BeeperReady", {Sine().Notes("C6 G6", 0.07f).For(0.08f).Hold()}, 0.35f);
    sounds.beeperAlarm = MakeSound("BeeperAlarm", {Triangle(2100).For(0.07f).Hold().Repeat(2, 0.11f)}, 0.5f);
    // Four knocks 0.25 s apart fill the 1 s loop evenly, while the noise runs 0.2 s over to cover
    // the seam.
    sounds.beltHum = MakeLoop(
        "BeltHum", 1,
        {Noise().LowPass(260).For(1.2f).Attack(0.2f).Hold(0.2f), Mallet(110).For(0.1f).Repeat(4, 0.25f).Gain(0.12f)},
        0.25f);
    sounds.shutter = MakeSound("Shutter",
                               {Noise().BandPass(3200).For(0.03f), Noise().BandPass(1700).At(0.08f).For(0.05f),
                                Sine(3000).SlideTo(5200).At(0.14f).For(0.25f).Gain(0.08f)},
                               0.6f);
    sounds.killSwitch = MakeSound("KillSwitch", {Mallet(190).For(0.1f), Noise().BandPass(2400).For(0.03f).Gain(0.7f),
                                                 Saw(100).At(0.03f).For(0.22f).LowPass(900, 200).Gain(0.3f)});
}

void AddRobot(ScreeningSounds& sounds) {
    using enum Vowel;
    sounds.robotFed = {RobotLine("G3 G3 C4", 0.16f, Mm, Ah), RobotLine("E3 A3 . A3 D4", 0.13f, Oh, Mm),
                       RobotLine("C4 A3 E4", 0.17f, Ee, Oo)};
    // Dots leave rests within a line. The first line's last C5 is its seventh word, so it starts
    // at 6 x 0.13 = 0.78 s.
    sounds.robotFull = {RobotLine("C4 E4 G4 C5 . G4 C5", 0.13f, Ah, Ee), RobotLine("A3 A3 . D4 F4 A4", 0.15f, Oh, Ah)};
    sounds.robotIdle = {RobotLine("E3 G3 E3 . D3 E3", 0.15f, Eh, Oo), RobotLine("A3 . F3 G3", 0.2f, Ee, Mm),
                        RobotLine("D3 D3 F3 D3 . A3", 0.12f, Oo, Eh), RobotLine("G3 E3 . . C3", 0.19f, Oh, Mm)};
    sounds.robotError = {RobotLine("D3 . A2", 0.22f, Ah, Oh), RobotLine("F3 Eb3 C3 A2", 0.14f, Eh, Oo)};
    sounds.robotChomp = MakeSound(
        "RobotChomp", {Mallet(150).For(0.09f), Noise().BandPass(1900, 600).For(0.09f).Drive(0.5f).Gain(0.7f)}, 0.55f);
}

} // namespace

const ScreeningSounds& GetScreeningSounds() {
    static const ScreeningSounds all = [] {
        ScreeningSounds sounds;
        AddHiding(sounds);
        AddDevices(sounds);
        AddRobot(sounds);
        return sounds;
    }();
    return all;
}

} // namespace Roviraz
