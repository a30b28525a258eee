/*
 * Runs a lift from the target level and door flags, which the host sets, while each peer works out
 * the platform's place by itself. A changed target re-arms the arrival and, on the host, shuts
 * both sets of doors and starts the moving loop. OnUpdate then steps actualT toward targetT until
 * CheckArrival reports the level once. On that report the host opens the doors of the level
 * reached and ends the loop, and every peer raises its own arrival event.
 */
#include "facilities/simple_elevator_platform.hpp"

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "facilities/facility_log.hpp"

namespace Roviraz {
namespace {

const char* LevelName(bool lower) {
    return lower ? "LOWER" : "UPPER";
}

} // namespace

// Both ends are fixed here, so moving a point later does not change the travel.
void SimpleElevatorPlatform::OnCreate() {
    if (lowerPoint) lowerPos = lowerPoint->Position();
    if (upperPoint) upperPos = upperPoint->Position();
}

// Whatever the scene says, a peer starts with the lift at the level that the host has sent, so that one who joins
// during a ride or after one sees it where everybody else does.
void SimpleElevatorPlatform::OnStartClient() {
    targetT = targetIsLower ? 0 : 1;
    if (!platformVisual) return;
    PlaceAt(targetT);
    // Marked as arrived before the next OnUpdate, which finds the platform at its target and would
    // otherwise announce the same level again.
    hasInvokedArrival = true;
    lastArrivedLower = targetIsLower;
    HandleArrival(targetIsLower);
}

void SimpleElevatorPlatform::ServerCallToLevel(bool goLower, ElevatorCallButtonInteractable*) {
    if (!RequireServer()) return;
    FacilityLog(*this, "[Elevator] ServerCallToLevel -> {}", LevelName(goLower));
    targetIsLower = goLower;
}

void SimpleElevatorPlatform::ServerSetDoors(bool lowerOpen, bool upperOpen) {
    if (!RequireServer()) return;
    FacilityLog(*this, "[Elevator] ServerSetDoors -> lower:{} upper:{}", lowerOpen, upperOpen);
    lowerDoorsOpen = lowerOpen;
    upperDoorsOpen = upperOpen;
}

void SimpleElevatorPlatform::OnTargetChanged(bool, bool now) {
    FacilityLog(*this, "[Elevator] Target changed -> {}", LevelName(now));
    // Needed when a ride turns back: called up from the lower level and down again before
    // arriving, lastArrivedLower is still true, and without this reset CheckArrival would return
    // early and leave the doors shut.
    hasInvokedArrival = false;
    targetT = now ? 0 : 1;
    if (!IsServer()) return;
    FacilityLog(*this, "[Elevator] Movement started -> closing doors + playing audio");
    ServerSetDoors(false, false);
    RpcStartMovingAudio();
}

void SimpleElevatorPlatform::OnLowerDoorsChanged(bool, bool now) {
    FacilityLog(*this, "[Elevator] LOWER doors -> {}", now);
    SetDoors(bottomDoors, now);
}

void SimpleElevatorPlatform::OnUpperDoorsChanged(bool, bool now) {
    FacilityLog(*this, "[Elevator] UPPER doors -> {}", now);
    SetDoors(topDoors, now);
}

void SimpleElevatorPlatform::SetDoors(const std::vector<Ref<Animator>>& doors, bool open) const {
    for (Animator* door : doors) {
        if (!door) continue;
        FacilityLog(*this, "[Elevator] Door {} -> isOpen={}", door->Object().name, open);
        door->SetBool("isOpen", open);
    }
}

void SimpleElevatorPlatform::OnUpdate() {
    if (!platformVisual) return;
    const float step = Time::Delta() / std::max(animationSeconds, 0.0001f);
    // Snaps to the target once less than a step remains, so it cannot overshoot: with a step of
    // 0.02, 0.99 goes to 1, not 1.01.
    actualT = std::abs(targetT - actualT) < step ? targetT : actualT + std::copysign(step, targetT - actualT);
    PlaceAt(actualT);
    CheckArrival();
}

// Keeps actualT linear and eases only the position, so ride time and arrival do not depend on the
// easing.
void SimpleElevatorPlatform::PlaceAt(float t) {
    actualT = t;
    const float eased = SmoothStep(Clamp01(t));
    platformVisual->SetPosition(lowerPos + (upperPos - lowerPos) * eased);
}

void SimpleElevatorPlatform::CheckArrival() {
    if (std::abs(actualT - targetT) > arrivalThreshold) return;
    const bool lower = targetT <= 0.5f;
    if (hasInvokedArrival && lastArrivedLower == lower) return;
    lastArrivedLower = lower;
    hasInvokedArrival = true;
    HandleArrival(lower);
}

void SimpleElevatorPlatform::HandleArrival(bool lower) {
    FacilityLog(*this, "[Elevator] Arrived at {}", LevelName(lower));
    if (IsServer()) {
        // Exactly one level opens: arriving at the lower one gives lower true, upper false.
        ServerSetDoors(lower, !lower);
        RpcStopMovingAudioAndArrive();
    }
    (lower ? onArrivedLower : onArrivedUpper)();
}

void SimpleElevatorPlatform::StartMovingAudio() {
    if (!elevatorAudioSource) return Log::Warning("[Elevator] No audio source is assigned.");
    if (!movingLoop) return Log::Warning("[Elevator] No movingLoop assigned");
    elevatorAudioSource->Stop();
    elevatorAudioSource->clip = movingLoop;
    elevatorAudioSource->loop = true;
    elevatorAudioSource->volume = 1;
    elevatorAudioSource->Play();
    FacilityLog(*this, "[Elevator] Moving loop STARTED");
}

void SimpleElevatorPlatform::StopMovingAudioAndArrive() {
    if (!elevatorAudioSource) return;
    elevatorAudioSource->Stop();
    elevatorAudioSource->loop = false;
    // The loop has already stopped by here, so a lift without an arrival clip still falls silent.
    if (!arriveClip) return;
    elevatorAudioSource->PlayOneShot(arriveClip, arriveVolume);
    FacilityLog(*this, "[Elevator] Arrive sound played");
}

} // namespace Roviraz
