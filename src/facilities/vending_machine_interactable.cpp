/*
 * The synced status drives the whole machine. Server methods mostly just assign it, and
 * DeltaStatus answers each change with the light, the sounds, the routines and, on the host, the
 * cooldown timer. A use in Ready either jams the machine or starts Vending, where CoVend whirrs
 * and then hands over to ServerCoDoVend. In Jammed, uses go to ServerShake, which builds up
 * targetMagnitude until it calls the same ServerCoDoVend. That routine moves to Cooldown and drops
 * the items, and the timer leads back to Ready. The tilt runs beside this: targetTilt and
 * targetMagnitude are synced, and each peer eases its own pivots toward them.
 */
#include "facilities/vending_machine_interactable.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/random.hpp"
#include "engine/core/template.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "helpers/tov_easings.hpp"
#include "helpers/tov_timer.hpp"
#include "match/game_manager.hpp"
#include "net/developer/developer_gate.hpp"
#include "player/interaction/player_interactor.hpp"
#include "ui/local_announcement_text.hpp"

namespace Roviraz {
namespace {

using Status = VendingMachineInteractable::VendingMachineStatus;

// ServerCoDoVend reads this on the host, so for the number of items it is the host's value that
// counts.
struct DebugMode {
    bool extreme = false;
};

/// Within a millionth of the larger, or a few of the smallest floats of each other.
bool RoughlyEqual(float a, float b) {
    // Against zero the relative part is a millionth of the value itself, so only zero and the very
    // tiniest floats pass. Against 1 the margin is about 0.000001, enough to absorb the rounding
    // of added fifths.
    return std::abs(a - b) <
           std::max(0.000001f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
}

void PlayAtPitch(AudioSource* source, float lowest, float highest, float volume = 1) {
    if (!source || !source->clip) return;
    source->pitch = Random::Range(lowest, highest);
    source->PlayOneShot(source->clip, volume);
}

} // namespace

bool VendingMachineInteractable::ExtremeDebugMode() {
    return PerWorld<DebugMode>().extreme;
}

void VendingMachineInteractable::SetExtremeDebugMode(bool on) {
    PerWorld<DebugMode>().extreme = on;
}

// Null when the component is unset or is no IInteractBlocker; both callers then treat the machine
// as ungated.
IInteractBlocker* VendingMachineInteractable::Gate() const {
    return dynamic_cast<IInteractBlocker*>(interactBlocker.Get());
}

bool VendingMachineInteractable::CanInteract(Interactor& interactor) {
    if (IInteractBlocker* gate = Gate(); gate && !gate->CanInteract(interactor)) return false;
    return status == Status::Ready || status == Status::Jammed;
}

// The gate is asked before the status, so a player who cannot pay can neither insert a coin nor
// shake a jam. The refusal goes to that player's connection alone.
void VendingMachineInteractable::ServerInteract(Interactor& interactor) {
    if (IInteractBlocker* gate = Gate(); gate && gate->SayCantAfford(interactor)) {
        if (Connection* buyer = interactor.Owner()) TargetSayCantAfford.SendTo(buyer);
        return;
    }
    if (status == Status::Jammed) return ServerShake();
    if (status == Status::Ready) ServerInsertCoin(interactor);
}

void VendingMachineInteractable::ServerShake() {
    // With 5 clicks each use adds 0.2 while OnUpdate drains 1 a second. Uses 0.1 s apart gain a
    // net 0.1 each and fill it on the ninth; uses 0.25 s apart lose more than they add and never
    // do.
    targetMagnitude = Clamp01(targetMagnitude + 1.f / float(std::max(clicksForFullMagnitude, 1)));
    if (RoughlyEqual(targetMagnitude, 1)) {
        // The upper bound of RangeInt is exclusive, hence the + 1: a range of 1 to 4 asks for 1 up
        // to, but not including, 5.
        Start(ServerCoDoVend(
            Random::RangeInt(shakenItemSpawnCountRange.minInclusive, shakenItemSpawnCountRange.maxInclusive + 1)));
        targetMagnitude = 0;
        targetTilt = Vec2(0, 0);
    } else {
        // Drawn into a local first, because C++ does not fix the order in which two arguments of
        // one call are evaluated.
        const float x = Random::Range(-1, 1);
        targetTilt = Vec2(x, Random::Range(-1, 1));
    }
    RpcImpactSfx();
}

void VendingMachineInteractable::ServerInsertCoin(Interactor& interactor) {
    RpcInsertCoin();
    // A jam returns before onPlayerInteractAndVend, so whoever charges on that event takes nothing
    // for it.
    if (Random::Value() < stuckItemChance) {
        status = Status::Jammed;
        return;
    }
    status = Status::Vending;
    if (auto* player = dynamic_cast<PlayerInteractor*>(&interactor)) {
        // Stored before the event is raised, so that a listener which ends the vend at once still
        // finds a buyer to refund.
        serverBuyer = player;
        onPlayerInteractAndVend(*player);
    }
}

void VendingMachineInteractable::ServerResetCooldown() {
    if (!RequireServer()) return;
    status = Status::Ready;
}

void VendingMachineInteractable::OnEnable() {
    GameManager::OnGameStart().Subscribe(this, &VendingMachineInteractable::OnGameStartedOrEnded);
    GameManager::OnGameEnd().Subscribe(this, &VendingMachineInteractable::OnGameStartedOrEnded);
}

void VendingMachineInteractable::OnDisable() {
    GameManager::OnGameStart().Unsubscribe(this);
    GameManager::OnGameEnd().Unsubscribe(this);
}

// A vend under way is cut short by this, and DeltaStatus then raises the refund for it.
void VendingMachineInteractable::OnGameStartedOrEnded() {
    if (IsServer()) status = Status::Ready;
}

void VendingMachineInteractable::OnStartClient() {
    Register();
    // Applies the current status by hand, so that a peer arriving during a jam or a rest shows the
    // right light. Passing Ready as the old status keeps the refund branch out of it.
    DeltaStatus(Status::Ready, status);
}

void VendingMachineInteractable::DeltaStatus(VendingMachineStatus before, VendingMachineStatus now) {
    // A completed whirr leaves Vending for Cooldown only. Any other way out means that nothing has
    // dropped yet.
    if (IsServer() && before == Status::Vending && now != Status::Cooldown) ServerRefundCutShortVend();
    if (now == Status::Jammed) {
        StopVend();
        resetCooldown.Stop();
        jamRoutine.Stop();
        jamRoutine = Start(CoJammed());
    } else {
        StopJam();
        if (now == Status::Vending) {
            resetCooldown.Stop();
            vendRoutine.Stop();
            vendRoutine = Start(CoVend());
        } else if (now == Status::Cooldown) {
            StopVend();
            SetLight(statusLightGrayMaterial);
            // Only the host times the rest; the others learn of its end through the status. The
            // old timer is stopped first, or it could end the new rest early.
            if (IsServer()) {
                resetCooldown.Stop();
                resetCooldown = After(cooldownSeconds, [this] { ServerResetCooldown(); });
            }
        } else {
            StopVend();
            resetCooldown.Stop();
            SetLight(statusLightGreenMaterial);
        }
    }
    onStatusChanged(now);
}

void VendingMachineInteractable::ServerRefundCutShortVend() {
    // The buyer is cleared before the event goes out, so one vend cannot be refunded twice.
    PlayerInteractor* buyer = std::exchange(serverBuyer, nullptr).Get();
    if (buyer) onServerVendCutShort(*buyer);
}

// The sound is stopped here as well, since a routine halted in mid-wait never reaches its own Stop
// call.
void VendingMachineInteractable::StopVend() {
    vendRoutine.Stop();
    if (vendSfx) vendSfx->Stop();
}

void VendingMachineInteractable::StopJam() {
    jamRoutine.Stop();
    if (jammedAudioSource) jammedAudioSource->Stop();
}

void VendingMachineInteractable::SetLight(const Material& look) {
    if (Material* light = MaterialSlot(statusLightMeshRenderer, 0)) *light = look;
}

// Each peer whirrs and lights up by itself, but only the host goes on to drop the item.
Routine VendingMachineInteractable::CoVend() {
    if (vendSfx) vendSfx->Play();
    SetLight(statusLightYellowMaterial);
    co_await Seconds(vendingSeconds);
    if (vendSfx) vendSfx->Stop();
    if (IsServer()) {
        // From here the vend counts as delivered: with no buyer stored, nothing can be refunded.
        serverBuyer = nullptr;
        // Started as a routine of its own, not awaited: the Cooldown it sets makes DeltaStatus
        // stop vendRoutine, which would take the items with it.
        Start(ServerCoDoVend(1));
    }
}

// Shows the same yellow as a normal vend for a second before it starts to blink. The loop has no
// end of its own; StopJam ends it when the status leaves Jammed.
Routine VendingMachineInteractable::CoJammed() {
    SetLight(statusLightYellowMaterial);
    co_await Seconds(1);
    for (;;) {
        SetLight(statusLightRedMaterial);
        if (jammedAudioSource) jammedAudioSource->Play();
        co_await Seconds(jammedOnTime);
        SetLight(statusLightGrayMaterial);
        if (jammedAudioSource) jammedAudioSource->Stop();
        co_await Seconds(jammedOffTime);
    }
}

Routine VendingMachineInteractable::ServerCoDoVend(int count) {
    // Set before the first item, so that CanInteract refuses everybody while items are still
    // dropping.
    status = Status::Cooldown;
    // With a multiplier of 1.5, one item becomes 2 and three become 5; the debug mode then makes
    // those 20 and 50.
    count = int(std::ceil(itemCountMultiplier * float(count)));
    if (ExtremeDebugMode()) count *= 10;
    // Added, not assigned, since items of an earlier vend may still be on their way. Each
    // ServerCoDispenseItem takes one off.
    serverItemsToCome += count;
    for (int i = 0; i < count; ++i) {
        RpcDispenseSfx();
        Start(ServerCoDispenseItem());
        co_await Seconds(0.25);
    }
    onServerVendingComplete();
}

Routine VendingMachineInteractable::ServerCoDispenseItem() {
    co_await Seconds(1);
    // Lowered before the draw, so that a draw without an item, or a missing slot, does not leave
    // ServerIsDispensing true.
    serverItemsToCome = std::max(serverItemsToCome - 1, 0);
    const Template* source = ChooseRandomItem();
    if (!source || !slotTransform) co_return;
    SceneObject& item = GetWorld().Instantiate(*source, slotTransform->WorldPose());
    const float scale = item.LocalScale().x;
    // Shrunk before the spawn, so that the item does not show at full size before ServerCoBounceIn
    // begins.
    item.SetLocalScale(scale * ItemBounceInScaleStart);
    onServerItemCreated(item);
    Network::Spawn(item);
    Start(ServerCoBounceIn(item, scale));
}

// The item is held by Ref and tested after each frame's wait, as it may be destroyed during the
// bounce. Halfway up the easing, an item of scale 1 stands at 0.1 + 0.9 * 0.5 = 0.55; the last
// line sets the exact scale.
Routine VendingMachineInteractable::ServerCoBounceIn(Ref<SceneObject> item, float scale) {
    const TovTimer timer = TovTimer::SetForTime(DumpBounceInDuration);
    while (timer.IsRunning()) {
        if (!item) co_return;
        item->SetLocalScale(scale * (0.1f + 0.9f * Clamp01(TovEasings::EaseInBounce(timer.ProgressClamped()))));
        co_await NextFrame();
    }
    if (item) item->SetLocalScale(scale);
}

// Draws a table in proportion to its chance; negative chances count as zero. With 70, 20, 10 and 0
// the total is 100, and a draw of 75 passes the first sum, 70, but not the second, 90, so it picks
// the agent table. The sums are 64-bit so that large chances cannot overflow.
const std::vector<VendingMachineInteractable::VendingMachineItemEntry>*
VendingMachineInteractable::ChooseTable() const {
    const std::pair<int, const std::vector<VendingMachineItemEntry>*> tables[] = {
        {generalTableChance, &generalTable},
        {agentTableChance, &agentTable},
        {smugglersTableChance, &smugglersTable},
        {goldenTableChance, &goldenTable}};
    int64_t total = 0;
    for (const auto& [chance, table] : tables) total += std::max(chance, 0);
    if (total <= 0) return nullptr;
    const int64_t draw = int64_t(Random::Bits64() % uint64_t(total));
    int64_t sum = 0;
    for (const auto& [chance, table] : tables) {
        if (chance <= 0) continue;
        sum += chance;
        if (draw < sum) return table;
    }
    return nullptr;
}

const Template* VendingMachineInteractable::ChooseRandomItem() const {
    const auto* table = ChooseTable();
    // An empty table that wins the draw yields nothing; no other table is tried in its place.
    if (!table || table->empty()) return nullptr;
    int64_t total = 0;
    for (const VendingMachineItemEntry& entry : *table) total += std::max(entry.weight, 0);
    if (total <= 0) return nullptr;
    const int64_t draw = int64_t(Random::Bits64() % uint64_t(total));
    int64_t sum = 0;
    for (const VendingMachineItemEntry& entry : *table) {
        sum += std::max(entry.weight, 0);
        // Weights of 1 and 3 give draws 0 to 3: 0 takes the first entry, 1 to 3 the second. An
        // entry of weight zero leaves the sum unchanged and so is never picked.
        if (sum > draw) return entry.itemTemplate;
    }
    return nullptr;
}

void VendingMachineInteractable::OnUpdate() {
    const float magnitude = targetMagnitude;
    const auto easing = std::tuple(lerpDuration, lerpProgress, lerpStartRotation);
    // Only the host drains the shaking. A decay time of zero or less turns the draining off, and a
    // frame of no length leaves the synced value untouched.
    if (IsServer() && !RoughlyEqual(targetMagnitude, 0) && magnitudeDecaySeconds > 0 &&
        Time::Delta() / magnitudeDecaySeconds > 0)
        targetMagnitude = Clamp01(targetMagnitude - Time::Delta() / magnitudeDecaySeconds);
    const Vec2 tilt = targetTilt;
    UpdateLerp(tilt.x * tiltAmplitudeMax * targetMagnitude, tilt.y * tiltAmplitudeMax * targetMagnitude, 0);
    // A frame that found the easing where it left it, ended or not timed at all, sets the same pivots as the one before
    // it did, and so would every frame after it, until the tilt or the shaking changes.
    const bool isEnded = lerpDuration <= 0.01f || lerpProgress == 1;
    if (isEnded && magnitude == targetMagnitude && easing == std::tuple(lerpDuration, lerpProgress, lerpStartRotation))
        SetResting(true);
}

// A duration of zero means that no easing is timed yet, so the current rotation becomes the start
// and the angle to the target sets the time: 30 degrees at 15 a second take 2 seconds. The target
// is computed anew on each call, so once progress is 1 the body follows the fading magnitude
// upright.
void VendingMachineInteractable::UpdateLerp(float leftRight, float frontBack, float polar) {
    if (!parentOffset) return;
    const Quat target = Euler(frontBack, polar, leftRight);
    if (RoughlyEqual(lerpDuration, 0)) {
        lerpStartRotation = parentOffset->LocalRotation();
        // A quaternion and its negative are the same rotation, hence the absolute value. A dot of
        // 0.9659 gives 2 * 15 = 30 degrees; the cap at 1 keeps acos from returning NaN.
        const float dot = std::abs(glm::dot(lerpStartRotation, target));
        const float angle = dot > 0.999999f ? 0 : 2 * std::acos(std::min(dot, 1.f)) * 57.29578f;
        const float speed = tiltAngularSpeedRange.Lerp(Clamp01(targetMagnitude));
        if (speed <= std::numeric_limits<float>::denorm_min()) {
            lerpDuration = 0;
            return SetPivotRotations(leftRight, frontBack, polar);
        }
        lerpDuration = angle / speed;
    }
    if (lerpDuration <= 0.01f) return SetPivotRotations(leftRight, frontBack, polar);
    lerpProgress = Clamp01(lerpProgress + Time::Delta() / lerpDuration);
    const float p = lerpProgress;
    const Vec3 angles = EulerAngles(Slerp(lerpStartRotation, target, 3 * p * p - 2 * p * p * p));
    // SetPivotRotations chooses the edge by sign, so 350 degrees must arrive as -10 or the body
    // would tip over the opposite edge.
    const auto signedDegrees = [](float degrees) {
        degrees = std::fmod(degrees, 360.f);
        if (degrees < 0) degrees += 360;
        return degrees > 180 ? degrees - 360 : degrees;
    };
    SetPivotRotations(signedDegrees(angles.z), signedDegrees(angles.x), signedDegrees(angles.y));
}

void VendingMachineInteractable::SetPivotRotations(float leftRight, float frontBack, float polar) {
    if (!leftPivot || !rightPivot || !frontPivot || !backPivot || !parentOffset || !childOffset) return;
    const Vec3 side = (leftRight > 0 ? rightPivot : leftPivot)->LocalPosition();
    const Vec3 end = (frontBack > 0 ? frontPivot : backPivot)->LocalPosition();
    const float meanY = (leftPivot->LocalPosition().y + rightPivot->LocalPosition().y + frontPivot->LocalPosition().y +
                         backPivot->LocalPosition().y) /
                        4;
    // Leaning right and front with pivots at x 0.5 and z 0.4 gives the corner (0.5, meanY, 0.4).
    ApplyPivotPosition({side.x + end.x, meanY, side.z + end.z});
    parentOffset->SetLocalRotation(Euler(frontBack, polar, leftRight));
}

// The two offsets cancel out while the parent is unrotated, so the body stays put when the pivot
// changes, and any rotation turns it about that pivot.
void VendingMachineInteractable::ApplyPivotPosition(Vec3 pivot) {
    parentOffset->SetLocalPosition(pivot);
    childOffset->SetLocalPosition(-pivot);
}

void VendingMachineInteractable::ResetLerp() {
    lerpDuration = 0;
    lerpProgress = 0;
    lerpStartPosition = {};
    lerpStartRotation = Quat(1, 0, 0, 0);
}

// The reset must come before UpdateLerp: the zero duration is what makes it start afresh from the
// present rotation.
void VendingMachineInteractable::DeltaTargetTilt() {
    WakeTilt();
    ResetLerp();
    const Vec2 tilt = targetTilt;
    UpdateLerp(tilt.x * tiltAmplitudeMax * targetMagnitude, tilt.y * tiltAmplitudeMax * targetMagnitude, 0);
}

void VendingMachineInteractable::PlayInsertCoin() {
    PlayAtPitch(insertCoinSfx, 0.8f, 1.2f);
}

void VendingMachineInteractable::PlayDispense() {
    PlayAtPitch(dispenseSfx, 0.9f, 1.1f);
}

void VendingMachineInteractable::PlayImpact() {
    if (impactSfxes.empty()) return;
    // The volume rises with the shaking, from 0.2 at rest to 0.6 at half magnitude and 1 at full.
    PlayAtPitch(Random::Pick(impactSfxes), 0.9f, 1.1f, 0.2f + 0.8f * Clamp01(targetMagnitude));
}

void VendingMachineInteractable::SayCantAfford() {
    if (auto* announcement = LocalAnnouncementText::Instance()) announcement->DisplayForSeconds("Not enough money!", 2);
}

// The keys act on every frame they are held. Ending a machine's rest this way in mid-whirr also
// refunds its buyer, and with both brackets held the later line wins, so the mode stays on.
void VendingMachineDebugResetter::OnUpdate() {
    if (!IsServer() || !DeveloperGate::IsDeveloper()) return;
    const Input& input = Input::Current();
    for (VendingMachineInteractable* machine : VendingMachineInteractable::VendingMachineInteractables()) {
        if (input.IsHeld(Key::Equals)) {
            machine->ServerResetCooldown();
            machine->ServerCancelResetCooldown();
        }
    }
    if (input.IsHeld(Key::LeftBracket)) VendingMachineInteractable::SetExtremeDebugMode(false);
    if (input.IsHeld(Key::RightBracket)) VendingMachineInteractable::SetExtremeDebugMode(true);
}

} // namespace Roviraz
