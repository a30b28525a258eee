/*
 * Turns held items into small records for hiding and makes new objects from those records when
 * they are dumped. CanBeStowed comes first, then ServerTakeForStowing empties the hand and returns
 * the record. On the way out InstantiateDumped builds a tiny instance at a scattered point, and
 * ServerSpawnDumped spawns it and grows it to full size. ItemFlights separately moves and shrinks
 * items towards a destination and destroys them on arrival.
 */
#include "contraband/stowing.hpp"

#include "contraband/bag_interactable.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/physics.hpp"
#include "gadgets/dynamite_interactable.hpp"
#include "gadgets/fpv_interactable.hpp"
#include "gadgets/pepper_spray_interactable.hpp"
#include "gadgets/remote_explosive_interactable.hpp"
#include "gadgets/smoke_bomb_interactable.hpp"
#include "gadgets/speed_boost_on_left_click.hpp"
#include "helpers/coroutine_singleton.hpp"
#include "helpers/layers.hpp"
#include "helpers/tov_easings.hpp"
#include "helpers/tov_timer.hpp"
#include "player/interaction/interactor.hpp"

namespace Roviraz {
namespace {

constexpr float DumpBounceInDuration = 0.2f;
constexpr float ItemBounceInScaleStart = 0.1f;
constexpr float ShortestFlightSeconds = 0.01f;
constexpr float ArrivalScale = 0.01f;
/// Metres kept between a dumped item's middle and a wall, so that it has room to grow.
constexpr float DumpClearance = 0.2f;

// The ray reaches past the landing point by the clearance, so a wall just behind it counts as
// well. With an offset of 1 metre and a wall at 0.6, the item lands 0.4 metres out. A wall nearer
// than 0.2 leaves it at the centre.
Vec3 Scatter(Vec3 center, float radius) {
    const Vec3 offset = Random::InsideUnitSphere() * radius;
    const auto wall = Physics::Current().Raycast(center, offset, Length(offset) + DumpClearance, Layers::Walls);
    return center + (wall ? ClampLength(offset, std::max(wall->distance - DumpClearance, 0.f)) : offset);
}

// Holds a Ref and tests it every frame, since the item can be destroyed while it grows.
Routine ServerCoBounceIn(Ref<SceneObject> instance) {
    const Ref<HeldItemInteractable> item = instance->Get<HeldItemInteractable>();
    const TovTimer timer = TovTimer::SetForTime(DumpBounceInDuration);
    // A picked-up item has its full size already, and may even be shrinking into something else.
    while (instance && !(item && item->Holder())) {
        instance->SetLocalScale(Lerp(ItemBounceInScaleStart, 1, TovEasings::EaseInBounce(timer.ProgressClamped())));
        // Tested after the scale is set, so the last frame still applies the finished progress.
        if (timer.HasElapsed()) co_return;
        co_await NextFrame();
    }
}

} // namespace

bool CanBeStowed(const HeldItemInteractable& item) {
    const SceneObject& object = item.Object();
    const auto* stick = object.Get<DynamiteInteractable>();
    if (stick && stick->dynamiteState != DynamiteState::Unlit) return false;
    // Whatever has been used up or set going would come out new.
    if (const auto* bomb = object.Get<SmokeBombInteractable>(); bomb && bomb->IsActivated()) return false;
    if (const auto* drink = object.Get<SpeedBoostOnLeftClick>(); drink && drink->LocalHasBeenUsed()) return false;
    if (const auto* bomb = object.Get<RemoteExplosiveInteractable>(); bomb && bomb->serverHasExploded) return false;
    if (const auto* drone = object.Get<FpvInteractable>(); drone && drone->wasLaunched) return false;
    // The item must be in someone's hands, because ServerTakeForStowing uses the holder without a
    // check. Bags do not go into bags.
    return item.canBePutInBags && !item.isInteractionDisabled && item.Holder() && !item.Object().Get<BagInteractable>();
}

StoredItem ServerTakeForStowing(HeldItemInteractable& item) {
    item.Holder()->ServerClearHeldItem();
    // This also makes CanBeStowed refuse the item, so it cannot be stowed a second time while it
    // is still around.
    item.isInteractionDisabled = true;
    const auto* can = dynamic_cast<const PepperSprayInteractable*>(&item);
    // Only pepper spray has wear to record, so other kinds store 0. The index is not filled in
    // here and stays 0.
    return {.prefabAssetId = item.AssetId(),
            .contrabandStars = item.itemContrabandStars,
            .state = can ? can->SprayTime() : 0,
            .hasBeenHandledBySmuggler = item.hasBeenHandledBySmuggler};
}

SceneObject& InstantiateDumped(const Template& source, Vec3 center, float radius) {
    SceneObject& instance = World::Current().Instantiate(source, Pose{Scatter(center, radius), Random::Rotation()});
    instance.SetLocalScale(ItemBounceInScaleStart);
    return instance;
}

// Returns null when the catalog has no template for the record's id, so callers must check. The
// instance is not spawned yet: its handling mark and spray time are restored first, and
// ServerSpawnDumped follows.
SceneObject* InstantiateDumped(const StoredItem& record, Vec3 center, float radius) {
    const Template* source = World::Current().catalog.FindTemplate(record.prefabAssetId);
    if (!source) return nullptr;
    SceneObject& instance = InstantiateDumped(*source, center, radius);
    if (auto* item = instance.Get<HeldItemInteractable>())
        item->hasBeenHandledBySmuggler = record.hasBeenHandledBySmuggler;
    if (auto* can = instance.Get<PepperSprayInteractable>()) can->SetSprayTime(record.state);
    return &instance;
}

void ServerSpawnDumped(SceneObject& instance) {
    Network::Spawn(instance);
    if (CoroutineSingleton* host = CoroutineSingleton::Instance())
        host->Start(ServerCoBounceIn(instance));
    else
        instance.SetLocalScale(1);
}

void ItemFlights::Add(HeldItemInteractable& item, Vec3 destination) {
    SceneObject& object = item.Object();
    // The lower limit keeps the duration above zero for an item already at its destination, as
    // Advance divides by it.
    const float duration = std::max(Distance(object.Position(), destination) / ItemLerpSpeed, ShortestFlightSeconds);
    flights.push_back({object, Time::Now(), duration, object.Position(), object.LocalScale()});
}

// Call it repeatedly with the current destination: the path is worked out anew from the start
// position, so flights follow a moving target. Their duration stays as Add set it. A flight leaves
// the list on arrival, or when its item has been destroyed elsewhere.
void ItemFlights::Advance(Vec3 destination) {
    std::erase_if(flights, [destination](const Flight& flight) {
        if (!flight.item) return true;
        const auto progress = static_cast<float>((Time::Now() - flight.startTime) / flight.duration);
        flight.item->SetPosition(Lerp(flight.startPosition, destination, SmoothStep(progress)));
        flight.item->SetLocalScale(Lerp(flight.startScale, Vec3(ArrivalScale), SmoothStep(progress)));
        if (progress >= 1) Network::Destroy(*flight.item);
        return progress >= 1;
    });
}

void ItemFlights::DestroyAll() {
    // The list is emptied before anything is destroyed, so a second call finds nothing left to do.
    for (const Flight& flight : std::exchange(flights, {}))
        if (flight.item) Network::Destroy(*flight.item);
}

} // namespace Roviraz
