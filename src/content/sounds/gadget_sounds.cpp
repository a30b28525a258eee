/*
 * Builds the gadget clips in a single static struct, made at the first call and shared by later
 * callers. The clips are one-shots, not loops. MakeSound ends a clip with its latest note, so the
 * start and length of the layers also decide how long it lasts.
 */
#include "content/sounds/gadget_sounds.hpp"

#include "content/sounds/synth.hpp"

namespace Roviraz {

using namespace Synth;

const GadgetSounds& GetGadgetSounds() {
    // Designated initialisers must follow the order of the fields in GadgetSounds, so a new sound
    // goes in the same place in both. In the gulp, three swallows start at 0, 0.22 and 0.44 s at
    // gains 1, 0.9 and 0.81, and the rising triangle waits until 0.75 s, after the last has ended
    // at 0.56 s. The rotor's two layers share a 40 Hz tremolo so that they chop in step.
    static const GadgetSounds sounds{
        .pinPull = MakeSound("PinPull", {Mallet(1800).For(0.04f), Bell(2600).At(0.05f).For(0.25f).Gain(0.4f)}, 0.5f),
        .smokeHiss = MakeSound("SmokeHiss", {Noise().BandPass(2600, 2200, 1.2f).Attack(0.3f).For(4).Hold(0.3f)}, 0.35f),
        .sprayHiss =
            MakeSound("SprayHiss", {Noise().HighPass(3500).Attack(0.05f).For(2).Hold(0.1f).Tremolo(9, 0.15f)}, 0.3f),
        .gulp = MakeSound("Gulp",
                          {Sine(220).SlideTo(120).For(0.12f).Repeat(3, 0.22f, 0.9f),
                           Noise().BandPass(800).For(0.05f).Repeat(3, 0.22f).Gain(0.4f),
                           Triangle(520).SlideTo(700).At(0.75f).For(0.25f).Vibrato(20, 2).Gain(0.4f)},
                          0.5f),
        .rocket = MakeSound(
            "Rocket",
            {Noise().LowPass(1800, 900).Attack(0.05f).For(3).Drive(0.3f), Saw(80).For(3).Tremolo(30, 0.3f).Gain(0.3f)},
            0.6f),
        .incoming = MakeSound("Incoming", {Sine(1800).SlideTo(500).Attack(0.1f).For(1.2f).Gain(0.6f)}, 0.4f),
        .c4Beep = MakeSound("C4Beep", {Square(2100).For(0.06f).Repeat(2, 0.12f).Gain(0.4f)}, 0.4f),
        .c4Blast = MakeSound("C4Blast",
                             {Sine(90).SlideTo(24).For(1).Drive(0.6f), Noise().LowPass(6500, 150).For(1.3f).Drive(0.4f),
                              Noise().BandPass(3000).For(0.04f).Gain(0.6f)},
                             0.85f),
        .ratchet = MakeSound("Ratchet", {Mallet(1500).For(0.03f), Noise().BandPass(3800).For(0.015f).Gain(0.6f)}, 0.4f),
        .rotor = MakeSound("Rotor",
                           {Saw(130).For(2).Tremolo(40, 0.5f).LowPass(1400).Gain(0.6f),
                            Noise().BandPass(900, 900, 1).For(2).Tremolo(40, 0.6f).Gain(0.5f)},
                           0.4f),
        .vestBlast = MakeSound(
            "VestBlast", {Sine(120).SlideTo(30).For(0.9f).Drive(0.5f), Noise().LowPass(4500, 110).For(1.4f)}, 0.85f),
    };
    return sounds;
}

} // namespace Roviraz
