#pragma once

#include "replication/replicated.hpp"

namespace Roviraz {

class TovPlayerController;

/// What a drink does to a player for a while: a change of speed, and drunkenness.
class PlayerModifier final : public NetComponent {
public:
    Ref<TovPlayerController> controller;
    float maxDrunkSeconds = 30;

    /// Seconds; a repeat restarts the time.
    Command<float> SetDrunkForTime{this, "SetDrunkForTime", &PlayerModifier::ServerSetDrunk};

    /// On the owner's peer. It replaces any earlier effect.
    void MultiplySpeed(float speed, float timeWithEffect);

private:
    Routine CoMultiplySpeed(float speed, double until);
    void ServerSetDrunk(float seconds);
    void SetDrunk(bool drunk);

    Task speedRoutine;
    Task soberUp;
};

} // namespace Roviraz
