/*
 * Stages the pictures of the police dog: frozen poses in an empty world, the kennel on two levels,
 * and a chain of spoken commands in a live match. Each view is a callback handed to a
 * namespace-scope Screenshot, which the program's main function finds by name and runs with a
 * fresh Studio. In the match views the host's objects are changed directly while the guest's world
 * is the one attached and shot, so time has to be stepped between a change and its picture. The
 * commands in the last view build on each other, so their order matters.
 */
#include "content/dog/dog_body.hpp"
#include "content/levels/terminal_plan.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/world.hpp"
#include "match/player_mode_manager.hpp"
#include "match/player_revealing_actions.hpp"
#include "npc/dog/alert_police_dog_mode.hpp"
#include "npc/dog/bark_police_dog_mode.hpp"
#include "npc/dog/bite_police_dog_mode.hpp"
#include "npc/dog/dog_cage_interactable.hpp"
#include "npc/dog/dog_cage_manager.hpp"
#include "npc/dog/jump_police_dog_mode.hpp"
#include "npc/dog/police_dog.hpp"
#include "npc/dog/police_dog_ai.hpp"
#include "npc/dog/police_dog_interactable.hpp"
#include "npc/dog/police_dog_states.hpp"
#include "player/interaction/player_interactor.hpp"
#include "screenshots/studio.hpp"
#include "support/play.hpp"
#include "support/smuggling.hpp"
#include "voice/commands/player_voice_control_manager.hpp"

namespace Roviraz {
namespace {

// The order counts: an entry's index is sent to the animator as AnimationID and also sets its
// place in the row, while its text is the state name that CrossFade looks for.
constexpr const char* Moods[]{"Breathing", "WigglingTail", "Walking01", "Walking02",
                              "Running",   "Eating",       "Angry",     "Sitting"};

/// Every mood in a row, stopped a third of the way into its clip.
void ShootMoods(Studio& studio, float yaw, const std::string& suffix) {
    World& world = studio.NewWorld();
    for (size_t mood = 0; mood < std::size(Moods); ++mood) {
        // Subtracting 3.5 centres eight dogs on x = 0: the first stands at 1.25 * -3.5 = -4.375
        // and the last at 4.375. A longer or shorter list needs another middle.
        SceneObject& spot = world.Create(Moods[mood], {1.25f * (float(mood) - 3.5f), 0, 0}, Euler(0, yaw, 0));
        const DogBody body = AddDogBody(spot);
        body.animator->SetInteger("AnimationID", int(mood));
        body.animator->Advance(0.02f);
        // A fade of zero length jumps straight to phase 0.3 of the state. Advance(0) then applies
        // that pose without letting time pass, and disabling the animator keeps the later world
        // step from moving it on.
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
    // Index 1 is the first guest, so the studio is attached to that world and not to the host's.
    Party party({.scene = level,
                 .prepare =
                     [&studio](World& world, int index) {
                         if (index == 1) studio.Attach(world);
                     },
                 .signIn = true});
    MakeOfficer(party, party.Guest());
    StartMatch(party);
    const Pose kennel = PlanOf(party.Host().GetWorld()).post.dogCage;
    // Offsets are turned by the kennel's own rotation, so the same numbers give the same view
    // whichever way a level sets the kennel.
    const Vec3 front = kennel.position + kennel.rotation * Vec3(0.8f, 0, 3.2f);
    PlaceAt(party, party.Guest(), front);
    LookAt(party, party.Guest(), kennel.position + Vec3(0, 0.7f, 0));
    party.Step(1);
    studio.Shoot(party.Guest().GetWorld(), level == "Level 1" ? "1" : "2");
    // The door is opened on the host's object but the picture comes from the guest's world, so
    // time must pass before the shot for the change to arrive and the door to swing.
    party.Host().Find<DogCageManager>().dogCageInteractable->isOpen = true;
    party.Step(1.5);
    PlaceAt(party, party.Guest(), kennel.position + kennel.rotation * Vec3(-1.5f, 0, 3.6f));
    LookAt(party, party.Guest(), kennel.position + kennel.rotation * Vec3(-0.6f, 0.6f, 0.4f));
    party.Step(0.2);
    studio.Shoot(party.Guest().GetWorld(), level == "Level 1" ? "1-open" : "2-open");
}

const Screenshot kennel("dog-kennel", [](Studio& studio) {
    ShootKennel(studio, "Level 1");
    ShootKennel(studio, "Level 2");
});

/// The dog at work as its handler sees it: called out of its kennel, heeling with its marker up, leaping, biting a
/// smuggler who gave themselves away, and barking at a bag that it smelt contraband in.
const Screenshot work("dog-work", [](Studio& studio) {
    Party party({.prepare =
                     [&studio](World& world, int index) {
                         if (index == 1) studio.Attach(world);
                     },
                 .signIn = true});
    Peer& officer = party.Guest();
    MakeOfficer(party, officer);
    StartMatch(party);
    auto& kennel = party.Host().Find<DogCageManager>();
    // This is the host's dog. Commands and waiting conditions go through it, while the pictures
    // come from the officer's world.
    PoliceDog& dog = *kennel.ServerSpawnedDog();
    // Hands a command straight to the dog, with no sound to recognise. The speaker is given as the
    // host's view of that peer's voice control, because the dog lives in the host's world.
    const auto say = [&](VoskCommandType command, Peer& speaker) {
        dog.ServerOnVoiceCommand(party.Host().View<PlayerVoiceControlManager>(speaker), command, 0);
    };
    // The open door and the handler are both in place before the first command, so the dog has a
    // way out and an officer to answer to.
    kennel.dogCageInteractable->isOpen = true;
    dog.interactable->handler = &party.Host().View<PlayerInteractor>(officer);
    const Pose home = PlanOf(party.Host().GetWorld()).post.dogCage;
    PlaceAt(party, officer, home.position + home.rotation * Vec3(1.5f, 0, 8));
    LookAt(party, officer, home.position + Vec3(0, 0.4f, 0));
    party.Step(0.5);
    say(VoskCommandType::Komm, officer);
    // A short wait catches the dog soon after the call; the three seconds after the picture let it
    // go on before the next command.
    party.Step(0.55);
    studio.Shoot(officer.GetWorld(), "come");

    party.Step(3);
    say(VoskCommandType::Fuss, officer);
    // The key is a toggle, so this tap needs the second one after the leap picture to bring the
    // officer back to the earlier camera.
    officer.Tap(Actions::ThirdPersonToggle);
    LookAt(party, officer, officer.Player().Position() + Vec3(-4, 0, 4));
    party.Step(1.5);
    say(VoskCommandType::Hopp, officer);
    // Only 0.3 seconds pass after the command, so that the picture falls within the leap.
    party.Step(0.3);
    studio.Shoot(officer.GetWorld(), "heel-and-leap");
    officer.Tap(Actions::ThirdPersonToggle);

    Peer& smuggler = party.Host();
    // The host plays the smuggler and stands about 6.7 metres from the dog, the length of (6, 0,
    // 3). The reveal comes before the bite command, so that the dog has a revealed target when it
    // is sent.
    PlaceAt(party, smuggler, dog.Object().Position() + Vec3(6, 0, 3));
    party.Host().View<PlayerRevealingActions>(smuggler).ServerOnRevealed();
    say(VoskCommandType::Fass, officer);
    // The wait ends as soon as the bite starts. Its result is ignored, so if the limit of 6 runs
    // out the view goes on and still takes its picture.
    std::ignore = party.StepUntil([&] { return dog.ai->biteMode->IsBiting(); }, 6);
    party.Step(0.6);
    // The dog has run to its target by now, so the officer is aimed again at where it stands.
    LookAt(party, officer, dog.Object().Position() + Vec3(0, 0.4f, 0));
    party.Step(0.1);
    studio.Shoot(officer.GetWorld(), "bite");

    // Calls the dog off the smuggler before the search begins.
    say(VoskCommandType::Aus, officer);
    BagInteractable& bag = SpawnBag(party, SuitcaseTemplate(), dog.Object().Position() + Vec3(-3, 0.3f, 2));
    StoredBagItem cash;
    cash.prefabAssetId = ContrabandTemplate("Undeclared Cash").assetId;
    cash.contrabandStars = 2;
    bag.storedItems.Add(cash);
    // Sets both chances to 1, so that the find doesn't hang on a random draw.
    dog.ai->alertMode->detectionChance = dog.ai->alertMode->suchDetectionChance = 1;
    say(VoskCommandType::Such, officer);
    std::ignore = party.StepUntil([&] { return dog.ai->barkMode->isBarking.Get(); }, 20);
    // Between two leaps, with its jaw open.
    std::ignore = party.StepUntil([&] { return !dog.ai->jumpMode->IsJumping(); }, 2);
    LookAt(party, officer, dog.Object().Position() + Vec3(0, 0.4f, 0));
    studio.Shoot(officer.GetWorld(), "alert");
});

} // namespace
} // namespace Roviraz
