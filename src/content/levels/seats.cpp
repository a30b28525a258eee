#include "content/levels/seats.hpp"

#include "content/levels/scenery/furniture.hpp"
#include "content/levels/scenery/terminal.hpp"
#include "content/levels/terminal_plan.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "facilities/chair_interactable.hpp"
#include "helpers/layers.hpp"

namespace Roviraz {
namespace {

/// From the seated body's place up to the middle of its cushion, and out to where one who stands up is put.
constexpr Vec3 Cushion{0, 0.8f, 0};
constexpr Vec3 StandUp{0, 0.35f, 0.8f};

void AddChair(World& world, const Pose& place) {
    SceneObject& seat = world.Create("Seat", place.position, place.rotation);
    // It can be pointed at, but the seat row itself is what stops people.
    seat.SetLayer(Layers::Hotspot);
    seat.Add<BoxCollider>(Vec3(0.62f, 0.3f, 0.56f), Cushion);
    auto& chair = seat.Add<ChairInteractable>();
    chair.tutorialHoveredInteractText = "Sit";
    chair.sitPoint = seat;
    chair.exitPoint = seat.AddChild("Exit", StandUp);
}

} // namespace

void AddSeats(World& world, const TerminalPlan& plan) {
    const std::vector<Pose> places = SeatIslandPlaces(SeatsPerRow);
    for (const TerminalPlan::Seating& seating : plan.seating)
        for (const Pose& island : SeatIslands(seating))
            for (const Pose& place : places)
                AddChair(world, {island.position + island.rotation * place.position, island.rotation * place.rotation});
}

} // namespace Roviraz
