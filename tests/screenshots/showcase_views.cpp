#include "content/levels/terminal_plan.hpp"
#include "content/templates/dynamite.hpp"
#include "content/templates/weapons.hpp"
#include "engine/input/input.hpp"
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
        : Party({.scene = std::move(scene), .frameSeconds = 1 / 30.f, .prepare = [&studio](World& world, int) {
                     world.Service<Input>().SetScreenSize(studio.Size());
                 }}) {
        MakeOfficer(*this, Host());
        StartMatch(*this, true);
        Step(100);
    }
};

void ShootPostcard(Studio& studio, Peer& peer, Vec3 from, Vec3 at, const std::string& suffix) {
    World& world = peer.GetWorld();
    studio.Look(world, from, at, 55);
    studio.ShootBare(world, suffix);
}

/// Stands some travellers round a point, and sets dynamite off among them.
void StageBlast(Party& party, Vec3 middle) {
    auto& manager = party.Host().Find<NpcManager>();
    for (int i = 0; i < 7; ++i) {
        ++manager.maxConcurrentNpcs;
        const Quat facing = Euler(0, 50 * float(i) + 20, 0);
        manager.ServerSpawnNpc({middle + facing * Vec3(0, 0, 2.4f + float(i % 3) * 0.6f), facing}, true);
    }
    party.StepFrames(2);
    party.Host().GetWorld();
    DynamiteInteractable::ServerBlastAt(DynamiteTemplate(), {middle + Axis::Up * 0.3f});
    party.Step(0.3);
    for (ScreenEffect* flash : party.Host().FindAll<ScreenEffect>()) flash->weight = 0;
}

/// The pictures of the README.
const Screenshot showcase("showcase", [](Studio& studio) {
    BusyMatch match(studio);
    Peer &officer = match.Host(), &smuggler = match.Guest();

    GiveItem(match, officer, TaserTemplate());
    PlaceAt(match, officer, {5.2f, 0, 7});
    LookAt(match, officer, {8.2f, 1.9f, 0});
    match.Step(0.5);
    studio.Shoot(officer.GetWorld(), "checkpoint");

    PlaceAt(match, smuggler, {3.6f, 0, -15});
    LookAt(match, smuggler, {8, 2.3f, 0});
    match.Step(0.5);
    studio.Shoot(smuggler.GetWorld(), "queue");

    ShootPostcard(studio, officer, {-5.5f, 2.6f, -51}, {3, 3.4f, -25}, "landside");
    ShootPostcard(studio, officer, {22, 8.5f, -15}, {-3, 2.5f, -36}, "overview");
    StageBlast(match, {3, 0, -20});
    ShootPostcard(studio, officer, {7.5f, 2, -28}, {2.5f, 2.8f, -18}, "blast");
});

const Screenshot island("showcase-island", [](Studio& studio) {
    BusyMatch match(studio, "Level 2");
    ShootPostcard(studio, match.Host(), {-6, 2.8f, -39}, {3, 3.2f, -15}, {});
});

} // namespace
} // namespace Roviraz
