#pragma once

#include "engine/core/event.hpp"
#include "engine/physics/layer_mask.hpp"
#include "helpers/tov_range.hpp"
#include "player/interaction/interactable.hpp"

#include <array>

namespace Roviraz {

class Collider;
class PlayerLadderSfx;
class TovPlayer;
class TovPlayerController;

/// A ladder between a bottom and a top point, for one climber at a time. The host only records who climbs; the
/// climber's own peer moves its player along the ladder and asks to let go. Others see the climber through the
/// player's own pose, except on an extension ladder, which moves itself and so carries the climber's progress.
class LadderInteractable final : public Interactable {
public:
    bool dontPlaySfx = false;
    bool isCopOnlyLadder = false;
    /// The ladder is part of a carried extension ladder.
    bool isExtensionLadder = false;
    /// The bottom and the top of the climb, where the climber's feet go.
    Ref<SceneObject> startTransform, endTransform;
    /// Metres a second; the sprinting speed is also that of the quickest steps.
    float climbSpeed = 2;
    float sprintClimbSpeed = 4;
    /// Per second, toward the wanted speed while the stick is pushed, and toward standstill otherwise.
    float climbAcceleration = 5;
    float climbDeceleration = 3;
    /// Seconds between steps, and their pitch, from slow to fast.
    TovRangeFloat climbSfxPeriodRange{0.7f, 0.3f};
    TovRangeFloat climbSfxPitchRange{0.8f, 1.2f};
    /// What pushes a climber off. Floors must not be in it, or every climber would let go at the bottom.
    LayerMask wallClippingDetectionLayers;

    SyncedRef<TovPlayer> climber{this, &LadderInteractable::DeltaClimber};
    /// The climber's progress, kept only for extension ladders.
    Synced<float> remoteProgress{this};

    Command<> CmdDismount{this, "CmdDismount", &LadderInteractable::ServerDismount, From::Anyone};
    Command<float> CmdSetRemoteProgress{this, "CmdSetRemoteProgress", &LadderInteractable::ServerSetRemoteProgress,
                                        From::Anyone};
    Command<float> CmdPlayLadderSfx{this, "CmdPlayLadderSfx", &LadderInteractable::ServerPlayLadderSfx, From::Anyone};
    Broadcast<float> RpcPlayLadderSfx{this, "RpcPlayLadderSfx", &LadderInteractable::PlayLadderSfx};

    /// (old, new), on every peer once the climber has changed.
    Event<TovPlayer*, TovPlayer*> OnClimberChanged;

    float Distance() const;
    Vec3 UpVector() const;
    /// Where that player is along the ladder, from 0 at the bottom to 1 at the top.
    float GetProgress(const TovPlayer& player) const;
    float Progress() const { return progress; }
    float ClimbVelocity() const { return climbVelocity; }

    bool CanInteract(Interactor& interactor) override;
    void ServerInteract(Interactor& interactor) override;
    /// Stops the climber on this peer at once, and asks the host to let it go.
    void LocalDismount();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStopClient() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void DeltaClimber(NetRef<TovPlayer> before, NetRef<TovPlayer> now);
    void LetGoLocally(TovPlayer& player, TovPlayerController& controller);
    void TakeHoldLocally(TovPlayer& player, TovPlayerController& controller);
    void OnMatchStartOrEnd();
    void ServerDismount(Connection& sender);
    void ServerSetRemoteProgress(Connection& sender, float newRemoteProgress);
    void ServerPlayLadderSfx(Connection& sender, float pitch);
    void PlayLadderSfx(float pitch);
    bool IsClimberOwnedBy(const Connection& sender) const;
    TovPlayerController* LocalClimberController() const;
    void PlaceClimber(TovPlayer& player, float along) const;
    bool IsClippingWall(const TovPlayer& player);
    void StepSounds();

    float progress = 0;
    float climbVelocity = 0;
    Vec2 moveInput{0, 0};
    bool localDismountRequested = false;
    float climbSfxTimer = 0;
    bool isSprinting = false;
    Ref<PlayerLadderSfx> playerLadderSfx;
    std::vector<Collider*> wallClippingOverlapCache;
    /// The player whose controller this ladder has taken, on the climber's peer.
    Ref<TovPlayer> localClimber;
};

} // namespace Roviraz
