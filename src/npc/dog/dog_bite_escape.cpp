/*
 * Runs the struggle between a held player and whoever holds them. The host records the biter and
 * draws a number of presses; the owning client sends its key presses with the id of the biter that
 * it sees, and the host checks and counts them until it makes the biter let go. Both sides limit
 * the rate with clocks of their own. The synced fields carry the state back to the clients, where
 * a change of isBitten shows or hides the prompt.
 */
#include "npc/dog/dog_bite_escape.hpp"

#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/joint.hpp"
#include "npc/dog/biter.hpp"
#include "ui/struggling_and_give_up_ui.hpp"

namespace Roviraz {
namespace {

// Null both for an id that is not spawned and for an object without an IBiter.
IBiter* FindBiter(uint32_t netId) {
    const SceneObject* object = Network::Find(netId);
    return object ? object->Get<IBiter>() : nullptr;
}

} // namespace

void DogBiteEscape::ServerRegisterBite(IBiter& biter) {
    if (!RequireServer()) return;
    if (isBitten && bitingDogNetId != biter.NetId()) {
        DebugLog("Releasing previous bite from {} to allow new bite from {}", bitingDogNetId.Get(), biter.NetId());
        // Has to come before the new id is written, because the previous biter is found through
        // the old one.
        if (IBiter* previous = FindBiter(bitingDogNetId)) previous->ServerReleaseBite();
    }
    const int least = std::max(1, pressesMin);
    bitingDogNetId = biter.NetId();
    isBitten = true;
    // Limits set the wrong way round are evened out: a minimum of 15 with a maximum of 10 asks for
    // RangeInt(15, 16).
    pressesRequired = Random::RangeInt(least, std::max(pressesMax, least) + 1);
    pressesProgress = 0;
    nextAllowedServerPressTime = 0;
    DebugLog("ServerRegisterBite -> isBitten={} biterNetId={} required={}", isBitten.Get(), bitingDogNetId.Get(),
             pressesRequired.Get());
}

void DogBiteEscape::ServerClearBite(const IBiter* biter) {
    // A late release by an earlier biter must not wipe the record of the present one. An id of 0
    // passes, which merely clears an empty record again.
    if (!RequireServer() || (biter && bitingDogNetId != 0U && bitingDogNetId != biter->NetId())) return;
    bitingDogNetId = 0;
    isBitten = false;
    pressesRequired = 0;
    pressesProgress = 0;
    nextAllowedServerPressTime = 0;
    DebugLog("ServerClearBite");
}

void DogBiteEscape::OnStartLocalPlayer() {
    if (!escapeAction) return;
    Input::Current().Action(*escapeAction).performed.Subscribe(this, &DogBiteEscape::OnEscapePressed);
    DebugLog("Escape input bound.");
}

void DogBiteEscape::OnStopLocalPlayer() {
    // Comes before the check of the action, so the prompt goes away even when no key was bound.
    ShowPrompt(false);
    if (!escapeAction) return;
    Input::Current().Action(*escapeAction).performed.Unsubscribe(this);
    DebugLog("Escape input unbound.");
}

void DogBiteEscape::OnEscapePressed() {
    DebugLog("Escape pressed | isBitten={} dogNetId={} progress={}/{}", isBitten.Get(), bitingDogNetId.Get(),
             pressesProgress.Get(), pressesRequired.Get());
    if (!isBitten || bitingDogNetId == 0U) return;
    // The prompt reacts to each press, also to those that the rate limit below keeps from being
    // sent.
    if (auto* prompts = StrugglingAndGiveUpUi::Instance()) prompts->OnEscapeMash();
    if (Time::UnscaledNow() < nextAllowedClientPressTime) return;
    // At 4 presses per second this is 0.25 s. Unscaled time keeps the limit the same when the
    // game's time scale changes.
    nextAllowedClientPressTime = Time::UnscaledNow() + PressInterval();
    CmdRegisterEscapePress(bitingDogNetId);
}

void DogBiteEscape::ShowPrompt(bool shown) const {
    if (auto* prompts = StrugglingAndGiveUpUi::Instance()) prompts->isLocalPlayerBitten = shown;
}

void DogBiteEscape::ServerRegisterEscapePress(uint32_t dogNetId) {
    if (dogNetId == 0) return;
    // A press may still be on its way when the biter changes; it then names the old one and must
    // not count against the new.
    if (dogNetId != bitingDogNetId)
        return DebugLog("Server reject: dogNetId mismatch {} != {}", dogNetId, bitingDogNetId.Get());
    if (!isBitten || Network::Time() < nextAllowedServerPressTime) return;
    // Set before the biter is verified, so a press that fails there uses up its interval too.
    nextAllowedServerPressTime = Network::Time() + PressInterval();
    IBiter* biter = VerifiedBiter();
    if (!biter) return;

    pressesProgress = std::min<int>(pressesProgress + 1, pressesRequired);
    DebugLog("Server press accepted: {}/{}", pressesProgress.Get(), pressesRequired.Get());
    if (pressesProgress < pressesRequired) return;
    DebugLog("Server SUCCESS: releasing bite. biterNetId={}", dogNetId);
    // The record is not reset here: BitePoliceDogMode::LetGo does that through ServerClearBite as
    // part of the release.
    biter->ServerReleaseBite();
}

/// The biter on record, provided that its joint really holds one of this player's bones.
IBiter* DogBiteEscape::VerifiedBiter() const {
    IBiter* biter = FindBiter(bitingDogNetId);
    const GrabJoint* joint = biter ? biter->GetBiteJoint() : nullptr;
    const Rigidbody* bone = joint ? joint->ConnectedBody() : nullptr;
    if (bone && bone->Object().IsUnder(Object())) return biter;

    // Follows the chain from the id to the component, the joint and the bone, and logs the first
    // link that fails.
    if (!Network::Find(bitingDogNetId)) {
        DebugLog("Server reject: biter netId {} not spawned.", bitingDogNetId.Get());
    } else if (!biter) {
        DebugLog("Server reject: IBiter component missing.");
    } else if (!joint) {
        DebugLog("Server reject: bite joint is null.");
    } else {
        DebugLog("Server reject: biteJoint not connected to this victim. connected={}",
                 bone ? bone->Object().name : "NULL");
    }
    return nullptr;
}

void DogBiteEscape::ServerForceReleaseBite() {
    if (!isBitten || bitingDogNetId == 0U) return DebugLog("CmdForceReleaseBite: No active bite to release.");
    if (IBiter* biter = FindBiter(bitingDogNetId)) {
        DebugLog("CmdForceReleaseBite: Releasing bite from biterNetId={}", bitingDogNetId.Get());
        return biter->ServerReleaseBite();
    }
    if (Network::Find(bitingDogNetId)) {
        DebugLog("CmdForceReleaseBite: IBiter component missing.");
    } else {
        DebugLog("CmdForceReleaseBite: Biter netId {} not spawned.", bitingDogNetId.Get());
    }
    // Reached only when no biter could be found to let go, so the record has to be cleared from
    // this side. Null skips the comparison of ids.
    ServerClearBite(nullptr);
}

void DogBiteEscape::OnBitingDogNetIdChanged(uint32_t before, uint32_t now) {
    DebugLog("Sync bitingDogNetId {} -> {}", before, now);
}

void DogBiteEscape::OnIsBittenChanged(bool before, bool now) {
    DebugLog("Sync isBitten {} -> {}", before, now);
    // Lets the first press of the next bite go out at once.
    if (!now) nextAllowedClientPressTime = 0;
    if (IsLocalPlayer()) ShowPrompt(now);
}

void DogBiteEscape::OnPressesRequiredChanged(int before, int now) {
    DebugLog("Sync pressesRequired {} -> {}", before, now);
}

void DogBiteEscape::OnPressesProgressChanged(int before, int now) {
    DebugLog("Sync pressesProgress {} -> {} (/{})", before, now, pressesRequired.Get());
}

} // namespace Roviraz
