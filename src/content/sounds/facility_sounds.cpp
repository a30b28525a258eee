#include "content/sounds/facility_sounds.hpp"

#include "content/sounds/synth.hpp"

namespace Roviraz {
namespace {

using namespace Synth;

void AddMovers(FacilitySounds& sounds) {
    // A low drone with the soft tick of each step going over the comb.
    sounds.escalatorHum = MakeLoop("EscalatorHum", 1.2f,
                                   {Noise().LowPass(180).For(1.4f).Attack(0.2f).Hold(0.3f),
                                    Sine(58).For(1.4f).Attack(0.2f).Hold(0.3f).Gain(0.5f),
                                    Mallet(240).For(0.05f).Repeat(6, 0.2f).Gain(0.08f)},
                                   0.22f);
}

void AddFixtures(FacilitySounds& sounds) {
    sounds.trash = MakeSound("Trash",
                             {Noise().BandPass(700, 500).For(0.12f).Gain(0.7f), Mallet(180).At(0.05f).For(0.25f),
                              Mallet(520).At(0.3f).For(0.08f).Repeat(2, 0.09f, 0.5f).Gain(0.5f)},
                             0.5f);
}

} // namespace

const FacilitySounds& GetFacilitySounds() {
    static const FacilitySounds sounds = [] {
        FacilitySounds made;
        AddMovers(made);
        AddFixtures(made);
        return made;
    }();
    return sounds;
}

} // namespace Roviraz
