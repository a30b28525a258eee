/*
 * Builds either terminal in two steps: the building is raised first, then Populate sets the
 * working fixtures into it from the matching plan. Both levels share Populate, so they differ in
 * their building and their plan, not in the kinds of fixture added.
 */
#include "content/levels/terminal_scene.hpp"

#include "content/levels/attractions.hpp"
#include "content/levels/crowd.hpp"
#include "content/levels/curios/curios.hpp"
#include "content/levels/developer_tools.hpp"
#include "content/levels/match_fixtures.hpp"
#include "content/levels/props.hpp"
#include "content/levels/scenery/terminals.hpp"
#include "content/levels/screening.hpp"
#include "content/levels/seats.hpp"
#include "content/levels/terminal_plan.hpp"
#include "content/levels/view_cameras.hpp"
#include "content/levels/ways_around.hpp"
#include "content/screens/screens.hpp"
#include "content/templates/gadgets.hpp"
#include "content/templates/weapons.hpp"
#include "engine/core/world.hpp"

namespace Roviraz {
namespace {

/// Everything in a terminal that has behaviour, in the order in which it hears of events.
void Populate(World& world, const TerminalPlan& plan) {
    // Moving a call changes which fixture reacts first to a shared event, so a new one needs its
    // place chosen with care.
    AddViewCameras(world);
    AddMatch(world, plan);
    AddArmoury(world, plan);
    AddGadgetSpawners(world, plan);
    AddScreening(world, plan);
    AddProps(world, plan);
    AddWaysAround(world, plan);
    AddSeats(world, plan);
    AddAttractions(world, plan);
    AddCrowd(world, plan);
    AddDeveloperTools(world);
    AddCurios(world, plan);
    AddInterface(world, plan.menuCamera);
}

} // namespace

void BuildMainTerminal(World& world) {
    RaiseMainTerminal(world);
    Populate(world, MainTerminalPlan());
}

void BuildIslandTerminal(World& world) {
    // The building and the plan must belong to the same level; nothing here checks that they
    // agree.
    RaiseIslandTerminal(world);
    Populate(world, IslandTerminalPlan());
}

} // namespace Roviraz
