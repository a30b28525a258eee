/*
 * Moves a ladder between its retracted and extended length and keeps its climber and physics in
 * step. A press by the holder reaches the server as a command and flips isExtended;
 * DeltaIsExtended then starts a transition, and OnUpdate advances extensionProgress, from which
 * the clicks, the pitch and the model's scale are worked out. A climber blocks the held item's
 * ephemeral body until they are off.
 */
#include "gadgets/extension_ladder_interactable.hpp"

#include "engine/audio/audio_source.hpp"
#include "facilities/ladder_interactable.hpp"
#include "helpers/activation.hpp"
#include "player/interaction/held_item_interactable.hpp"
#include "player/tov_player.hpp"

namespace Roviraz {
namespace {

/// At or below this much extension nobody can stay on it.
constexpr float Collapsed = 0.01f;

// Expects 0 to 1 and keeps both ends; 0.25 gives about 0.156.
float SmoothStep01(float t) {
    return t * t * (3 - 2 * t);
}

} // namespace

void ExtensionLadderInteractable::OnCreate() {
    if (!heldItem) heldItem = Object().Get<HeldItemInteractable>();
    // Inactive children count, as the ladder may be switched off while retracted.
    if (!ladder) ladder = Object().GetInChildren<LadderInteractable>(Inactive::Include);
}

void ExtensionLadderInteractable::OnEnable() {
    if (heldItem) {
        heldItem->ClientOnLeftClickChanged.Subscribe(this, [this](bool isPressed) {
            if (isPressed) CmdToggleExtension();
        });
        heldItem->OnHolderChanged.Subscribe(this, [this](Interactor*, Interactor* now) {
            if (!now && IsServer()) StandUpright();
        });
    }
    if (ladder)
        ladder->OnClimberChanged.Subscribe(
            this, [this](TovPlayer* before, TovPlayer* now) { OnClimberChanged(before, now); });
}

void ExtensionLadderInteractable::OnDisable() {
    if (heldItem) heldItem->ClientOnLeftClickChanged.Unsubscribe(this);
    if (heldItem) heldItem->OnHolderChanged.Unsubscribe(this);
    if (ladder) ladder->OnClimberChanged.Unsubscribe(this);
}

void ExtensionLadderInteractable::OnStart() {
    ShowExtension();
    // Takes the starting state at once, without a transition or clicks; until isInitialized is
    // set, DeltaIsExtended only refreshes the text and the active objects.
    extensionProgress = isExtended ? 1 : 0;
    ApplyScale();
    canPlayTransitionSfx = isInitialized = true;
}

void ExtensionLadderInteractable::OnUpdate() {
    if (isTransitioning) Advance();
    ApplyScale();
    // Also catches someone who gets on while it is retracted, whom the check in
    // ServerToggleExtension does not see.
    if (IsServer() && extensionProgress <= Collapsed && ladder && ladder->climber) ladder->climber = nullptr;
}

void ExtensionLadderInteractable::ServerToggleExtension(Connection& sender) {
    if (!heldItem || !heldItem->IsHeldBy(sender)) return;
    if (isExtended && ladder && ladder->climber) ladder->climber = nullptr;
    isExtended = !isExtended;
}

void ExtensionLadderInteractable::DeltaIsExtended(bool, bool) {
    ShowExtension();
    if (!isInitialized) return;
    transitionTimer = 0;
    isTransitioning = true;
    clicksPlayed = 0;
    // A toggle halfway starts from the progress reached, so the clicks spread over the way that is
    // left.
    transitionStartProgress = extensionProgress;
}

void ExtensionLadderInteractable::OnClimberChanged(TovPlayer*, TovPlayer* now) {
    if (!heldItem) return;
    if (now)
        heldItem->AddEphemeralRigidbodyBlocker(this);
    else
        heldItem->RemoveEphemeralRigidbodyBlocker(this);
}

void ExtensionLadderInteractable::StandUpright() {
    // Its body may only turn about the vertical, so it is set on its feet before that body is made.
    const Vec3 ahead = Flat(Object().Forward());
    // A ladder pointing straight up or down has no heading to keep, so it gets the default
    // rotation.
    Object().SetRotation(SqrLength(ahead) > 1e-6f ? LookRotation(ahead) : Quat{});
}

void ExtensionLadderInteractable::ShowExtension() {
    if (heldItem) heldItem->tutorialLeftClickText = isExtended ? "Retract" : "Extend";
    SetAllActive(activeWhileExtended, isExtended);
}

void ExtensionLadderInteractable::Advance() {
    const float goal = isExtended ? 1 : 0;
    // A time of zero or less finishes in one frame instead of dividing by zero. With 0.25 s and
    // frames of 0.05 s, progress goes 0.104, then 0.419.
    const float q = extentionTime > 0 ? Clamp01((transitionTimer + Time::Delta()) / extentionTime) : 1;
    // Each frame blends on from where the last one left it.
    extensionProgress += (goal - extensionProgress) * SmoothStep01(q);
    transitionTimer += Time::Delta();
    if (q >= 1) {
        extensionProgress = goal;
        isTransitioning = false;
    }
    // Runs after progress has been set to the goal, so the share is exactly 1 and the last click
    // falls due.
    PlayDueClicks();
}

void ExtensionLadderInteractable::PlayDueClicks() {
    const bool isExtending = isExtended;
    const int clicks = isExtending ? clicksPerExtend : clicksPerRetract;
    if (!canPlayTransitionSfx || clicks <= 0) return;
    const float goal = isExtending ? 1 : 0;
    // The same formula serves both ways: retracting from 0.5, a progress of 0.25 is half the way,
    // so 5 of 10 clicks are due.
    const float share = transitionStartProgress == goal
                            ? 0
                            : Clamp01((extensionProgress - transitionStartProgress) / (goal - transitionStartProgress));
    const int due = std::min(clicks, static_cast<int>(std::floor(share * float(clicks))));
    AudioSource* source = isExtending ? extendSfx.Get() : retractSfx.Get();
    // A slow frame may owe several clicks; those without a clip are still counted.
    for (; clicksPlayed < due; ++clicksPlayed) {
        if (!source || !source->clip) continue;
        source->pitch = 0.8f + 0.4f * Clamp01(extensionProgress);
        source->PlayOneShot(source->clip);
    }
}

void ExtensionLadderInteractable::ApplyScale() const {
    if (!scaleGo) return;
    // Eased once more for show only: progress 0.25 gives a y scale of about 0.13 between 0.01 and
    // 0.8.
    const float shown = SmoothStep01(Clamp01(extensionProgress));
    Vec3 scale = scaleGo->LocalScale();
    scale.y = retractedYScale + (extendedYScale - retractedYScale) * shown;
    scaleGo->SetLocalScale(scale);
}

} // namespace Roviraz
