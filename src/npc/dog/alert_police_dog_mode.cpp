/*
 * Lets the server decide, one bag at a time, whether the dog alerts to a bag near it. Each physics
 * step forgets stale entries, takes up bags that have come within reach, picks one, advances its
 * sniff and plays out the sound of a decided one. The tracked entries carry the state: isSniffing
 * alone means a sniff without a decision, and together with sniffDecisionMade it means that only
 * the sound is still running. A decided bag is not sniffed again until its entry is forgotten.
 * Sounds are started and stopped through the Rpc calls.
 */
#include "npc/dog/alert_police_dog_mode.hpp"

#include "contraband/bag_interactable.hpp"
#include "contraband/contraband.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "helpers/layers.hpp"
#include "npc/dog/alert_police_dog_state.hpp"
#include "npc/dog/police_dog_ai.hpp"
#include "npc/dog/such_police_dog_state.hpp"

namespace Roviraz {
namespace {

/// Where a bag's box can stand, held or free.
constexpr LayerMask BagLayers = LayerMask::Of(Layers::FreeItem, Layers::HeldItem);
/// Metres beyond the alert radius that the search reaches, against rounding.
constexpr float SearchSlack = 0.01f;

} // namespace

// True once a decision has fallen on the item, whether or not the dog alerted. It turns false
// again when the entry is forgotten.
bool AlertPoliceDogMode::ServerWasChecked(const HeldItemInteractable* item) const {
    if (!RequireServer()) return false;
    return std::ranges::any_of(serverTrackedItems, [item](const TrackedItem& entry) {
        return entry.item.Get() == item && entry.sniffDecisionMade;
    });
}

void AlertPoliceDogMode::ServerPlayAlertBeginGrowl() {
    if (RequireServer()) RpcPlayAlertBeginGrowl();
}

void AlertPoliceDogMode::ServerOnFinishedSniff(TrackedItem& item) {
    const bool searching = ai && ai->CurrentStateAs<SuchPoliceDogState>();
    const float detection = searching ? suchDetectionChance : detectionChance;
    const float falsePositive = searching ? suchFalsePostiveChance : falsePostiveChance;
    const bool loaded = item.item && item.item->IsActuallyContraband();
    // One draw settles the sniff. It is held against the detection chance for a loaded bag and the
    // false positive chance for any other, each with its own value while the dog is in the such
    // state. With a chance of 0.3, a draw of 0.2 alerts and a draw of 0.3 does not.
    if (Random::Value() >= (loaded ? detection : falsePositive)) return;
    const Ref<HeldItemInteractable> bag = item.item.Get();
    if (ai) ai->ServerTransition<AlertPoliceDogState>([bag](AlertPoliceDogState& alert) { alert.TargetItem = bag; });
    RpcStopSniffAudio();
    // The alert has cut the sound short, so there is nothing left to play out. Without an alert
    // the flag stays set and the clip runs to its end.
    item.isSniffing = false;
}

void AlertPoliceDogMode::OnCreate() {
    ai = Object().GetInParent<PoliceDogAi>();
}

float AlertPoliceDogMode::DistanceTo(const BagInteractable& bag) const {
    return Distance(Object().Position(), bag.CentrePosition());
}

void AlertPoliceDogMode::OnPhysicsStep() {
    if (!IsServer()) return;
    // Only the target is cleared. The entries keep their state, so a sniff under way goes on from
    // its old timer when alerts are enabled again.
    if (!ServerAreAlertsEnabled) {
        ServerSniffTarget = nullptr;
        return;
    }
    Forget();
    // An alert has its whole attention.
    if (ai && ai->CurrentStateAs<AlertPoliceDogState>()) return;
    Track();
    // This points into serverTrackedItems, so tracking has to come before it, and no entry may be
    // added or erased until Sniff has used it.
    TrackedItem* chosen = ChooseSniff();
    // No new sniff starts until the last one has played out.
    const bool playingOut = std::ranges::any_of(
        serverTrackedItems, [](const TrackedItem& entry) { return entry.sniffDecisionMade && entry.isSniffing; });
    if (!playingOut) Sniff(chosen);
    PlayOut();
    const auto sniffing = std::ranges::find_if(serverTrackedItems, &TrackedItem::isSniffing);
    ServerSniffTarget = sniffing == serverTrackedItems.end() ? nullptr : sniffing->item.Get();
}

void AlertPoliceDogMode::Forget() {
    std::erase_if(serverTrackedItems, [this](const TrackedItem& entry) {
        // An entry lapses only when the bag is out of the alert radius and the cooldown has
        // passed. The timestamp is set once, when the bag is taken up, and not when it leaves:
        // with a cooldown of 10 seconds, a bag tracked at second 5 that leaves at second 8 is kept
        // until second 15, while one that stays near is kept however long that lasts.
        return !entry.item ||
               (DistanceTo(*entry.item) > alertRadius && Time::Now() - entry.timestamp > distinctBagCheckCooldown);
    });
}

void AlertPoliceDogMode::Track() {
    // Only bags can be sniffed, and nearly all are out of reach, so the index of colliders is asked which lie near:
    // a bag's centre lies within its own box, so that box reaches any area round the dog that holds the centre. They
    // are taken in the order of `BagInstances`, which decides between two bags equally near.
    const Vec3 here = Object().Position();
    const Vec3 reach(alertRadius + SearchSlack);
    Physics::Current().FindNear({here - reach, here + reach}, nearbyColliders, BagLayers, Triggers::Include);
    nearbyBags.clear();
    for (const Collider* collider : nearbyColliders)
        if (auto* bag = collider->Object().Get<BagInteractable>(); bag && bag->PlaceAmongBags() > 0)
            nearbyBags.push_back(bag);
    std::ranges::sort(nearbyBags, {}, &BagInteractable::PlaceAmongBags);
    // A bag with several colliders is found several times. Dropping repeats this way works only on
    // neighbours, so it relies on the sort above.
    nearbyBags.erase(std::ranges::unique(nearbyBags).begin(), nearbyBags.end());

    for (BagInteractable* bag : nearbyBags) {
        // The search box reaches beyond the radius at its corners and counts a collider that
        // merely touches it, so the exact distance is tested here.
        if (DistanceTo(*bag) > alertRadius) continue;
        const Contraband* contraband = bag->GetContraband();
        if (!contraband || contraband->Scanned()) continue;
        // One entry for each bag, or a decided bag that stays near would be sniffed afresh.
        if (std::ranges::none_of(serverTrackedItems, [bag](const TrackedItem& entry) { return entry.item == bag; }))
            serverTrackedItems.push_back({.item = bag, .timestamp = Time::Now()});
    }
}

AlertPoliceDogMode::TrackedItem* AlertPoliceDogMode::ChooseSniff() {
    TrackedItem* nearest = nullptr;
    float nearestDistance = Infinity;
    for (TrackedItem& entry : serverTrackedItems) {
        if (entry.sniffDecisionMade || !entry.item) continue;
        const float distance = DistanceTo(*entry.item);
        if (distance > sniffRadius) continue;
        // A sniff under way is finished before a nearer bag is taken.
        if (entry.isSniffing) return &entry;
        // The strict comparison leaves a tie with the entry that was tracked first.
        if (distance < nearestDistance) std::tie(nearest, nearestDistance) = std::pair(&entry, distance);
    }
    return nearest;
}

// Advances the chosen entry and resets any other undecided sniff. A null choice is how a sniff
// ends when its bag moves out of the sniff radius.
void AlertPoliceDogMode::Sniff(TrackedItem* chosen) {
    for (TrackedItem& entry : serverTrackedItems) {
        if (entry.sniffDecisionMade) continue;
        if (&entry != chosen) {
            if (entry.isSniffing) StopSniff(entry);
            continue;
        }
        if (!entry.isSniffing) StartSniff(entry);
        entry.sniffTimer += Time::PhysicsDelta;
        // The decision falls when the timer passes a share of the clip: with a clip of 2 seconds
        // and a share of 0.5, just after 1 second. Without a clip the length is 0 and the first
        // step decides.
        if (entry.sniffTimer <= ClipSeconds(entry) * sniffDecisionPercentage) continue;
        ServerOnFinishedSniff(entry);
        // Set whatever the draw gave, so a bag that passed is not drawn for again in the next
        // step.
        entry.sniffDecisionMade = true;
    }
}

void AlertPoliceDogMode::StartSniff(TrackedItem& entry) {
    entry.sniffTimer = 0;
    entry.isSniffing = true;
    // An index of -1 stands for no clip: ClipSeconds then gives 0 and PlaySniffAudio plays
    // nothing.
    entry.sniffAudioClipIndex = sniffAudioClips.empty() ? -1 : Random::RangeInt(0, int(sniffAudioClips.size()));
    entry.sniffAudioPitch = Random::Range(0.9f, 1.1f);
    RpcPlaySniffAudio(entry.sniffAudioClipIndex, entry.sniffAudioPitch);
}

// Progress is lost here; if the bag is chosen again, its sniff begins from zero with a new clip
// and pitch.
void AlertPoliceDogMode::StopSniff(TrackedItem& entry) {
    entry.isSniffing = false;
    entry.sniffTimer = 0;
    RpcStopSniffAudio();
    entry.sniffAudioClipIndex = -1;
    entry.sniffAudioPitch = 1;
}

void AlertPoliceDogMode::PlayOut() {
    for (TrackedItem& entry : serverTrackedItems) {
        if (!entry.sniffDecisionMade || !entry.isSniffing) continue;
        entry.sniffTimer += Time::PhysicsDelta;
        // The timer runs on from the decision to the full length of the clip. Clearing the flag
        // lets the next sniff begin in the following step, because this step has already tested
        // for one playing out.
        if (entry.sniffTimer >= ClipSeconds(entry)) entry.isSniffing = false;
    }
}

float AlertPoliceDogMode::ClipSeconds(const TrackedItem& entry) const {
    const size_t index = static_cast<size_t>(entry.sniffAudioClipIndex);
    if (entry.sniffAudioClipIndex < 0 || index >= sniffAudioClips.size()) return 0;
    // Pitch changes the speed of playback, so a clip of 1.8 seconds at a pitch of 0.9 lasts 2
    // seconds.
    return sniffAudioClips[index]->Length() / entry.sniffAudioPitch;
}

void AlertPoliceDogMode::PlayAlertBeginGrowl() {
    if (alertGrowlAudioSource) alertGrowlAudioSource->Play();
}

void AlertPoliceDogMode::PlaySniffAudio(int sniffAudioClipIndex, float pitch) {
    if (!sniffAudioSource || sniffAudioClipIndex < 0 || size_t(sniffAudioClipIndex) >= sniffAudioClips.size()) return;
    sniffAudioSource->clip = sniffAudioClips[size_t(sniffAudioClipIndex)];
    sniffAudioSource->pitch = pitch;
    sniffAudioSource->Play();
}

void AlertPoliceDogMode::StopSniffAudio() {
    if (sniffAudioSource) sniffAudioSource->Stop();
}

} // namespace Roviraz
