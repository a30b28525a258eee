/*
 * Assembles a traveller: body, voice, feet, hand and a brain made of linked states. BuildTraveller
 * creates the person first, because the other steps attach to its bones, points and animator. The
 * brain keeps one child object per state under a common parent, and the states point at one
 * another to form the route from entrance, through screening, to the aircraft. AddHand's result
 * goes into AddBrain, which links the two both ways.
 */
#include "content/templates/traveller.hpp"

#include "content/people/footsteps.hpp"
#include "content/people/head_effects.hpp"
#include "content/people/people_clips.hpp"
#include "content/people/ragdoll.hpp"
#include "content/sounds/mumbles.hpp"
#include "engine/animation/animation_rig.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "helpers/audio_volume_curve_tool.hpp"
#include "helpers/layers.hpp"
#include "npc/networked_npc.hpp"
#include "npc/npc_ai_controller.hpp"
#include "npc/npc_interactor.hpp"
#include "npc/npc_mouth.hpp"
#include "npc/npc_ragdoll_manager.hpp"
#include "npc/npc_rb_pusher.hpp"
#include "npc/npc_step_aside.hpp"
#include "npc/states/enter_npc_ai.hpp"
#include "npc/states/exit_npc_ai.hpp"
#include "npc/states/loiter_npc_ai.hpp"
#include "npc/states/pursue_bag_npc_ai.hpp"
#include "npc/states/scan_line_npc_ai.hpp"
#include "npc/states/shopping_npc_ai.hpp"
#include "npc/states/terminal_line_npc_ai.hpp"
#include "npc/states/terminal_wander_npc_ai.hpp"
#include "npc/states/wander_npc_ai.hpp"
#include "player/player_emoter.hpp"
#include "replication/network_transform.hpp"
#include "ui/audio_clip_player.hpp"

namespace Roviraz {
namespace {

void AddBody(SceneObject& root, const Person& person) {
    auto& body = root.Add<NpcRagdollManager>();
    // The capsule is 1.95 tall about a centre at 0.98, so it runs from 0.005 to 1.955 and just
    // clears the floor.
    body.mainCollider = root.Add<CapsuleCollider>(0.42f, 1.95f, Vec3(0, 0.98f, 0));
    body.hipsTransform = person.bones[Bone::Hips];
    body.chestTransform = person.bones[Bone::Chest];
    AddRagdoll(person);
    body.dizzyStarsGo = AddDizzyStars(person);
    body.sleepyStarsGo = AddSleepyStars(person);
    AddCommandMarker(person);

    // Kinematic, so that collisions and gravity do not move the root by themselves.
    root.Add<Rigidbody>().SetKinematic(true);
    root.Add<NpcRbPusher>();
    root.Add<NpcStepAside>();
    auto& emoter = root.Add<PlayerEmoter>();
    emoter.anims = {person.animator};
    emoter.emotes = EmoteClips();
}

NpcInteractor& AddHand(SceneObject& root, const Person& person) {
    auto& hand = root.Add<NpcInteractor>();
    hand.smugglerRig = person.armRig;
    hand.ikTargetOffset = person.ikTargetOffset;
    hand.smugglerHoldPoint = person.holdPoint;
    hand.smugglerBackpackPoint = person.backpackPoint;

    // A sphere of radius 0.8 centred at 0.5 reaches from below the floor to a height of 1.3. As a
    // trigger it notices things without blocking them, and it stays off until it is enabled.
    SceneObject& reach = root.AddChild("PickUpSphere", {0, 0.5f, 0});
    reach.SetLayer(Layers::ItemSensor);
    hand.sphereCollider = reach.Add<SphereCollider>(0.8f);
    hand.sphereCollider->SetTrigger(true);
    hand.sphereCollider->SetEnabled(false);
    return hand;
}

void AddVoice(SceneObject& root, const Person& person) {
    auto& source = person.mouthPoint->Add<AudioSource>();
    source.volume = 0.55f;
    source.maxDistance = 22;
    // Steeper than nature, or a hundred of them would add up to a din.
    auto& fallOff = person.mouthPoint->Add<Tovrin::AudioVolumeCurveTool>();
    fallOff.coefficient = 4;
    fallOff.power = 1.4f;
    fallOff.largeDeltaDistance = 6;
    // Comes after the three figures above it, so that they are in place when the curve is applied.
    fallOff.Apply();
    auto& mouth = root.Add<NpcMouth>();
    mouth.player = person.mouthPoint->Add<AudioClipPlayer>(source, Mumbles());
    mouth.player->avoidRecentDuplicates = true;
    mouth.speakerIconGo = AddSpeakerIcon(person);
}

// Puts a state on its own inactive child, so that adding it does not set it going. It needs
// serverAiGo, which AddBrain creates beforehand.
template <class State>
State& AddState(NpcAiController& brain, std::string name) {
    SceneObject& object = brain.serverAiGo->AddChild(std::move(name));
    object.SetActive(false);
    return object.Add<State>();
}

/// From the gate lounge to the aircraft. Shopping and wandering take no notice of zones, so neither is done here.
NpcAi& AddAirsideStates(NpcAiController& brain) {
    auto& stroll = AddState<TerminalWanderNpcAi>(brain, "TerminalWander");
    auto& loiter = AddState<LoiterNpcAi>(brain, "LoiterAir");
    auto& queue = AddState<TerminalLineNpcAi>(brain, "TerminalLine");
    auto& board = AddState<ExitNpcAi>(brain, "Exit");

    // States are created first and linked afterwards, because they refer to each other in circles.
    // The numbers weigh the choices: of 5 + 3 + 2 = 10, strolling on takes half, the queue three
    // tenths and loitering two.
    stroll.nextStates = {{5, stroll}, {3, queue}, {2, loiter}};
    stroll.exitState = board;
    loiter.nextStates = {{1, stroll}};
    queue.lineIdentifier = GateLineName;
    queue.boardingState = board;
    queue.rejectedFromJoiningLineState = stroll;
    board.imStuckState = stroll;
    brain.npcInteractor->ifAnyActiveDoNotPickUp.emplace_back(board.Object());
    // Strolling is the way into this half: PursueBag hands over to it.
    return stroll;
}

/// From the entrance through screening.
void AddLandsideStates(NpcAiController& brain, NpcAi& airside) {
    auto& enter = AddState<EnterNpcAi>(brain, "Enter");
    auto& loiter = AddState<LoiterNpcAi>(brain, "LoiterLand");
    auto& shop = AddState<ShoppingNpcAi>(brain, "Shopping");
    auto& wander = AddState<WanderNpcAi>(brain, "Wander");
    auto& queue = AddState<ScanLineNpcAi>(brain, "ScanLine");
    auto& fetchBag = AddState<PursueBagNpcAi>(brain, "PursueBag");

    brain.enterState = enter;
    // The one state switched on here, though its parent is still inactive, so the route begins
    // once that parent is activated.
    enter.Object().SetActive(true);
    enter.nextState = loiter;
    loiter.nextStates = {{4, queue}, {3, shop}, {3, wander}};
    shop.loiterState = loiter;
    wander.loiterState = loiter;
    // The drift away from the checkpoint keeps wanderers from slipping through it. A stronger one would line them up
    // along the entrance wall.
    wander.wanderRadius = 10;
    wander.planarWanderOffset = {0, 0, -2};
    // These must be the names of the screening lanes, or the traveller has no queue to find.
    queue.lineIdentifiers = {"ScanA", "ScanB"};
    queue.rejectedFromJoiningLineState = wander;
    queue.lineCompleteNextState = fetchBag;
    fetchBag.nextState = airside;
    for (const NpcAi* busy : std::array<const NpcAi*, 2>{&queue, &fetchBag})
        brain.npcInteractor->ifAnyActiveDoNotPickUp.emplace_back(busy->Object());
}

void AddBrain(SceneObject& root, NpcInteractor& hand) {
    root.Add<NavMeshAgent>().SetEnabled(false);
    auto& brain = root.Add<NpcAiController>();
    brain.npcInteractor = hand;
    hand.npcAiController = brain;
    brain.serverAiGo = root.AddChild("ServerAi");
    // Turned off before any state is added, so none of them wakes while the links between them are
    // incomplete.
    brain.serverAiGo->SetActive(false);
    // The inner call runs first, which it must: the landside states end by pointing at the airside
    // one it returns.
    AddLandsideStates(brain, AddAirsideStates(brain));
}

void BuildTraveller(SceneObject& root) {
    root.SetLayer(Layers::Traveller);
    // A tenth of a second between sends, about ten a second for each traveller, spares traffic in
    // a crowd.
    root.Add<NetworkTransform>().sendInterval = 0.1f;
    root.Add<NetworkedNpc>();
    const Person person = AddTraveller(root);
    person.animator->skimpsWhenUnseen = true;
    AddBody(root, person);
    AddVoice(root, person);
    SoundFootfalls(person, AddFeet(root));
    AddBrain(root, AddHand(root, person));
}

} // namespace

const Template& TravellerTemplate() {
    static const Template traveller("Traveller", BuildTraveller);
    return traveller;
}

} // namespace Roviraz
