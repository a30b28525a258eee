#pragma once

#include "helpers/tov_random.hpp"
#include "replication/replicated.hpp"

namespace Roviraz {

class AudioClip;
class AudioSource;
class BoxCollider;
class PlayerName;
class TovPlayer;

/// The boarding gate. A smuggler who walks into its box goes back to the spawn, and all that was carried is scored.
/// It is always live: the level keeps people out of it outside the boarding window.
class WinTeleporter final : public NetComponent {
public:
    bool addToContrabandOnEnter = true;
    /// One goes off for each star, somewhere in the box, this many seconds apart.
    const Template* dynamitePrefab = nullptr;
    Ref<BoxCollider> dynamiteSpawnPosition;
    float boomDelay = 0.25f;
    /// Only the scorer hears it.
    Ref<AudioSource> teleportAudioSource;
    std::shared_ptr<const AudioClip> teleportSound;

    Command<NetRef<TovPlayer>> CmdHeyServerImInTheTrigger{this, "CmdHeyServerImInTheTrigger",
                                                          &WinTeleporter::ServerBoard, From::Anyone};
    Targeted<> TargetWonWithContraband{this, "TargetWonWithContraband", &WinTeleporter::PlayScoreSound};

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    void ServerBoard(Connection& sender, NetRef<TovPlayer> player);
    bool IsAtTheGate(const Connection& sender) const;
    void ServerScore(PlayerName& smuggler);
    /// Each logs what it finds, takes it away, and returns its stars.
    static int ServerTakeHeldItem(PlayerName& smuggler, uint64_t seed);
    int ServerTakeBodyStorage(PlayerName& smuggler, uint64_t seed);
    Routine CoSpawnDynamite(int stars);
    void PlayScoreSound();

    Ref<BoxCollider> boxCollider;
    double nextAllowedLocalPlayerTriggerTime = 0;
    TovRandom rng;
};

} // namespace Roviraz
