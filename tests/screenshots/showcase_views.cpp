/*
 * Stages busy matches and takes the showcase pictures from them. BusyMatch gives out the roles,
 * starts the match and lets it run, and the views then arrange players or travellers and shoot. A
 * player's own screen goes through Studio::Shoot, while ShootPostcard uses a free camera without
 * the interface. The renderers that ShootPostcard hides are not shown again, so the order of
 * pictures within one match matters.
 */
#include "content/levels/terminal_plan.hpp"
#include "content/templates/bags.hpp"
#include "content/templates/contraband_items.hpp"
#include "content/templates/dynamite.hpp"
#include "content/templates/screening_tools.hpp"
#include "engine/input/input.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/screen_effect.hpp"
#include "gadgets/dynamite_interactable.hpp"
#include "npc/npc_ai_controller.hpp"
#include "npc/npc_manager.hpp"
#include "screenshots/studio.hpp"
#include "support/play.hpp"

namespace Roviraz {
namespace {

/// A match in a full terminal: the host is an officer and the guest a smuggler.
struct BusyMatch : Party {
    explicit BusyMatch(Studio& studio, std::string scene = "Level 1")
        : Party({.scene = std::move(scene),
                 .frameSeconds = 1 / 30.f,
                 .prepare = [&studio](World& world, int) { world.Service<Input>().SetScreenSize(studio.Size()); },
                 .signIn = true}) {
        MakeOfficer(*this, Host());
        StartMatch(*this, true);
        Step(100);
    }
};

// What counts is the level distance from the lens to an object's root, so a whole figure goes at
// once: one standing 3 across and 4 along is 5 away and vanishes.
void ShootPostcard(Studio& studio, Peer& peer, Vec3 from, Vec3 at, const std::string& suffix) {
    World& world = peer.GetWorld();
    // Nobody's head gets in the way of the lens.
    for (MeshRenderer* renderer : world.FindAll<MeshRenderer>())
        if (!renderer->isStatic && Length(Flat(renderer->Object().Root().Position() - from)) < 5.5f)
            renderer->SetEnabled(false);
    studio.Look(world, from, at, 55);
    studio.ShootBare(world, suffix);
}

/// Stands some travellers round a point, and sets dynamite off among them.
void StageBlast(Party& party, Vec3 middle) {
    auto& manager = party.Host().Find<NpcManager>();
    for (int i = 0; i < 7; ++i) {
        // The limit goes up with each spawn, so these seven fit even when the terminal is already
        // full.
        ++manager.maxConcurrentNpcs;
        // Travellers stand at 20, 70 and so on up to 320 degrees, at radii of 2.4, 3 and 3.6 in
        // turn.
        const Quat facing = Euler(0, 50 * float(i) + 20, 0);
        manager.ServerSpawnNpc({middle + facing * Vec3(0, 0, 2.4f + float(i % 3) * 0.6f), facing}, true);
    }
    party.StepFrames(2);
    party.Host().GetWorld();
    DynamiteInteractable::ServerBlastAt(DynamiteTemplate(), {middle + Axis::Up * 0.3f});
    party.Step(0.36);
    // Screen effects are zeroed after the last step, so no further step can raise them before the
    // picture.
    for (ScreenEffect* flash : party.Host().FindAll<ScreenEffect>()) flash->weight = 0;
}

/// The pictures of the README.
const Screenshot showcase("showcase", [](Studio& studio) {
    BusyMatch match(studio);
    Peer &officer = match.Host(), &smuggler = match.Guest();

    GiveItem(match, officer, WandTemplate());
    GiveItem(match, smuggler, ContrabandTemplate("Gold Bar"));
    PlaceAt(match, officer, {6.9f, 0, 6});
    LookAt(match, officer, {8.5f, 2.1f, 0});
    PlaceAt(match, smuggler, {8, 0, 0});
    LookAt(match, smuggler, {7.6f, 1.8f, 6});
    PlaceAt(match, smuggler, {8.3f, 0, 2.2f});
    studio.Shoot(officer.GetWorld(), "checkpoint");

    GiveItem(match, smuggler, SuitcaseTemplate());
    PlaceAt(match, smuggler, {3.6f, 0, -15});
    LookAt(match, smuggler, {8, 2.3f, 0});
    match.Step(0.5);
    studio.Shoot(smuggler.GetWorld(), "queue");

    ShootPostcard(studio, officer, {16, 5.6f, -19}, {-3, 3.2f, -36}, "landside");
    StageBlast(match, {3, 0, -20});
    // The lens is about 9.5 from the blast's centre and the ring reaches out 3.6 at most, so the
    // travellers start outside the 5.5 within which things are hidden.
    ShootPostcard(studio, officer, {7.2f, 1.7f, -28.5f}, {2.5f, 2.9f, -18}, "blast");
});

const Screenshot island("showcase-island", [](Studio& studio) {
    BusyMatch match(studio, "Level 2");
    ShootPostcard(studio, match.Host(), {-4, 3.3f, -36}, {3, 3.2f, -15}, {});
});

} // namespace
} // namespace Roviraz
