#pragma once

#include "engine/audio/audio_clip.hpp"
#include "replication/replicated.hpp"

namespace Roviraz {

class AudioSource;
class HeldItemInteractable;

/// An energy drink. Its holder drinks it with the attack input; once the host has taken the drink from the one who
/// holds it, it marks it used, lets everybody hear the gulp, has the drinker run faster for a while, and drunk (their
/// picture sways, and a knock-down keeps them down half as long), and takes the empty can away.
class SpeedBoostOnLeftClick final : public NetComponent {
public:
    Ref<HeldItemInteractable> heldItem;
    bool causesDrunkEffect = true;
    float multiplyValue = 1.25f;
    /// Seconds of speed, and of being drunk.
    float timeWithEffect = 12;
    bool requireLocalHolder = true;
    Ref<AudioSource> audioSource;
    AudioClipPtr useClip;
    float volumeMultiplier = 0.2f;
    /// Seconds from the gulp until the can goes; 0 or less keeps it.
    float destroyAfterSeconds = 1.5f;

    Synced<bool> hasBeenUsed{this};
    Command<> CmdUseItem{this, "CmdUseItem", &SpeedBoostOnLeftClick::ServerUseItem, From::Anyone};
    Broadcast<> RpcPlayUseSfx{this, "RpcPlayUseSfx", &SpeedBoostOnLeftClick::PlayUseSfx};
    /// To the drinker, whose own client moves it.
    Targeted<> TargetDrink{this, "TargetDrink", &SpeedBoostOnLeftClick::LocalDrink};

    /// Used, or asked for here: either way it can no longer be hidden.
    bool LocalHasBeenUsed() const { return hasBeenUsed || useRequested; }

private:
    void OnStartClient() override;
    void OnStopClient() override;

    void Drink(bool isPressed);
    void LocalDrink();
    void ServerUseItem(Connection& sender);
    Routine ServerDestroyAfterDelay(float delay);
    void PlayUseSfx();

    bool useRequested = false;
    Ref<HeldItemInteractable> consumedHeldItem;
};

/// The sniper's marker: it has no behaviour of its own.
class SniperInteractable final : public Component {};

} // namespace Roviraz
