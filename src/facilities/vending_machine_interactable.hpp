#pragma once

#include "engine/core/singleton.hpp"
#include "engine/render/material.hpp"
#include "helpers/tov_range.hpp"
#include "player/interaction/interactable.hpp"

namespace Roviraz {

class AudioSource;
class MeshRenderer;
class PlayerInteractor;
class Template;

/// A price gate on a vending machine's own object.
class IInteractBlocker {
public:
    /// False when this player may not use the machine now.
    virtual bool CanInteract(Interactor& interactor) = 0;
    /// True when the player should be told that they cannot pay.
    virtual bool SayCantAfford(Interactor& interactor) = 0;

protected:
    ~IInteractBlocker() = default;
};

/// A machine that takes a coin, whirrs and drops an item from its loot tables. One time in ten it jams, and then it
/// has to be shaken hard, by using it fast, until it gives one to four items. It rests for a minute after each vend.
/// The host decides everything; every peer shows the tilt, the status light and the sounds.
class VendingMachineInteractable final : public Interactable, private Registry<VendingMachineInteractable> {
public:
    enum class VendingMachineStatus { Ready = 0, Jammed = 1, Vending = 2, Cooldown = 3 };

    struct VendingMachineItemEntry {
        const Template* itemTemplate = nullptr;
        int weight = 0;
    };

    static constexpr float DumpBounceInDuration = 0.2f;
    static constexpr float ItemBounceInScaleStart = 0.1f;

    /// Items per vend are multiplied by this and rounded up.
    float itemCountMultiplier = 1;
    /// The price gate; consulted only when it is an `IInteractBlocker`.
    Ref<Component> interactBlocker;
    int generalTableChance = 0;
    std::vector<VendingMachineItemEntry> generalTable;
    int agentTableChance = 0;
    std::vector<VendingMachineItemEntry> agentTable;
    int smugglersTableChance = 0;
    std::vector<VendingMachineItemEntry> smugglersTable;
    int goldenTableChance = 0;
    std::vector<VendingMachineItemEntry> goldenTable;
    /// Items dropped when a jam is shaken free, both ends included.
    TovRangeInt shakenItemSpawnCountRange{1, 4};
    float cooldownSeconds = 60;
    /// The whirr before the first item drops.
    float vendingSeconds = 3;
    Ref<AudioSource> vendSfx, dispenseSfx;
    float stuckItemChance = 0.1f;
    /// Degrees at full magnitude.
    float tiltAmplitudeMax = 30;
    /// Degrees a second, from magnitude 0 to magnitude 1.
    TovRangeFloat tiltAngularSpeedRange{15, 360};
    /// For the magnitude to fall from 1 to 0.
    float magnitudeDecaySeconds = 1;
    int clicksForFullMagnitude = 5;
    std::vector<Ref<AudioSource>> impactSfxes;
    Ref<AudioSource> insertCoinSfx;
    /// The points at the bottom edges of the body, under `parentOffset`'s parent.
    Ref<SceneObject> leftPivot, rightPivot, frontPivot, backPivot;
    /// The tilting parent of the body, and its child that holds the body.
    Ref<SceneObject> parentOffset, childOffset;
    /// Where items appear.
    Ref<SceneObject> slotTransform;
    Ref<MeshRenderer> statusLightMeshRenderer;
    Material statusLightGrayMaterial, statusLightRedMaterial, statusLightGreenMaterial, statusLightYellowMaterial;
    Ref<AudioSource> jammedAudioSource;
    float jammedOnTime = 0.5f, jammedOffTime = 0.5f;

    /// Which way it leans, x left and right, y front and back, each in [-1, 1].
    Synced<Vec2> targetTilt{this, {}, &VendingMachineInteractable::DeltaTargetTilt};
    /// How hard it is shaken, 0..1.
    Synced<float> targetMagnitude{this, {}, &VendingMachineInteractable::WakeTilt};
    Synced<VendingMachineStatus> status{this, VendingMachineStatus::Ready, &VendingMachineInteractable::DeltaStatus};

    Broadcast<> RpcInsertCoin{this, "RpcInsertCoin", &VendingMachineInteractable::PlayInsertCoin};
    Broadcast<> RpcDispenseSfx{this, "RpcDispenseSfx", &VendingMachineInteractable::PlayDispense};
    Broadcast<> RpcImpactSfx{this, "RpcImpactSfx", &VendingMachineInteractable::PlayImpact};
    Targeted<> TargetSayCantAfford{this, "TargetSayCantAfford", &VendingMachineInteractable::SayCantAfford};

    /// On the server, after a vend's last item.
    Event<> onServerVendingComplete;
    /// On every peer, after the status hook.
    Event<VendingMachineStatus> onStatusChanged;
    /// On the server, once for each vend that a player starts from Ready without a jam: never for a jam or a shake.
    Event<PlayerInteractor&> onPlayerInteractAndVend;
    /// On the server, for each item made, before it is spawned: what is set on it now travels with the spawn.
    Event<SceneObject&> onServerItemCreated;
    /// On the server, when a vend that `onPlayerInteractAndVend` announced ends before anything drops, so that
    /// whoever charged for it gives the money back.
    Event<PlayerInteractor&> onServerVendCutShort;

    /// The machines that have started on this client.
    static const RefList<VendingMachineInteractable>& VendingMachineInteractables() { return Instances(); }
    /// Ten times the items in each vend, on this peer.
    static bool ExtremeDebugMode();
    static void SetExtremeDebugMode(bool on);

    bool CanInteract(Interactor& interactor) override;
    void ServerInteract(Interactor& interactor) override;
    void ServerResetCooldown();
    /// Stops a pending end of the rest.
    void ServerCancelResetCooldown() { resetCooldown.Stop(); }
    /// Some items of a vend are still to appear at the slot.
    bool ServerIsDispensing() const { return serverItemsToCome > 0; }

    /// From the tables, as the host draws it; null when none gives an item.
    const Template* ChooseRandomItem() const;

private:
    friend Registry;

    void OnEnable() override;
    void OnDisable() override;
    void OnStartClient() override;
    void OnStopClient() override { Unregister(); }
    void OnUpdate() override;

    IInteractBlocker* Gate() const;
    void ServerShake();
    void ServerInsertCoin(Interactor& interactor);
    void ServerRefundCutShortVend();
    void OnGameStartedOrEnded();

    void DeltaStatus(VendingMachineStatus before, VendingMachineStatus now);
    void DeltaTargetTilt();
    /// The tilt's easing rests once a frame leaves it as it found it; a new tilt or shaking wakes it.
    void WakeTilt() { SetResting(false); }
    Routine CoVend();
    Routine CoJammed();
    Routine ServerCoDoVend(int count);
    Routine ServerCoDispenseItem();
    Routine ServerCoBounceIn(Ref<SceneObject> item, float scale);
    void StopVend();
    void StopJam();
    void SetLight(const Material& look);

    const std::vector<VendingMachineItemEntry>* ChooseTable() const;
    void UpdateLerp(float leftRight, float frontBack, float polar);
    /// Tips the body about the bottom edge toward which it leans.
    void SetPivotRotations(float leftRight, float frontBack, float polar);
    void ApplyPivotPosition(Vec3 pivot);
    void ResetLerp();

    void PlayInsertCoin();
    void PlayDispense();
    void PlayImpact();
    void SayCantAfford();

    float lerpDuration = 0;
    Vec3 lerpStartPosition{};
    Quat lerpStartRotation{1, 0, 0, 0};
    float lerpProgress = 0;
    Task vendRoutine, jamRoutine, resetCooldown;
    /// Who paid for the whirr that is going on.
    Ref<PlayerInteractor> serverBuyer;
    int serverItemsToCome = 0;
};

/// A developer's keys for every machine: "=" ends their rest, "]" and "[" switch ten times the loot on and off.
class VendingMachineDebugResetter final : public NetComponent {
    void OnUpdate() override;
};

} // namespace Roviraz
