/*
 * Fills a terminal with travellers and photographs it from fixed viewpoints, then adds one who is
 * knocked over and finally starts boarding. The host runs the crowd and the events, while the
 * pictures come from the guest's world.
 */
#include "content/levels/terminal_plan.hpp"
#include "match/game_manager.hpp"
#include "npc/npc_ai_controller.hpp"
#include "npc/npc_manager.hpp"
#include "npc/npc_ragdoll_manager.hpp"
#include "screenshots/studio.hpp"
#include "support/play.hpp"

namespace Roviraz {
namespace {

/// A full terminal, as a guest sees it.
const Screenshot crowd("crowd", [](Studio& studio) {
    // Frames twice as long as at 60 a second: the 105 seconds of filling take 3150 steps.
    Party party({.frameSeconds = 1 / 30.f, .signIn = true});
    StartMatch(party, true);
    party.Step(105);
    const auto shoot = [&](const char* name, Vec3 from, Vec3 at) {
        World& world = party.Guest().GetWorld();
        studio.Attach(world);
        studio.Look(world, from, at);
        studio.ShootBare(world, name);
    };
    const Pose menu = MainTerminalPlan().menuCamera;
    shoot("hall", menu.position, menu.position + menu.rotation * Axis::Forward);
    shoot("queue", {4, 2.2f, -15}, {9, 1, -4});
    shoot("shops", {19, 1.7f, -43}, {27, 1.2f, -46});
    const Vec3 mirror = MainTerminalPlan().lobby.mirror.position;
    shoot("mannequin", mirror + Vec3(-6, 1.7f, 0), mirror + Vec3(0, 1.3f, 1));
    shoot("lounge", {7, 2.6f, 27}, {0, 1, 42});

    auto& manager = party.Host().Find<NpcManager>();
    // The crowd may already be at its limit, so one more place is made for the traveller who is to
    // fall.
    ++manager.maxConcurrentNpcs;
    NpcAiController& victim = *manager.ServerSpawnNpc({QuietSpot}, false);
    victim.Object().Get<NpcRagdollManager>()->ServerBeginRagdoll({12, 10, 0}, {}, true);
    party.Step(2);
    shoot("fallen", QuietSpot + Vec3(1.5f, 1.7f, -3.5f), QuietSpot + Vec3(1.5f, 0.4f, 0));

    party.Host().Find<GameManager>().ServerBeginBoarding();
    // Gives the travellers time to set off for the gate.
    party.Step(3);
    shoot("boarding", {5, 2.2f, 39}, {0, 1.2f, 50});
});

} // namespace
} // namespace Roviraz
