/*
 * Runs a stillness gate, a periodic search, a beep timer and a light, in that order, once per
 * frame. The movement gate decides whether the device is armed, and the search runs only while it
 * is. The search result is kept between refreshes, and the beeps and the light both read it.
 * Nothing happens until the item has been held once.
 */
#include "contraband/screening/contraband_proximity_detector.hpp"

#include "contraband/butt_storage.hpp"
#include "contraband/contraband.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "player/interaction/held_item_interactable.hpp"
#include "player/interaction/player_interactor.hpp"

namespace Roviraz {
namespace {

// Contraband in an officer's hands is left out of the search, so a confiscated item does not set
// off the alarm.
bool IsCarriedByOfficer(const Contraband& contraband) {
    const auto* item = contraband.Object().Get<HeldItemInteractable>();
    return item && item->PlayerHolder() && item->PlayerHolder()->IsOfficer();
}

} // namespace

template <class... Args>
void ContrabandProximityDetector::Note(fmt::format_string<Args...> format, Args&&... args) const {
    if (debugLogs) Log::Info("[ContrabandDetector] {}", fmt::format(format, std::forward<Args>(args)...));
}

void ContrabandProximityDetector::OnCreate() {
    if (!origin) origin = Object();
    if (!audioSource) audioSource = Object().Get<AudioSource>();
    cachedHeldItem = Object().Get<HeldItemInteractable>();
    lastPos = origin->Position();
    SetLightColor(movingGrey);
}

void ContrabandProximityDetector::OnUpdate() {
    if (localPlayerOnly && !IsLocalPlayer()) return;
    // This latches: after the first pick-up the detector goes on working when it is put down.
    hasBeenHeld = hasBeenHeld || (cachedHeldItem && cachedHeldItem->Holder());
    if (!hasBeenHeld) return;
    // The old value is kept so that the ready sound plays once on arming and not on each armed
    // frame.
    const bool wasArmed = isArmed;
    UpdateMovementGate();
    if (isArmed && !wasArmed) PlayReady();
    UpdateSearch();
    UpdateLight();
}

void ContrabandProximityDetector::UpdateMovementGate() {
    const Vec3 position = origin->Position();
    const bool isMoving = Distance(std::exchange(lastPos, position), position) > moveEpsilon;
    stationaryTimer = isMoving ? 0 : stationaryTimer + Time::Delta();
    isArmed = !isMoving && stationaryTimer >= stationarySecondsToArm;
    Note("moving={} armed={} timer={:.2f} eps={}", isMoving, isArmed, stationaryTimer, moveEpsilon);
}

void ContrabandProximityDetector::UpdateSearch() {
    const double now = Time::Now();
    if (!isArmed) {
        hasFoundSomething = false;
        // While disarmed the next search stays due now, so the first armed frame searches without
        // waiting. After that the default of 4 updates a second puts searches 0.25 seconds apart.
        nextDetectionUpdate = now;
    } else if (now >= nextDetectionUpdate) {
        RefreshDetectedContraband();
        nextDetectionUpdate = now + 1.0 / updatesPerSecond;
    }
    if (!hasFoundSomething) {
        // The same trick for the alarm: the first beep comes in the frame of the find, and later
        // ones follow at the beep interval.
        nextBeepTime = now;
    } else if (now >= nextBeepTime) {
        PlayAlarm();
        nextBeepTime = now + beepIntervalSeconds;
    }
}

void ContrabandProximityDetector::RefreshDetectedContraband() {
    const size_t contraband = CountContrabandNearby(), bodies = CountLoadedSmugglersNearby();
    hasFoundSomething = contraband + bodies > 0;
    Note("Total detected: contraband={0} butt={1}", contraband, bodies);
}

size_t ContrabandProximityDetector::CountContrabandNearby() {
    Physics::Current().OverlapSphere(origin->Position(), radius, hitColliders, detectionMask,
                                     includeTriggers ? Triggers::Include : Triggers::Ignore);
    RefList<Contraband> detectedContraband;
    for (const Collider* hit : std::span(hitColliders).first(std::min(hitColliders.size(), maxColliderHits))) {
        // Colliders under the detector's own object are skipped, so it does not pick up itself.
        // The contraband may sit on a parent of the collider that was hit.
        auto* found = hit->Object().IsUnder(Object()) ? nullptr : hit->Object().GetInParent<Contraband>();
        if (found && found->IsContraband() && !IsCarriedByOfficer(*found) && detectedContraband.Add(found))
            Note("Added: {} (hit={})", found->Object().name, hit->Object().name);
    }
    return static_cast<size_t>(detectedContraband.Count());
}

// Measures to each person's position and not to their colliders, so the layer mask and the
// collider limit play no part here. Officers are passed over, and a smuggler counts once however
// many items are stored.
size_t ContrabandProximityDetector::CountLoadedSmugglersNearby() const {
    size_t count = 0;
    for (const Interactor* interactor : Interactor::InteractorInstances()) {
        const SceneObject& person = interactor->Object();
        if (Distance(person.Position(), origin->Position()) > radius) continue;
        const auto* player = person.Get<PlayerInteractor>();
        const auto* body = player && !player->IsOfficer() ? person.Get<ButtStorage>() : nullptr;
        if (!body || body->storedItems.IsEmpty()) continue;
        Note("Butt detected on: {}", person.name);
        ++count;
    }
    return count;
}

void ContrabandProximityDetector::UpdateLight() {
    // The absolute value folds the negative half of the sine upwards, so the light peaks twice per
    // cycle: 6 Hz gives 12 flashes a second.
    const auto pulse = static_cast<float>(std::abs(std::sin(Time::Now() * Tau * redFlashHz)));
    SetLightColor(!isArmed ? movingGrey : hasFoundSomething ? Lerp(movingGrey, alertRed, pulse) : readyGreen);
}

void ContrabandProximityDetector::SetLightColor(Color color) {
    if (!lightRenderer) return;
    const float intensity = std::max(emissionIntensity, 0.f);
    Color emitted = color.Scaled(intensity);
    emitted.a = color.a * intensity;
    lightRenderer->SetEmission(emitted);
}

void ContrabandProximityDetector::PlayReady() {
    if (!audioSource || !readyClip) return;
    audioSource->PlayOneShot(readyClip, readyVolume);
    Note("Ready sound");
}

void ContrabandProximityDetector::PlayAlarm() {
    if (!audioSource || !alarmClip) return Log::Warning("[ContrabandDetector] Missing AudioSource or AlarmClip.");
    audioSource->PlayOneShot(alarmClip, volume);
    Note("Alarm Beep");
}

} // namespace Roviraz
