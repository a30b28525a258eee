#pragma once

#include "helpers/audio_clip_player.hpp"
#include "helpers/tov_range.hpp"

namespace Roviraz {

/// The sounds of somebody's feet. A player who hides in a bag makes none.
class TovPlayerFeetAudio final : public Component {
public:
    TovRangeFloat pitchRange{0.9f, 1.1f};
    Ref<Tovrin::AudioClipPlayer> walkPlayer, runPlayer, jumpPlayer, landPlayer;
    TovRangeFloat walkVolumeRange{0.75f, 1};
    TovRangeFloat runVolumeRange{0.8f, 1};
    TovRangeFloat jumpVolumeRange{0.75f, 1};
    TovRangeFloat landVolumeRange{0.1f, 1};
    /// A landing at this many metres a second is as loud as they get.
    float landSpeedCeiling = 30;

    void WalkSfx();
    void RunSfx();
    void JumpSfx();
    void LandSfx(float impactSpeed);

private:
    /// Gives the player's source a new pitch; false when nothing should be heard.
    bool Prepare(Tovrin::AudioClipPlayer* clipPlayer) const;
};

} // namespace Roviraz
