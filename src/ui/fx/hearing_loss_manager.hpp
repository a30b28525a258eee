#pragma once

#include "ui/scene_singleton.hpp"

namespace Roviraz {

/// Muffles the local player's hearing after a blast close by.
class HearingLossManager final : public SceneSingleton<HearingLossManager> {
public:
    /// Snapshots of the audio mixer.
    std::string normalSnapshot;
    std::string lowpassHearingLossSnapshot;

    /// `seconds` is how long the hearing takes to come back.
    void MuffleAudioForSeconds(float seconds);

private:
    void OnDisable() override;
    Routine CoMuffle(float recoverySeconds);
};

} // namespace Roviraz
