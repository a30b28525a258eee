/*
 * Builds the terminal's machine and fixture sounds from short synth recipes and keeps them in one
 * shared struct. The three Add functions fill separate fields of a FacilitySounds, and
 * GetFacilitySounds runs them once and hands out the result. In the loops, the sustained layers
 * last a little longer than the loop itself: the synth wraps the surplus round to the start, so
 * the fading tail lies under the new attack and hides the seam. Gains only balance the layers of
 * one clip, since the last argument sets the finished clip's peak.
 */
#include "content/sounds/facility_sounds.hpp"

#include "content/sounds/synth.hpp"

namespace Roviraz {
namespace {

using namespace Synth;

// The escalator's ticks fill its loop exactly, 6 x 0.2 s = 1.2 s, so the beat stays even across
// the seam. If the loop length changes, the tick count or spacing must follow.
void AddMovers(FacilitySounds& sounds) {
    // A low drone with the soft tick of each step going over the comb.
    sounds.escalatorHum = MakeLoop("EscalatorHum", 1.2f,
                                   {Noise().LowPass(180).For(1.4f).Attack(0.2f).Hold(0.3f),
                                    Sine(58).For(1.4f).Attack(0.2f).Hold(0.3f).Gain(0.5f),
                                    Mallet(240).For(0.05f).Repeat(6, 0.2f).Gain(0.08f)},
                                   0.22f);
    // In 2 s the tremolo makes one whole turn and the 92 Hz sine 184, so the wrapped 0.2 s tail
    // meets the start in step.
    sounds.liftHum = MakeLoop("LiftHum", 2,
                              {Sine(92).For(2.2f).Attack(0.3f).Hold(0.3f).Tremolo(0.5f, 0.2f),
                               Noise().LowPass(320).For(2.2f).Attack(0.3f).Hold(0.3f).Gain(0.5f)},
                              0.3f);
    sounds.liftDing = MakeSound("LiftDing", {Bell().Notes("E6 C6", 0.32f).For(1)}, 0.45f);
    sounds.liftButton =
        MakeSound("LiftButton", {Mallet(1400).For(0.04f), Sine(880).At(0.03f).For(0.1f).Gain(0.4f)}, 0.4f);
    sounds.liftRefusal = MakeSound("LiftRefusal", {Square(180).For(0.22f).Hold().LowPass(900)}, 0.3f);
}

void AddSegway(FacilitySounds& sounds) {
    // A note is 0.02 s shorter than its step, which leaves the gap that parts two toots of the
    // same pitch.
    sounds.hornHigh = MakeSound("HornHigh", {Square().Notes("A5 A5", 0.14f).For(0.12f).Hold().LowPass(2600)}, 0.45f);
    sounds.hornLow = MakeSound("HornLow", {Square().Notes("E5 C5", 0.16f).For(0.14f).Hold().LowPass(2200)}, 0.45f);
    sounds.segwayWhirr = MakeLoop("SegwayWhirr", 1,
                                  {Saw(140).For(1.2f).Attack(0.1f).Hold(0.1f).LowPass(900).Vibrato(9, 0.3f),
                                   Noise().BandPass(1800, 1200).For(1.2f).Attack(0.1f).Hold(0.1f).Gain(0.2f)},
                                  0.3f);
    sounds.backupBeep = MakeSound("BackupBeep", {Sine(1250).For(0.22f).Hold().Repeat(3, 0.45f)}, 0.3f);
    sounds.skid = MakeSound("Skid", {Noise().BandPass(1400, 900).For(0.45f).Attack(0.03f).Tremolo(31, 0.4f)}, 0.45f);
    // The last mallet bounces at 0.12, 0.23 and 0.34 s, at gains 0.4, 0.2 and 0.1.
    sounds.segwayCrash =
        MakeSound("SegwayCrash",
                  {Noise().LowPass(1200, 200).For(0.5f), Mallet(90).For(0.4f), Bell(640).At(0.05f).For(0.6f).Gain(0.4f),
                   Mallet(1300).At(0.12f).For(0.1f).Repeat(3, 0.11f, 0.5f).Gain(0.4f)},
                  0.7f);
    sounds.clatter = MakeSound("Clatter", {Mallet(700).For(0.08f), Bell(1450).For(0.25f).Gain(0.3f)}, 0.4f);
}

void AddFixtures(FacilitySounds& sounds) {
    sounds.ventKick = MakeSound("VentKick",
                                {Noise().BandPass(400, 300).For(0.08f), Bell(310).For(0.7f).Gain(0.6f),
                                 Bell(523).For(0.5f).Gain(0.35f), Mallet(160).At(0.02f).For(0.2f)},
                                0.6f);
    sounds.curtain = MakeSound("Curtain",
                               {Noise().BandPass(2400, 1800).For(0.35f).Attack(0.08f).Gain(0.6f),
                                Mallet(900).For(0.03f).Repeat(4, 0.06f, 0.6f).Gain(0.3f)},
                               0.4f);
    sounds.trash = MakeSound("Trash",
                             {Noise().BandPass(700, 500).For(0.12f).Gain(0.7f), Mallet(180).At(0.05f).For(0.25f),
                              Mallet(520).At(0.3f).For(0.08f).Repeat(2, 0.09f, 0.5f).Gain(0.5f)},
                             0.5f);
}

} // namespace

const FacilitySounds& GetFacilitySounds() {
    // Built at the first call and kept for the rest of the run; the language makes that first call
    // thread-safe. The Add calls may run in any order, but a field that none of them sets stays
    // empty.
    static const FacilitySounds sounds = [] {
        FacilitySounds made;
        AddMovers(made);
        AddFixtures(made);
        AddSegway(made);
        return made;
    }();
    return sounds;
}

} // namespace Roviraz
