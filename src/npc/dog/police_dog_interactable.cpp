#include "npc/dog/police_dog_interactable.hpp"

#include "engine/input/input.hpp"
#include "engine/render/outline.hpp"
#include "npc/dog/bark_police_dog_mode.hpp"
#include "npc/dog/jump_police_dog_mode.hpp"
#include "npc/dog/police_dog.hpp"
#include "npc/dog/police_dog_ai.hpp"
#include "player/actions.hpp"
#include "player/interaction/player_interactor.hpp"
#include "player/reach.hpp"
#include "replication/connection.hpp"
#include "replication/network.hpp"
#include "ui/ui_handler.hpp"

namespace Roviraz {
namespace {

/// Metres from the officer's feet, as far as the view reaches in third person.
constexpr float TamingReach = 6;

PoliceDogAi* BrainOf(const SceneObject& dog) {
    const auto* police = dog.Get<PoliceDog>();
    return police ? police->ai.Get() : nullptr;
}

} // namespace

bool PoliceDogInteractable::CanInteract(Interactor& interactor) {
    auto* officer = dynamic_cast<PlayerInteractor*>(&interactor);
    return officer && officer != handler.Get() && officer->IsOfficer();
}

void PoliceDogInteractable::ServerInteract(Interactor& interactor) {
    const Connection* owner = interactor.Owner();
    if (!owner || !IsWithinReach(*owner, Object().Position(), TamingReach)) return;
    pendingHolder = static_cast<PlayerInteractor*>(&interactor);
    pendingSince = Network::Time();
    TargetStartTaming.SendTo(interactor.Owner(), pendingHolder.Get());
    if (const PoliceDogAi* brain = BrainOf(Object()); brain && brain->barkMode) brain->barkMode->ServerBarkOnce();
}

void PoliceDogInteractable::ServerCancelInteract(Interactor& interactor) {
    if (pendingHolder.Get() == &interactor) pendingHolder = nullptr;
}

void PoliceDogInteractable::CancelTaming() {
    if (!tameCoroutine.IsRunning() && !isHolding) return;
    isHolding = false;
    tameCoroutine.Stop();
    if (UiHandler* hud = UiHandler::Instance()) hud->CancelBar();
}

void PoliceDogInteractable::StartTaming(NetRef<PlayerInteractor> interactor) {
    // The key may have been let go, or the aim lost, while the request was on its round trip.
    const PlayerInteractor* hands = PlayerInteractor::LocalPlayerInstance();
    if (!hands || hands->Hovered() != this || !Input::Current().Action(Actions::Interact).IsPressed()) return;
    tameCoroutine.Stop();
    isHolding = true;
    tameCoroutine = Start(TameHoldRoutine(interactor));
}

Routine PoliceDogInteractable::TameHoldRoutine(NetRef<PlayerInteractor> interactor) {
    if (UiHandler* hud = UiHandler::Instance()) hud->StartHeldBar(tameBarColor);
    // Timed by the host's clock, which judges the hold, and not by adding up frames' lengths: no frame counts for more
    // than a third of a second, and on a machine that draws one frame a second the frames would add up to a third of
    // the time held.
    const double began = Network::Time();
    while (isHolding) {
        const double held = Network::Time() - began;
        if (UiHandler* hud = UiHandler::Instance()) hud->UpdateChargeFill(float(held / interactionTameSeconds));
        if (held >= interactionTameSeconds) break;
        co_await NextFrame();
    }
    if (isHolding) {
        if (UiHandler* hud = UiHandler::Instance()) hud->CancelBar();
        CmdTame(interactor);
    }
    isHolding = false;
}

void PoliceDogInteractable::ServerTame(Connection& sender, NetRef<PlayerInteractor> interactor) {
    if (!interactor || !interactor->ActsFor(sender) || interactor.Get() != pendingHolder.Get()) return;
    if (Network::Time() - pendingSince < interactionTameSeconds - HoldSlackSeconds) return;
    if (!CanInteract(*interactor) || !IsWithinReach(sender, Object().Position(), TamingReach)) return;
    handler = interactor.Get();
    pendingHolder = nullptr;
    const PoliceDogAi* brain = BrainOf(Object());
    if (!brain) return;
    if (brain->barkMode) brain->barkMode->ServerBarkOnce();
    if (brain->jumpMode) brain->jumpMode->ServerJump();
}

void PoliceDogInteractable::DeltaHandler(NetRef<PlayerInteractor>, NetRef<PlayerInteractor> now) {
    if (localTamedOutline) localTamedOutline->SetEnabled(now && now->IsLocalPlayer());
}

} // namespace Roviraz
