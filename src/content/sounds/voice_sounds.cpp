/*
 * Builds two short clips, the switch going on and going off, on the first call only, and returns a
 * copy of that list with the "on" click at index 0 and "off" at 1.
 */
#include "content/sounds/voice_sounds.hpp"

#include "content/sounds/synth.hpp"

namespace Roviraz {

using namespace Synth;

std::vector<AudioClipPtr> IntercomClicks() {
    static const std::vector<AudioClipPtr> clicks{
        MakeSound("IntercomClickOn",
                  {Noise().HighPass(2500).For(0.02f).Gain(0.7f), Sine(1200).For(0.05f).At(0.01f).Gain(0.25f),
                   Noise().BandPass(300, 900, 2).Attack(0.02f).For(0.18f).At(0.03f).Gain(0.3f)}),
        MakeSound("IntercomClickOff", {Noise().HighPass(2200).For(0.018f).Gain(0.6f),
                                       Sine(900).SlideTo(500).For(0.06f).At(0.008f).Gain(0.2f)}),
    };
    return clicks;
}

} // namespace Roviraz
