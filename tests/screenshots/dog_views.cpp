#include "content/dog/dog_body.hpp"
#include "content/levels/terminal_plan.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/world.hpp"
#include "match/player_mode_manager.hpp"
#include "npc/dog/dog_cage_interactable.hpp"
#include "npc/dog/dog_cage_manager.hpp"
#include "npc/dog/police_dog.hpp"
#include "screenshots/studio.hpp"
#include "support/play.hpp"

namespace Roviraz {
namespace {

constexpr const char* Moods[]{"Breathing", "WigglingTail", "Walking01", "Walking02",
                              "Running",   "Eating",       "Angry",     "Sitting"};

/// Every mood in a row, stopped a third of the way into its clip.
void ShootMoods(Studio& studio, float yaw, const std::string& suffix) {
    World& world = studio.NewWorld();
    for (size_t mood = 0; mood < std::size(Moods); ++mood) {
        SceneObject& spot = world.Create(Moods[mood], {1.25f * (float(mood) - 3.5f), 0, 0}, Euler(0, yaw, 0));
        const DogBody body = AddDogBody(spot);
        body.animator->SetInteger("AnimationID", int(mood));
        body.animator->Advance(0.02f);
        body.animator->CrossFade(Moods[mood], 0, 0.3f);
        body.animator->Advance(0);
        body.animator->SetEnabled(false);
    }
    world.Step(0.02f);
    studio.Look(world, {0, 2.2f, -9}, {0, 0.5f, 0}, 36);
    studio.Shoot(world, suffix);
}

const Screenshot moods("dog-moods", [](Studio& studio) {
    ShootMoods(studio, 200, "front");
    ShootMoods(studio, 110, "side");
});

/// An officer's view of the kennel at the start of a match, and again with its door open.
void ShootKennel(Studio& studio, const std::string& level) {
    Party party({.scene = level,
                 .prepare =
                     [&studio](World& world, int index) {
                         if (index == 1) studio.Attach(world);
                     },
                 .signIn = true});
    MakeOfficer(party, party.Guest());
    StartMatch(party);
    const Pose kennel = PlanOf(party.Host().GetWorld()).post.dogCage;
    const Vec3 front = kennel.position + kennel.rotation * Vec3(0.8f, 0, 3.2f);
    PlaceAt(party, party.Guest(), front);
    LookAt(party, party.Guest(), kennel.position + Vec3(0, 0.7f, 0));
    party.Step(1);
    studio.Shoot(party.Guest().GetWorld(), level == "Level 1" ? "1" : "2");
    party.Host().Find<DogCageManager>().dogCageInteractable->isOpen = true;
    party.Step(1.5);
    studio.Shoot(party.Guest().GetWorld(), level == "Level 1" ? "1-open" : "2-open");
}

const Screenshot kennel("dog-kennel", [](Studio& studio) {
    ShootKennel(studio, "Level 1");
    ShootKennel(studio, "Level 2");
});

} // namespace
} // namespace Roviraz
