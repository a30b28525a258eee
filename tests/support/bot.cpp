/*
 * Drives one peer through its keys, view and teleports, with choices drawn from a seeded
 * generator, and supplies snapshots by which tests compare peers. Think either runs the errand at
 * the head of a queue or, when that queue is empty, plans a new one and presses keys at random.
 * Errands are built from small stages pushed to the back of the queue; a stage may push further
 * ones while it runs, which is how an errand reacts to what has happened. A failed stage drops the
 * whole queue and lets go of the keys. The free functions at the end gather variables, owners and
 * poses by names that start with the network id, so that two peers' maps can be matched.
 */
#include "support/bot.hpp"

#include "content/levels/terminal_plan.hpp"
#include "content/templates/screening_tools.hpp"
#include "content/templates/weapons.hpp"
#include "contraband/bag_interactable.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "gadgets/raycast_weapon.hpp"
#include "helpers/layers.hpp"
#include "match/game_manager.hpp"
#include "match/jail_interactable_fix.hpp"
#include "match/lockdown_button_interactable.hpp"
#include "match/player_mode_manager.hpp"
#include "npc/dog/bite_police_dog_mode.hpp"
#include "npc/npc_ragdoll_manager.hpp"
#include "player/actions.hpp"
#include "player/interaction/interactable.hpp"
#include "player/interaction/player_interactor.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "player/player_tackle.hpp"
#include "player/tov_player_controller.hpp"
#include "replication/connection.hpp"
#include "replication/net_directory.hpp"
#include "replication/network_transform.hpp"
#include "support/play.hpp"

namespace Roviraz {
namespace {

/// Those that come up more often are listed more often.
const std::array Buttons{&Actions::Interact,
                         &Actions::Interact,
                         &Actions::Interact,
                         &Actions::Attack,
                         &Actions::Attack,
                         &Actions::Jump,
                         &Actions::Escape,
                         &Actions::Block,
                         &Actions::Tackle,
                         &Actions::Boof,
                         &Actions::SecondaryInteract,
                         &Actions::TertiaryInteract,
                         &Actions::Emote,
                         &Actions::ThirdPersonToggle,
                         &Actions::GiveUp};

/// The level of the peer being thought for.
const TerminalPlan& Plan() {
    return PlanOf(World::Current());
}

/// Officers who come this near the stash are sent back to their spawn.
bool IsNearTheStash(Vec3 place) {
    const Bounds& room = Plan().stash.room;
    // The point is raised by 0.1 so that feet exactly on the floor still count as inside the room,
    // where the closest point is the point itself and the distance is zero.
    return Distance(room.ClosestPoint(place + Axis::Up * 0.1f), place + Axis::Up * 0.1f) < 1.5f;
}

/// Well inside the taser's reach, since the host sees both bodies a moment late.
constexpr float ShootingMetres = 4;
/// Near enough for a dive to land, for the same reason.
constexpr float DivingMetres = 3;

Vec3 MiddleOf(const SceneObject& thing) {
    const auto* collider = thing.Get<Collider>();
    // Without a collider there are no bounds to take the centre of, so a point just above the
    // thing's origin stands in for it.
    return collider ? collider->WorldBounds().Center() : thing.Position() + Axis::Up * 0.2f;
}

} // namespace

// A running errand has the frame to itself, so random keys cannot disturb it. The plan timer is
// checked only between errands: if it was set 3 seconds ahead and the errand took 5, the next plan
// follows at once. When planning queues nothing, the frame goes on with random keys and the
// earlier target.
void Bot::Think() {
    if (!peer.HasPlayer()) return;
    if (!errand.empty()) return RunErrand();
    if (Time::Now() >= nextPlan) {
        nextPlan = Time::Now() + Between(2, 6);
        if (GameManager::IsMatchRunning() && Chance(0.75))
            PlanErrand();
        else
            Chance(0.5) ? Visit() : Roam();
        if (!errand.empty()) return;
    }
    if (Time::Now() >= nextPress) PressSomething();
    Aim();
}

// This relies on the button list naming every key that an errand holds, apart from Move and
// Sprint. An errand that uses a further key needs it added there, or a failure halfway would leave
// it pressed. Setting the deadline to -1 makes the next errand's first stage start its own clock.
void Bot::Rest() {
    for (const ActionBinding* action : Buttons) peer.Release(*action);
    peer.Release(Actions::Move);
    peer.Release(Actions::Sprint);
    errand.clear();
    stageEnds = -1;
}

// A person's chest goes before the target. With neither, the view turns at the steady rate, which
// is still when the rate is zero. The references are looked up again on every call, so a thing
// that is gone simply ends the aiming at it.
void Bot::Aim() {
    auto& controller = peer.Local<TovPlayerController>();
    SceneObject* chest = person ? person->GetCurrentChestTransform() : nullptr;
    SceneObject* thing = chest ? chest : target.Get();
    if (!thing) return controller.Look({turnRate * Time::Delta(), 0});
    const Vec3 point = aimOffset ? thing->Position() + *aimOffset : MiddleOf(*thing);
    const Vec3 angles = EulerAngles(LookRotation(point - controller.cameraTransform->Position()));
    controller.polarTransform->SetRotation(Euler(0, angles.y, 0));
    // The pitch is passed as a signed difference from level, so that 350 degrees counts as 10
    // degrees the other way and not as nearly a full turn.
    controller.SetLookY(DeltaAngle(0, angles.x));
}

// Forgets the person, because Aim would otherwise prefer that chest to the new target. Callers
// that want to follow a person therefore set it after this call.
void Bot::AimAt(SceneObject* thing, std::optional<Vec3> offset) {
    target = thing;
    person = nullptr;
    aimOffset = offset;
}

void Bot::Roam() {
    AimAt(nullptr);
    turnRate = Between(-60, 60);
    peer.Local<TovPlayerController>().SetLookY(Between(-10, 20));
    peer.Hold(Actions::Move, {Between(-0.5f, 0.5f), 1});
    // Sprint stays down until a later plan or a rest releases it, so a whole stretch of roaming is
    // either run or walked.
    Chance(0.4) ? peer.Press(Actions::Sprint) : peer.Release(Actions::Sprint);
}

void Bot::Visit() {
    const auto things = peer.FindAll<Interactable>();
    const auto& body = peer.Local<PlayerRagdollManager>();
    // Leaves whatever the last plan set going, since a body that is down or hiding should not be
    // teleported.
    if (things.empty() || body.IsRagdollActive() || body.isHiding) return;
    SceneObject& thing = things[random() % things.size()]->Object();
    const auto* someone = thing.Get<PlayerRagdollManager>();
    AimAt(someone ? someone->GetCurrentChestTransform() : &thing, Axis::Up * 0.2f);
    // Roaming also clears the target just set, so the view does not stay on a thing that could not
    // be reached.
    if (!StandNear(target->Position(), 1.6f)) return Roam();
    // A slight push forward brings the player slowly closer to the thing while random keys are
    // tried on it.
    peer.Hold(Actions::Move, {0, 0.1f});
}

// A key pressed here stays down until the next call releases it, so the time drawn is also how
// long it is held. The rarer long gaps, up to 3.6 seconds, give actions that need a held key a
// chance to finish. Interact fills 3 of the 15 places, so it is one press in five.
void Bot::PressSomething() {
    for (const ActionBinding* action : Buttons) peer.Release(*action);
    nextPress = Time::Now() + (Chance(0.15) ? Between(1.6f, 3.6f) : Between(0.1f, 0.8f));
    if (Chance(0.7)) peer.Press(*Buttons[random() % Buttons.size()]);
}

// Tries twelve random spots on a ring around the point and teleports to the first that passes. A
// distance of 1.3 gives spots from 1.04 to 1.56 away. On false the player has not been moved, and
// callers must be ready for that.
bool Bot::StandNear(Vec3 point, float metres, const std::function<bool(Vec3)>& suits) {
    // It stays on its own side of the world, and turns up only where it can stand.
    for (int attempt = 0; attempt < 12; ++attempt) {
        const Vec3 place = Flat(point) + Euler(0, Between(0, 360), 0) * Axis::Forward * metres * Between(0.8f, 1.2f);
        const bool isSameBuilding = std::abs(place.x - peer.Player().Position().x) < 70;
        // The ray starts 1 above the spot and is 1.2 long, so it accepts a floor down to 0.2
        // below. The sphere tested next spans heights from 0.5 to 1.5, which keeps it clear of
        // that floor while it finds walls.
        const bool hasFloor = Physics::Current().Raycast(place + Axis::Up, Axis::Down, 1.2f, Layers::Walls).has_value();
        if (!isSameBuilding || !hasFloor || Physics::Current().CheckSphere(place + Axis::Up, 0.5f, Layers::Walls) ||
            (IsOfficer() && IsNearTheStash(place)) || (suits && !suits(place)))
            continue;
        peer.Local<TovPlayerController>().Teleport(place);
        return true;
    }
    return false;
}

// Errands.

void Bot::PlanErrand() {
    for (const ActionBinding* action : Buttons) peer.Release(*action);
    peer.Release(Actions::Move);
    peer.Release(Actions::Sprint);
    const auto& body = peer.Local<PlayerRagdollManager>();
    if (body.IsRagdollActive() || body.isHiding) return;
    // From behind, the view's ray meets other things first.
    if (peer.Local<TovPlayerController>().IsThirdPerson()) Hold(Actions::ThirdPersonToggle, 0.1);
    // The view toggle may already be queued at this point. If the side's planner adds nothing to
    // it, the toggle is dropped too, so that it does not run as an errand of its own.
    const size_t stages = errand.size();
    IsOfficer() ? PlanOfficerErrand() : PlanSmugglerErrand();
    if (errand.size() == stages) errand.clear();
}

// Whoever is already carried comes first, then a smuggler who is down, and only then a new errand.
// Planning may end with nothing queued: a draw from 2 to 7 needs a smuggler in sight. Otherwise
// the odds are 2 in 9 to scan, 4 to tase, 2 to dive and 1 to lock down.
void Bot::PlanOfficerErrand() {
    if (IsCarrying()) return IsCarryingAPlayer() ? Book() : Hold(Actions::Block, 0.1);
    if (PlayerRagdollManager* down = SomeSmuggler(true)) return ArrestOrGrab(*down);
    PlayerRagdollManager* smuggler = SomeSmuggler(false);
    std::vector possible{Errand::Scan, Errand::LockDown};
    // These four join the list only when there is a smuggler, which is what lets Run dereference
    // the pointer for a dive.
    if (smuggler) possible.insert(possible.end(), {Errand::Tase, Errand::Dive, Errand::Arrest, Errand::Book});
    if (const auto favourite = Favourite(std::move(possible))) return Run(*favourite, smuggler);
    const int pick = static_cast<int>(random() % 9);
    if (pick < 2) return Scan();
    if (pick < 6 && smuggler) return Tase(3);
    if (pick < 8 && smuggler) return Dive(*smuggler);
    if (pick == 8) return LockDown();
}

void Bot::PlanSmugglerErrand() {
    const bool isBoarding = peer.Find<GameManager>().isBoardingWindow;
    const HeldItemInteractable* held = peer.Local<PlayerInteractor>().CurrentHeldItem();
    const bool holdsContraband = held && held->itemContrabandStars > 0;
    // Officers can down only a smuggler who is out in the hall.
    const bool isSoughtOut = std::ranges::any_of(std::array{Errand::Tase, Errand::Dive, Errand::Arrest, Errand::Book},
                                                 [&](Errand errand) { return favoured.contains(errand); });
    if (isSoughtOut && Chance(0.5)) return ShowUp();
    std::vector possible{Errand::Fetch};
    if (isBoarding) possible.push_back(Errand::Board);
    if (holdsContraband) possible.push_back(Errand::Pack);
    if (const auto favourite = Favourite(std::move(possible))) return Run(*favourite, nullptr);
    if (isBoarding && Chance(0.7)) return Board();
    if (holdsContraband && Chance(0.7)) return Pack();
    // Empty hands always lead to a fetch here. With something held it is mostly left alone, and
    // then nothing is queued until the next plan.
    if (!held || Chance(0.3)) return FetchContraband();
}

// One time in five it gives nothing even if a favoured errand is possible, so the ordinary draw
// still gets its turn.
std::optional<Bot::Errand> Bot::Favourite(std::vector<Errand> possible) {
    std::erase_if(possible, [&](Errand errand) { return !favoured.contains(errand); });
    if (possible.empty() || !Chance(0.8)) return std::nullopt;
    return possible[random() % possible.size()];
}

void Bot::Run(Errand errand, PlayerRagdollManager* smuggler) {
    switch (errand) {
    case Errand::Scan: return Scan();
    case Errand::LockDown: return LockDown();
    case Errand::Dive: return Dive(*smuggler);
    // An arrest and a booking begin with a smuggler downed.
    case Errand::Tase:
    case Errand::Arrest:
    case Errand::Book: return Tase(3);
    case Errand::Fetch: return FetchContraband();
    case Errand::Pack: return Pack();
    case Errand::Board: return Board();
    }
}

// The deadline is set when a stage first reaches the front, not when it is queued, so waiting
// behind others costs it no time. A stage that is late is still asked once more, and Done then
// counts. A late wait is done without being asked.
void Bot::RunErrand() {
    if (stageEnds < 0) stageEnds = Time::Now() + errand.front().seconds;
    const Stage& stage = errand.front();
    const bool isLate = Time::Now() >= stageEnds;
    // The step may push new stages while the reference to the current one is in use. That holds
    // because adding at the end of a deque leaves references to its elements valid; a vector would
    // not do here.
    const Progress progress = isLate && stage.isWait ? Progress::Done : stage.step();
    if (progress == Progress::Failed || (progress == Progress::Going && isLate)) return Rest();
    if (progress == Progress::Done) {
        errand.pop_front();
        stageEnds = -1;
    }
    // Aiming comes after the step, so a teleport or a new target made in this frame is already
    // taken into account.
    if (!errand.empty()) Aim();
}

// The position is read when the stage runs, not when it is queued, since the thing may have moved
// by then. If it is gone, or no spot near it will do, the errand fails.
void Bot::GoTo(SceneObject& thing, float metres, double settleSeconds) {
    Then(0.1, [this, where = Ref<SceneObject>(&thing), metres] {
        return where && StandNear(MiddleOf(*where), metres) ? Progress::Done : Progress::Failed;
    });
    Wait(settleSeconds);
}

// The stages keep a reference to the binding, so it must outlive them, as the shared action
// bindings do. If another failure cuts the errand short in between, Rest does the releasing.
void Bot::Hold(const ActionBinding& action, double seconds) {
    Then(0.1, [this, &action] {
        peer.Press(action);
        return Progress::Done;
    });
    Wait(seconds);
    Then(0.1, [this, &action] {
        peer.Release(action);
        return Progress::Done;
    });
}

void Bot::WalkForwardUntil(double seconds, std::function<bool()> arrived) {
    Then(0.1, [this] {
        peer.Hold(Actions::Move, {0, 1});
        return Progress::Done;
    });
    // Running out of time here fails the errand, so the release queued below is not reached and
    // Rest stops the walking instead.
    Then(seconds, [arrived = std::move(arrived)] { return arrived() ? Progress::Done : Progress::Going; });
    Then(0.1, [this] {
        peer.Release(Actions::Move);
        return Progress::Done;
    });
}

void Bot::Pick(SceneObject& item) {
    AimAt(&item);
    GoTo(item, 1.3f);
    Hold(Actions::Interact, 0.2);
    // Gives the item 1.5 seconds to appear in the hand. If it does not, for instance because
    // somebody else took it first, the rest of the errand is dropped.
    Then(1.5, [this] { return IsHolding() ? Progress::Done : Progress::Going; });
}

void Bot::ThrowAway() {
    Then(0.1, [this] {
        AimAt(nullptr);
        turnRate = 0;
        peer.Local<TovPlayerController>().SetLookY(-20);
        return Progress::Done;
    });
    Hold(Actions::Interact, 0.1);
    Then(1.5, [this] { return IsHolding() ? Progress::Going : Progress::Done; });
}

// Queues nothing when the tool is already in hand, and also when none lies free. Callers cannot
// tell these apart at once, so their next stage checks the hand and fails if the tool is not
// there.
void Bot::Arm(const Template& tool) {
    if (IsHolding(&tool)) return;
    auto* found = AnyOf<HeldItemInteractable>(
        [&](HeldItemInteractable& item) { return item.Object().Source() == &tool && !item.Holder(); });
    if (!found) return;
    if (IsHolding()) ThrowAway();
    Pick(found->Object());
}

void Bot::Scan() {
    Arm(WandTemplate());
    // The bag is chosen after arming, as bags may be moved or picked up meanwhile. The stages
    // queued from inside this one land behind it, and since it is the last of the scan they run
    // next and in order.
    Then(0.1, [this] {
        auto* bag = AnyOf<BagInteractable>(
            [](BagInteractable& bag) { return !bag.Holder() && !IsNearTheStash(bag.Object().Position()); });
        if (!bag || !IsHolding(&WandTemplate())) return Progress::Failed;
        AimAt(bag->centerOfBagTransform ? bag->centerOfBagTransform.Get() : &bag->Object(), Vec3{});
        GoTo(bag->Object(), 1.8f);
        Hold(Actions::Attack, 1.3);
        return Progress::Done;
    });
}

// The number is how many attempts remain: with 3, a miss queues the errand again with 2, then 1,
// and a miss after that ends it. Arming again costs nothing while the taser is still held.
void Bot::Tase(int shots) {
    Arm(TaserTemplate());
    // Chosen once armed, since smugglers move on; one may be out of sight for a moment.
    Then(2, [this, shots] {
        if (!IsHolding(&TaserTemplate())) return Progress::Failed;
        PlayerRagdollManager* whom = SomeSmuggler(false);
        if (!whom) return Progress::Going;
        ShootTaserAt(*whom, shots);
        return Progress::Done;
    });
}

void Bot::ShootTaserAt(PlayerRagdollManager& smuggler, int shots) {
    AimAt(&smuggler.Object());
    // The charge fills only while the trigger is held, and the ray leaves along the view when it is full: so the
    // trigger stays down while the smuggler is in reach with nothing in between, and otherwise the officer lets go and
    // closes in again.
    Then(4, [this, whom = Ref<PlayerRagdollManager>(&smuggler), pressedAt = std::optional<double>()]() mutable {
        if (!whom || !IsHolding(&TaserTemplate())) return Progress::Failed;
        const bool isCharged = pressedAt && Time::Now() - *pressedAt > Taser().chargeSeconds + 0.1;
        if (isCharged || whom->IsRagdollActive()) {
            peer.Release(Actions::Attack);
            return Progress::Done;
        }
        if (!CloseInUntilInClearView(*whom, ShootingMetres, Taser().layerMask)) {
            peer.Release(Actions::Attack);
            pressedAt.reset();
            return Progress::Going;
        }
        if (!pressedAt) {
            peer.Press(Actions::Attack);
            pressedAt = Time::Now();
        }
        return Progress::Going;
    });
    // Half a second for the hit to show on this peer before the next stage judges whether the
    // smuggler went down.
    Wait(0.5);
    Then(0.1, [this, whom = Ref<PlayerRagdollManager>(&smuggler), shots] {
        if (whom && whom->IsRagdollActive())
            ArrestOrGrab(*whom);
        else if (shots > 1)
            Tase(shots - 1);
        return Progress::Done;
    });
}

// Says false even after a successful teleport, so the caller looks again on a later frame from
// where the eye really is. Places are tested beforehand by adding the eye's present height and
// offset to the feet, so that one behind a wall or too far off is not taken.
bool Bot::CloseInUntilInClearView(const PlayerRagdollManager& smuggler, float metres, LayerMask mask) {
    const Vec3 eye = peer.Local<TovPlayerController>().cameraTransform->Position();
    if (IsInClearView(smuggler, eye, metres, mask)) return true;
    const Vec3 eyeAboveFeet = eye - peer.Player().Position();
    StandNear(MiddleOf(smuggler.Object()), 2.5f,
              [&](Vec3 feet) { return IsInClearView(smuggler, feet + eyeAboveFeet, metres, mask); });
    return false;
}

bool Bot::IsInClearView(const PlayerRagdollManager& smuggler, Vec3 eye, float metres, LayerMask mask) {
    const Vec3 line = MiddleOf(smuggler.Object()) - eye;
    if (Length(line) > metres) return false;
    // The ray goes 0.5 past the middle of the body so that it does not stop short of the collider.
    // Roots are compared because the collider that was hit may sit on a part below the smuggler's
    // own object. No hit at all counts as not in view.
    const auto hits = Physics::Current().RaycastAll(eye, Normalized(line), Length(line) + 0.5f, mask);
    return !hits.empty() && &hits.front().collider->Object().Root() == &smuggler.Object();
}

const RaycastWeapon& Bot::Taser() {
    for (const RaycastWeapon* weapon : peer.Player().GetAll<RaycastWeapon>())
        if (weapon->weaponName == TaserTemplate().name) return *weapon;
    throw std::logic_error("A player has no taser.");
}

void Bot::Dive(PlayerRagdollManager& smuggler) {
    AimAt(nullptr);
    person = &smuggler;
    // A dive from where the smuggler was a moment before mostly lands on nothing: the officer closes in again until
    // the smuggler has stood near and in clear view for as long as the host takes to see it too.
    Then(4, [this, whom = Ref<PlayerRagdollManager>(&smuggler), inViewSince = std::optional<double>()]() mutable {
        // A smuggler who is already down needs no dive, so the errand is given up and a later plan
        // can go for the arrest.
        if (!whom || whom->IsRagdollActive()) return Progress::Failed;
        if (!CloseInUntilInClearView(*whom, DivingMetres, Layers::Aimable)) {
            inViewSince.reset();
            return Progress::Going;
        }
        if (!inViewSince) inViewSince = Time::Now();
        return Time::Now() - *inViewSince >= 0.5 ? Progress::Done : Progress::Going;
    });
    Hold(Actions::Tackle, 1);
    Wait(0.4);
    Then(0.1, [this, whom = Ref<PlayerRagdollManager>(&smuggler)] {
        // Only a player can be booked; a traveller is let go.
        if (IsCarryingAPlayer())
            Book();
        else if (IsCarrying())
            Hold(Actions::Block, 0.1);
        else if (whom && whom->IsRagdollActive())
            ArrestOrGrab(*whom);
        return Progress::Done;
    });
}

// When just one of Arrest and Book is favoured, that one is chosen for certain. With both or
// neither it is an arrest 4 times in 10. An arrest holds Interact for 3.6 seconds; the other way
// takes hold of the body with Block and books it if it is then being carried.
void Bot::ArrestOrGrab(PlayerRagdollManager& smuggler) {
    AimAt(nullptr);
    person = &smuggler;
    GoTo(smuggler.Object(), 1.3f);
    const bool isOneFavoured = favoured.contains(Errand::Arrest) != favoured.contains(Errand::Book);
    if (isOneFavoured ? favoured.contains(Errand::Arrest) : Chance(0.4)) return Hold(Actions::Interact, 3.6);
    Hold(Actions::Block, 0.1);
    Wait(0.5);
    Then(0.1, [this] {
        if (IsCarryingAPlayer()) Book();
        return Progress::Done;
    });
}

// Expects a player to be carried already. Without a desk nothing is queued, and otherwise the
// officer is placed 2.5 in front of it and walks until the desk is what the interactor points at,
// since Interact pressed sooner would not meet it.
void Bot::Book() {
    auto* desk = peer.GetWorld().Find<JailInteractableFix>();
    if (!desk) return;
    Then(0.1, [this, desk = Ref<SceneObject>(&desk->Object())] {
        if (!desk) return Progress::Failed;
        AimAt(desk.Get(), Axis::Up * 1.9f);
        // In front of the desk, where the way to it is clear on either level: beside it on the island stands the
        // kennel.
        const Pose& fixture = Plan().cell.jailFixture;
        peer.Local<TovPlayerController>().Teleport(Flat(fixture.position + fixture.rotation * Axis::Forward * 2.5f));
        return Progress::Done;
    });
    Wait(0.5);
    WalkForwardUntil(3,
                     [this] { return dynamic_cast<JailInteractableFix*>(peer.Local<PlayerInteractor>().Hovered()); });
    Hold(Actions::Interact, 0.1);
}

void Bot::LockDown() {
    auto* button = peer.GetWorld().Find<LockdownButtonInteractable>();
    if (!button) return;
    Then(0.1, [this, button = Ref<SceneObject>(&button->Object())] {
        if (!button) return Progress::Failed;
        AimAt(button.Get(), Axis::Up * 0.2f);
        peer.Local<TovPlayerController>().Teleport(Flat(Plan().post.lockdownButton.position) + Axis::Forward * 1.5f);
        return Progress::Done;
    });
    Wait(0.5);
    Hold(Actions::Interact, 0.2);
}

// An item counts as in the stash by its position raised by 0.1, so that one lying on the floor is
// not missed. Without a free one there the hands are left as they are.
void Bot::FetchContraband() {
    auto* item = AnyOf<HeldItemInteractable>([](HeldItemInteractable& item) {
        return item.itemContrabandStars > 0 && !item.Holder() &&
               Plan().stash.room.Contains(item.Object().Position() + Axis::Up * 0.1f);
    });
    if (!item) return;
    if (IsHolding()) ThrowAway();
    Pick(item->Object());
}

void Bot::ShowUp() {
    Then(0.1, [this] {
        const Bounds& hall = Plan().hall;
        const Vec3 somewhere{Between(hall.min.x, hall.max.x), 0, Between(hall.min.z, hall.max.z)};
        // The same two tests decide in SomeSmuggler whom officers go after, so they should change
        // together; a smuggler placed by looser rules would be passed over.
        const auto isOut = [](Vec3 feet) {
            return Plan().hall.Contains(feet + Axis::Up * 0.1f) && !Plan().stash.room.Contains(feet + Axis::Up * 0.1f);
        };
        return StandNear(somewhere, 1, isOut) ? Progress::Done : Progress::Failed;
    });
    Wait(Between(4, 8));
}

// Both ways here lead through a check that contraband is held, so the item exists when bags are
// asked whether they can store it. The hand becoming empty is the sign that it went in. Six times
// in ten the smuggler then picks the bag up.
void Bot::Pack() {
    const HeldItemInteractable* held = peer.Local<PlayerInteractor>().CurrentHeldItem();
    auto* bag =
        AnyOf<BagInteractable>([&](BagInteractable& bag) { return !bag.Holder() && bag.CanStoreItemInsideBag(held); });
    if (!bag) return;
    AimAt(bag->centerOfBagTransform ? bag->centerOfBagTransform.Get() : &bag->Object(), Vec3{});
    GoTo(bag->Object(), 1.3f);
    Hold(Actions::Interact, 0.2);
    Then(1.5, [this] { return IsHolding() ? Progress::Going : Progress::Done; });
    if (Chance(0.6)) Pick(bag->Object());
}

// With no target and no turning, the view keeps facing forward, so walking straight on from 2
// behind the door leads through it. Having boarded is read from the position alone: z below 0 or
// above 60.
void Bot::Board() {
    const Pose& door = Plan().gate.door.pose;
    Then(0.1, [this, door] {
        auto& controller = peer.Local<TovPlayerController>();
        AimAt(nullptr);
        controller.polarTransform->SetRotation(LookRotation(Axis::Forward));
        controller.SetLookY(0);
        turnRate = 0;
        controller.Teleport(Flat(door.position) + Axis::Back * 2.f);
        return Progress::Done;
    });
    Wait(0.4);
    // If neither bound is crossed within 4 seconds the errand fails, and a later plan may try
    // again.
    WalkForwardUntil(4, [this] {
        const float z = peer.Player().Position().z;
        return z < 0 || z > 60;
    });
}

bool Bot::IsOfficer() {
    return peer.Local<PlayerModeManager>().isAgent;
}

// Without a tool, anything in the hand counts. With one, the item must have been made from that
// very template.
bool Bot::IsHolding(const Template* tool) {
    const HeldItemInteractable* held = peer.Local<PlayerInteractor>().CurrentHeldItem();
    return held && (!tool || held->Object().Source() == tool);
}

bool Bot::IsCarrying() {
    return peer.Local<PlayerTackle>().IsHoldingSomeoneSynced();
}

bool Bot::IsCarryingAPlayer() {
    return IsCarrying() && peer.Local<BitePoliceDogMode>().bittenPlayerSyncVar.Get();
}

// Leaves out the peer's own player, bodies without a role, officers, those hiding, and anyone
// outside the hall or in the stash. Among the rest the choice is random, so calls in a row may
// name different smugglers.
PlayerRagdollManager* Bot::SomeSmuggler(bool down) {
    SceneObject& self = peer.Player();
    return AnyOf<PlayerRagdollManager>([&](PlayerRagdollManager& body) {
        const auto* role = body.Object().Get<PlayerModeManager>();
        const Vec3 feet = body.Object().Position() + Axis::Up * 0.1f;
        return &body.Object() != &self && role && !role->isAgent && body.IsRagdollActive() == down && !body.isHiding &&
               Plan().hall.Contains(feet) && !Plan().stash.room.Contains(feet);
    });
}

template <class T>
T* Bot::AnyOf(const std::function<bool(T&)>& fits) {
    std::vector<T*> found = peer.FindAll<T>();
    std::erase_if(found, [&](T* each) { return !fits(*each); });
    return found.empty() ? nullptr : found[random() % found.size()];
}

// Text that does not begin with a number gives seed 0 and not 1, as the default applies only when
// the variable is unset.
uint64_t SoakSeed() {
    const char* seed = std::getenv("ROVIRAZ_SOAK_SEED");
    return seed ? std::strtoull(seed, nullptr, 10) : 1;
}

SyncedState SynchronisedState(Peer& peer) {
    SyncedState state;
    for (const NetObject* object : peer.Service<NetDirectory>().Spawned()) {
        const SceneObject& root = object->Object();
        const std::string name = fmt::format("{} {}", object->NetId(), root.Source() ? root.Source()->name : root.name);
        // An entry without bytes stands for the object itself, so one that has no variables still
        // shows up as a difference when the other peer lacks it.
        state[name] = {};
        for (const NetComponent* component : object->NetComponents()) {
            for (int index = 0; const Variable* variable : component->Variables()) {
                NetWriter writer;
                variable->WriteWhole(writer);
                state[fmt::format("{}/{}#{}", name, component->ClassName(), index++)].assign(writer.Bytes().begin(),
                                                                                             writer.Bytes().end());
            }
        }
    }
    return state;
}

// The first pass finds what differs or is missing from b, and the second adds only what a lacks,
// so no name is listed twice.
std::vector<std::string> Differences(const SyncedState& a, const SyncedState& b) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : a)
        if (!b.contains(name) || b.at(name) != bytes) names.push_back(name);
    for (const auto& [name, bytes] : b)
        if (!a.contains(name)) names.push_back(name);
    return names;
}

// Peers have separate objects for the same player, so the player is matched by network id and not
// by address. A peer asked about itself uses the object's own flag instead of the connection.
std::set<uint32_t> OwnedBy(Peer& peer, Peer& owner) {
    const uint32_t player = owner.Player().Get<NetObject>()->NetId();
    std::set<uint32_t> owned;
    for (const NetObject* object : peer.Service<NetDirectory>().Spawned()) {
        const Connection* connection = object->Owner();
        const SceneObject* ownersPlayer = connection ? connection->Player() : nullptr;
        const bool isOwners =
            &peer == &owner ? object->IsOwned() : ownersPlayer && ownersPlayer->Get<NetObject>()->NetId() == player;
        if (isOwners) owned.insert(object->NetId());
    }
    return owned;
}

std::map<std::string, Pose> CarriedPoses(Peer& peer) {
    std::map<std::string, Pose> poses;
    for (NetworkTransform* carrier : peer.FindAll<NetworkTransform>()) {
        // Carriers that are not running or not spawned are left out, so one that is active on a
        // single side turns up in Strays as missing or as only here.
        if (!carrier->IsRunning() || !carrier->IsSpawned()) continue;
        const SceneObject& root = carrier->Object().Root();
        const Pose pose = carrier->worldSpace ? carrier->Object().WorldPose() : carrier->Object().LocalPose();
        // The id has to come first in the name, because Strays reads it back from there. The
        // component index keeps two carriers on one object apart.
        poses[fmt::format("{} {}#{}", carrier->NetId(), root.Source() ? root.Source()->name : root.name,
                          carrier->ComponentIndex())] = {carrier->syncPosition ? pose.position : Vec3{},
                                                         carrier->syncRotation ? pose.rotation : Quat{}};
    }
    return poses;
}

std::vector<std::string> Strays(const std::map<std::string, Pose>& host, const std::map<std::string, Pose>& peer,
                                float metres, float degrees, const std::set<uint32_t>& mayBeOff) {
    // Reading stops at the first character that is not a digit, so "12 Bag#0" gives 12. A name
    // without a leading number would throw.
    const auto isExcused = [&](const std::string& name) { return mayBeOff.contains(std::stoul(name)); };
    std::vector<std::string> names;
    for (const auto& [name, pose] : peer) {
        const auto truth = host.find(name);
        if (truth == host.end()) {
            if (!isExcused(name)) names.push_back(name + " only here");
            continue;
        }
        const float turn = Angle(truth->second.rotation, pose.rotation);
        // Excused objects are measured too when both sides carry them; the excuse covers only
        // poses found on one side. A pose exactly at a limit passes: with 0.5 metres allowed, 0.5
        // is in order and 0.6 is reported.
        if (Distance(truth->second.position, pose.position) > metres || turn > degrees)
            names.push_back(fmt::format("{} at {} for {}, turned {:.1f} degrees", name, pose.position,
                                        truth->second.position, turn));
    }
    for (const auto& [name, pose] : host)
        if (!peer.contains(name) && !isExcused(name)) names.push_back(name + " missing");
    return names;
}

// The two are asked separately, so the set is empty when the player carries nobody.
std::set<uint32_t> CarriedByOwnPlayer(Peer& peer) {
    const auto& grip = peer.Local<BitePoliceDogMode>();
    std::set<uint32_t> carried;
    if (const NpcRagdollManager* npc = grip.bittenNpcSyncVar) carried.insert(npc->NetId());
    if (const PlayerRagdollManager* player = grip.bittenPlayerSyncVar) carried.insert(player->NetId());
    return carried;
}

} // namespace Roviraz
