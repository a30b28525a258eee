/*
 * The server keeps one synced holder, and clients act on each change of that reference.
 * Interacting claims the intercom when it is free, cancelling gives it up, and DeltaPtt then sets
 * the light, plays the click and, for the local player alone, flips the talk flag and the HUD bar.
 * The bar is an endless routine held in swipeBar, so giving up the hold or stopping the client has
 * to end it.
 */
#include "facilities/intercom_interactable.hpp"

#include "engine/render/mesh_renderer.hpp"
#include "helpers/audio_clip_player.hpp"
#include "player/interaction/player_interactor.hpp"
#include "ui/ui_handler.hpp"
#include "voice/player_push_to_talk.hpp"

namespace Roviraz {
namespace {

PlayerPushToTalk* TalkerOf(Interactor& interactor) {
    if (!dynamic_cast<PlayerInteractor*>(&interactor)) return nullptr;
    return interactor.Object().Get<PlayerPushToTalk>();
}

bool IsLocal(const PlayerPushToTalk* player) {
    return player && player->IsLocalPlayer();
}

/// 0 to 1 and back once every two halves, easing in and out.
float SwipeFill(float elapsed, float half) {
    // The half must be above zero. With a half of 0.5, an elapsed 0.75 gives t = 0.5 and a fill of
    // 0.5, on the way down from the full bar at 0.5.
    const float p = std::fmod(elapsed, 2 * half);
    const float t = Clamp01((half - std::abs(p - half)) / half);
    return 3 * t * t - 2 * t * t * t;
}

} // namespace

bool IntercomInteractable::IsHeldBy(const PlayerPushToTalk& player) {
    return Instances().CountIf([&](const IntercomInteractable& intercom) { return intercom.ptt.Get() == &player; }) > 0;
}

bool IntercomInteractable::CanInteract(Interactor& interactor) {
    const PlayerPushToTalk* talker = TalkerOf(interactor);
    // The present holder passes too, so pressing again keeps the hold.
    return talker && (!ptt.Get() || ptt.Get() == talker);
}

void IntercomInteractable::ServerInteract(Interactor& interactor) {
    if (PlayerPushToTalk* talker = TalkerOf(interactor); talker && CanInteract(interactor)) ptt = talker;
}

void IntercomInteractable::ServerCancelInteract(Interactor& interactor) {
    // Another player's release leaves the holder on air.
    if (const PlayerPushToTalk* talker = TalkerOf(interactor); talker && ptt.Get() == talker) ptt = nullptr;
}

void IntercomInteractable::OnStartClient() {
    ShowLight(IsLocal(ptt.Get()));
}

void IntercomInteractable::OnStopClient() {
    EndBar();
}

void IntercomInteractable::DeltaPtt(const NetRef<PlayerPushToTalk>& before, const NetRef<PlayerPushToTalk>& now) {
    PlayerPushToTalk* old = before.Get();
    PlayerPushToTalk* fresh = now.Get();
    ShowLight(IsLocal(fresh));
    for (PlayerPushToTalk* player : {old, fresh}) {
        if (!player) continue;
        if (clipPlayer) clipPlayer->PlayRandom(IsLocal(player) ? selfVolume : otherVolume);
    }
    // The old holder is cleared before the new one is set, so a local player who is both ends up
    // pressed.
    if (IsLocal(old)) {
        EndBar();
        old->IsGlobalPressed = false;
    }
    if (IsLocal(fresh)) {
        StartBar();
        fresh->IsGlobalPressed = true;
    }
}

void IntercomInteractable::ShowLight(bool isLocalHolder) {
    if (lightMeshRenderer && !lightMeshRenderer->materials.empty())
        lightMeshRenderer->materials.front() = isLocalHolder ? activeMaterial : inactiveMaterial;
}

void IntercomInteractable::StartBar() {
    swipeBar.Stop();
    swipeBar = Start(CoSwipeBar());
}

void IntercomInteractable::EndBar() {
    // Without a running bar of its own, this intercom leaves the HUD's bar alone.
    if (!swipeBar.IsRunning()) return;
    swipeBar.Stop();
    if (UiHandler* hud = UiHandler::Instance()) hud->CancelBar();
}

Routine IntercomInteractable::CoSwipeBar() {
    if (UiHandler* hud = UiHandler::Instance()) hud->StartChargeBar(swipeAnimSeconds, swipeBarColor);
    for (float elapsed = 0;; co_await NextFrame()) {
        elapsed += Time::Delta();
        if (UiHandler* hud = UiHandler::Instance()) hud->UpdateChargeFill(SwipeFill(elapsed, swipeAnimSeconds));
    }
}

} // namespace Roviraz
