/*
 * Describes the weapons' sounds as synthesiser layers and keeps them in one shared table. The
 * table is a function-local static, so it is built on the first request and later callers get the
 * same clips. Two helpers hold what recurs: an electric buzz that other sounds mix in at their own
 * length and loudness, and a spark burst made at three pitches.
 */
#include "content/sounds/weapon_sounds.hpp"

#include "content/sounds/synth.hpp"

namespace Roviraz {
namespace {

using namespace Synth;

// The chained calls return a reference to a temporary, so the layer must be returned by value.
// Callers can still chain Gain onto the copy.
Layer Crackle(float seconds) {
    return Saw(110).For(seconds).Hold(0.1f).Tremolo(24).Drive(0.7f).BandPass(2000, 1300, 1.2f);
}

// The three bursts start at 0, 0.035 and 0.07 s with loudness 1, 0.8 and 0.64, so the last ends at
// 0.1 s, just as the hiss begins.
AudioClipPtr Spark(float hz) {
    return MakeSound("Spark",
                     {Noise().BandPass(hz, hz * 1.6f).For(0.03f).Repeat(3, 0.035f, 0.8f),
                      Noise().HighPass(3000).At(0.1f).For(0.2f).Gain(0.3f)},
                     0.5f);
}

} // namespace

const WeaponSounds& GetWeaponSounds() {
    // Designated initialisers must keep the order in which WeaponSounds declares its fields.
    // Repeats are fitted to the layers around them: the fuse's 56 ticks start 0.133 s apart, the
    // last at 55 * 0.133 = 7.3 s, inside the 7.6 s hiss.
    static const WeaponSounds sounds{
        .taserFire = MakeSound("TaserFire", {Sine(900).SlideTo(160).For(0.07f), Crackle(0.3f).Gain(0.5f)}, 0.6f),
        .zap = MakeSound("Zap", {Crackle(0.75f), Sine(70).For(0.7f).Tremolo(24).Gain(0.5f)}, 0.6f),
        .batonSwing = MakeSound("BatonSwing", {Noise().BandPass(500, 1900, 2).Attack(0.07f).For(0.2f)}, 0.5f),
        .batonHit = MakeSound("BatonHit", {Mallet(420).SlideTo(240).For(0.2f), Crackle(0.2f).Gain(0.4f),
                                           Sine().Notes("E7 C7 E7 C7", 0.1f).At(0.25f).For(0.09f).Gain(0.2f)}),
        .dartFire =
            MakeSound("DartFire",
                      {Noise().BandPass(900, 3000, 2).For(0.12f), Sine(340).SlideTo(620).For(0.06f).Gain(0.7f)}, 0.55f),
        .dartHit =
            MakeSound("DartHit", {Mallet(700).For(0.05f), Triangle(300).For(0.35f).Vibrato(26, 3).Gain(0.6f)}, 0.55f),
        .shotgunFire = MakeSound("ShotgunFire",
                                 {Sine(150).SlideTo(42).For(0.35f).Drive(0.4f), Noise().LowPass(4500, 400).For(0.45f),
                                  Noise().BandPass(1700).At(0.6f).For(0.05f).Repeat(2, 0.16f).Gain(0.4f)},
                                 0.8f),
        .beanbagHit =
            MakeSound("BeanbagHit", {Sine(170).SlideTo(70).For(0.14f), Noise().LowPass(900).For(0.08f).Gain(0.5f)}),
        .fuse = MakeSound("Fuse",
                          {Noise().BandPass(4200, 6200, 1.5f).For(7.6f).Hold(0.15f).Tremolo(13, 0.3f),
                           Noise().BandPass(1900).For(0.015f).Repeat(56, 0.133f).Gain(0.5f)},
                          0.4f),
        .sizzle = MakeSound(
            "Sizzle",
            {Noise().BandPass(4500, 700, 2).For(0.6f), Triangle(330).SlideTo(150).At(0.25f).For(0.3f).Gain(0.3f)},
            0.5f),
        .blast =
            MakeSound("Blast",
                      {Sine(110).SlideTo(28).For(1.1f).Drive(0.5f), Noise().LowPass(5000, 120).For(1.6f).Drive(0.3f),
                       Noise().LowPass(500, 90).At(0.25f).For(0.7f).Repeat(3, 0.4f, 0.45f).Gain(0.6f)},
                      0.85f),
        .earRing = MakeSound("EarRing", {Sine(3300).At(0.2f).Attack(0.2f).For(4).Vibrato(5, 0.04f)}, 0.12f),
        .sparks = {Spark(2400), Spark(2900), Spark(3400)},
    };
    return sounds;
}

} // namespace Roviraz
