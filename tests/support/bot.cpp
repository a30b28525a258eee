#include "support/bot.hpp"

#include "engine/physics/physics.hpp"
#include "helpers/layers.hpp"
#include "player/actions.hpp"
#include "player/interaction/interactable.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "player/tov_player_controller.hpp"
#include "replication/net_directory.hpp"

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

} // namespace

void Bot::Think() {
    if (!peer.HasPlayer()) return;
    auto& controller = peer.Local<TovPlayerController>();
    if (Time::Now() >= nextPlan) {
        nextPlan = Time::Now() + Between(2, 6);
        Chance(0.5) ? Visit() : Roam();
    }
    if (Time::Now() >= nextPress) PressSomething();

    if (!target) return controller.Look({turnRate * Time::Delta(), 0});
    const Vec3 angles =
        EulerAngles(LookRotation(target->Position() + Axis::Up * 0.2f - controller.cameraTransform->Position()));
    controller.polarTransform->SetRotation(Euler(0, angles.y, 0));
    controller.SetLookY(DeltaAngle(0, angles.x));
}

void Bot::Rest() {
    for (const ActionBinding* action : Buttons) peer.Release(*action);
    peer.Release(Actions::Move);
    peer.Release(Actions::Sprint);
}

void Bot::Roam() {
    target = nullptr;
    turnRate = Between(-60, 60);
    peer.Local<TovPlayerController>().SetLookY(Between(-10, 20));
    peer.Hold(Actions::Move, {Between(-0.5f, 0.5f), 1});
    Chance(0.4) ? peer.Press(Actions::Sprint) : peer.Release(Actions::Sprint);
}

void Bot::Visit() {
    const auto things = peer.FindAll<Interactable>();
    const auto& body = peer.Local<PlayerRagdollManager>();
    if (things.empty() || body.IsRagdollActive() || body.isHiding) return;
    SceneObject& thing = things[random() % things.size()]->Object();
    const auto* person = thing.Get<PlayerRagdollManager>();
    target = person ? person->GetCurrentChestTransform() : &thing;
    const Vec3 place = Flat(target->Position()) + Euler(0, Between(0, 360), 0) * Axis::Forward * 1.6f;

    // It stays on its own side of the world, and turns up only where it can stand.
    const bool isSameBuilding = std::abs(place.x - peer.Player().Position().x) < 70;
    const bool hasFloor = Physics::Current().Raycast(place + Axis::Up, Axis::Down, 1.2f, Layers::Walls).has_value();
    if (!isSameBuilding || !hasFloor || Physics::Current().CheckSphere(place + Axis::Up, 0.7f, Layers::Walls))
        return Roam();
    peer.Local<TovPlayerController>().Teleport(place);
    peer.Hold(Actions::Move, {0, 0.1f});
}

void Bot::PressSomething() {
    for (const ActionBinding* action : Buttons) peer.Release(*action);
    nextPress = Time::Now() + (Chance(0.15) ? Between(1.6f, 3.6f) : Between(0.1f, 0.8f));
    if (Chance(0.7)) peer.Press(*Buttons[random() % Buttons.size()]);
}

SyncedState SynchronisedState(Peer& peer) {
    SyncedState state;
    for (const NetObject* object : peer.Service<NetDirectory>().Spawned()) {
        const SceneObject& root = object->Object();
        const std::string name = fmt::format("{} {}", object->NetId(), root.Source() ? root.Source()->name : root.name);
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

std::vector<std::string> Differences(const SyncedState& a, const SyncedState& b) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : a)
        if (!b.contains(name) || b.at(name) != bytes) names.push_back(name);
    for (const auto& [name, bytes] : b)
        if (!a.contains(name)) names.push_back(name);
    return names;
}

} // namespace Roviraz
