#pragma once

#include "engine/core/color.hpp"
#include "player/interaction/interactable.hpp"

namespace Roviraz {

class PlayerInteractor;

/// Taming: an officer who holds Interact on the dog for ten seconds becomes its handler. The hold runs on the officer's
/// client; the host checks its length before it hands the dog over.
class PoliceDogInteractable final : public Interactable {
public:
    /// Lit on the handler's screen alone.
    Ref<Outline> localTamedOutline;
    /// Seconds.
    float interactionTameSeconds = 10;
    Color tameBarColor{0.2f, 0.75f, 1};
    /// Of the hold's length, for the press's trip to the host and the report's trip back.
    static constexpr double HoldSlackSeconds = 0.25;

    SyncedRef<PlayerInteractor> handler{this, &PoliceDogInteractable::DeltaHandler};

    Targeted<NetRef<PlayerInteractor>> TargetStartTaming{this, "TargetStartTaming",
                                                         &PoliceDogInteractable::StartTaming};
    Command<NetRef<PlayerInteractor>> CmdTame{this, "CmdTame", &PoliceDogInteractable::ServerTame, From::Anyone};

    bool LocalIsHolding() const { return isHolding; }
    bool CanInteract(Interactor& interactor) override;
    void ServerInteract(Interactor& interactor) override;
    void ServerCancelInteract(Interactor& interactor) override;
    /// The officer's own client ends a hold that is running.
    void CancelTaming();

private:
    void OnDisable() override { CancelTaming(); }

    void StartTaming(NetRef<PlayerInteractor> interactor);
    Routine TameHoldRoutine(NetRef<PlayerInteractor> interactor);
    void ServerTame(Connection& sender, NetRef<PlayerInteractor> interactor);
    void DeltaHandler(NetRef<PlayerInteractor> before, NetRef<PlayerInteractor> now);

    Task tameCoroutine;
    bool isHolding = false;
    /// On the host: who began the hold that may end in taming, and at what network time.
    Ref<PlayerInteractor> pendingHolder;
    double pendingSince = 0;
};

} // namespace Roviraz
