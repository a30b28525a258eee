#pragma once

#include "engine/core/singleton.hpp"
#include "npc/dog/biter.hpp"
#include "replication/replicated.hpp"
#include "voice/commands/vosk_command_type.hpp"

namespace Roviraz {

class DogCageManager;
class PlayerVoiceControlManager;
class PoliceDogAi;
class PoliceDogInteractable;
class Template;
class VoiceControlledIndicator;

/// The police dog, Cupcake, as the rest of the game reaches it: the host hands it its handler's spoken commands,
/// weapons and blasts report that it was hurt, and a bitten player's escape asks it to let go.
class PoliceDog final : public NetComponent, public IBiter, public Registry<PoliceDog> {
public:
    /// Seconds for which its marker shows after each command.
    float voiceControlledIndicatorShowDuration = 2;
    Ref<VoiceControlledIndicator> indicator;
    Ref<PoliceDogAi> ai;
    /// Metres from a blast's centre within which the blast hurts it.
    float explosionsKillRadius = 5;
    Ref<PoliceDogInteractable> interactable;
    /// The yelp, made where the dog was hurt on every peer.
    const Template* hurtAudioPrefab = nullptr;
    /// Host only: the cage that spawned it, set before the spawn. A dog without one lives only while a match runs.
    Ref<DogCageManager> ServerDogCage;

    /// A shot from a weapon that knocks people down.
    Command<> CmdAnimalAbuse{this, "CmdAnimalAbuse", &PoliceDog::ServerOnShot, From::Anyone};
    /// (where its mouth is)
    Broadcast<Vec3> RpcAnimalAbuse{this, "RpcAnimalAbuse", &PoliceDog::PlayHurt};
    Broadcast<> RpcShowIndicator{this, "RpcShowIndicator", &PoliceDog::ShowIndicator};

    /// `t` is the speaker's distance, which changes nothing.
    void ServerOnVoiceCommand(PlayerVoiceControlManager& player, VoskCommandType commandType, float t);
    SceneObject& GetTargetTransform() const { return Object(); }
    /// It yelps, lets go, loses its handler and goes back to its cage, or away when it has none.
    void ServerAnimalAbuse();

    uint32_t NetId() const override { return NetComponent::NetId(); }
    GrabJoint* GetBiteJoint() const override;
    void ServerReleaseBite() override;

private:
    void OnCreate() override;
    void OnEnable() override { Register(); }
    void OnDisable() override { Unregister(); }
    void OnStartServer() override;
    void OnStopServer() override { uncagedCheck.Stop(); }

    void ServerOnShot(Connection& sender);
    void ServerAttackNearestPlayer();
    void ServerCheckDestroyIfUncagedBeforeStart();
    void PlayHurt(Vec3 position);
    void ShowIndicator();

    Task uncagedCheck;
};

} // namespace Roviraz
