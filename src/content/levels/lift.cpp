/*
 * Builds the lift between the terminal floor and the mezzanine: a glass shaft, a car, two pairs of
 * landing doors, two pairs of car doors and four call buttons. The lower doorway is on the shaft's
 * +z side and the upper one on its -z side, so riders walk in at one end and out at the other. The
 * platform component holds the end points, the landing doors and the car. The car doors are not
 * known to it; a keeper on the car reads its door flags and makes them follow. The platform has to
 * be added before the keeper and the buttons, which refer to it.
 */
#include "content/levels/match_fixtures.hpp"
#include "content/levels/scenery/signs.hpp"
#include "content/levels/scenery/surfaces.hpp"
#include "content/levels/terminal_plan.hpp"
#include "content/levels/ways_around.hpp"
#include "content/meshes/palette.hpp"
#include "content/sounds/facility_sounds.hpp"
#include "content/templates/item.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/animator_controller.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "facilities/elevator_call_button_interactable.hpp"
#include "facilities/elevator_door.hpp"
#include "facilities/simple_elevator_platform.hpp"
#include "helpers/layers.hpp"
#include "replication/network_transform.hpp"

#include <map>

namespace Roviraz {
namespace {

using namespace Palette;

/// The shaft's inside is this square, in metres; its doors are narrower, with the buttons beside them. An officer, a
/// size larger than anyone else, walks through the doors upright.
constexpr float Shaft = 2.2f;
// The doorway leaves 0.2 m of the shaft on either side, and the headroom leaves 0.5 m above the
// door for the lintel and the sign.
constexpr float DoorWidth = 1.8f, DoorHeight = 2.7f;
constexpr float Headroom = 3.2f;
/// From one level to the other.
constexpr float RideSeconds = 4;

/// Four posts, glass on every side but the two doorways, and a lit roof with the sign.
void SculptShaft(Model& shaft, float deck) {
    // The height depends on the deck: a deck at 4 m gives a shaft of 7.2 m, so each deck height
    // needs a mesh of its own.
    const float height = deck + Headroom, half = Shaft / 2;
    for (const float x : {-half, half})
        for (const float z : {-half, half})
            shaft.Box({0.14f, height, 0.14f}, DeepTeal).On(x, 0, z).Bevel(0.04f).Glossy(0.6f);
    const Color pane = Glass.WithAlpha(0.22f);
    for (const float x : {-half, half}) shaft.Box({0.04f, height - 0.1f, Shaft}, pane).On(x, 0.05f, 0);
    // The +z side is open from the floor to the door's top and glazed from there to the roof. The
    // -z side is glazed below the deck, open for one door's height and glazed again above it.
    // AddShaftColliders repeats this layout and has to change with it.
    shaft.Box({Shaft, height - DoorHeight, 0.04f}, pane).On(0, DoorHeight, half);
    shaft.Box({Shaft, deck, 0.04f}, pane).On(0, 0, -half);
    shaft.Box({Shaft, Headroom - DoorHeight, 0.04f}, pane).On(0, deck + DoorHeight, -half);
    for (const float y : {DoorHeight, deck + DoorHeight})
        shaft.Box({Shaft + 0.1f, 0.12f, Shaft + 0.1f}, DeepTeal).On(0, y, 0).Bevel(0.03f);
    shaft.Box({Shaft + 0.3f, 0.2f, Shaft + 0.3f}, Navy).On(0, height, 0).Bevel(0.05f).Glossy();
    shaft.Box({Shaft - 0.4f, 0.02f, Shaft - 0.4f}, Color::Hex(0xFFF6D6)).At(0, height - 0.01f, 0).Glowing();
    // The first sign goes over the lower doorway at +z, the second over the upper doorway at -z.
    for (const float side : {1.f, -1.f})
        shaft.Add(Signboard("LIFT", {0.9f, 0.3f}))
            .At(0, side > 0 ? DoorHeight + 0.35f : deck + DoorHeight + 0.35f, side * (half + 0.05f));
    shaft.Box({Shaft + 0.4f, 0.02f, Shaft + 0.4f}, Yellow).On(0, 0, 0).Tiled(Surfaces::HazardStripes(), 0.6f);
}

/// The floor that moves, with a rail round three sides.
void SculptCar(Model& car) {
    // The car is 0.1 m narrower than the shaft, which leaves 5 cm free on each side as it moves.
    const float half = Shaft / 2 - 0.05f;
    // The slab is 0.2 thick and centred at -0.1, so its top is at the car's origin. That is why
    // the car stands level with a landing when its origin is at the lower or the upper point.
    car.Box({Shaft - 0.1f, 0.2f, Shaft - 0.1f}, Slate).At(0, -0.1f, 0).Bevel(0.03f);
    car.Box({Shaft - 0.3f, 0.01f, Shaft - 0.3f}, Charcoal).At(0, 0.005f, 0);
    // The rails run along the x sides and leave both z ends clear, since riders pass through each
    // of them.
    for (const float x : {-half, half})
        car.Tube({{x, 0.9f, -half + 0.2f}, {x, 0.9f, half - 0.2f}}, 0.025f, Silver).Glossy();
}

// One controller shared by both landings. Its clip finds the leaves by name, so the names here
// must match those that AddDoors gives its children.
const AnimatorControllerPtr& DoorController() {
    static const AnimatorControllerPtr controller = [] {
        const auto open = std::make_shared<AnimationClip>("Open", 0.6f);
        // Each leaf travels 0.9 less 0.08, or 0.82 m, so that 8 cm of it still shows at the edge
        // of the open doorway.
        open->Move("Left leaf", {{0, {0, 0, 0}}, {1, {-DoorWidth / 2 + 0.08f, 0, 0}}});
        open->Move("Right leaf", {{0, {0, 0, 0}}, {1, {DoorWidth / 2 - 0.08f, 0, 0}}});
        const auto isOpen = [opens = AnimatorParameter("isOpen")](const Animator& animator) {
            return animator.GetBool(opens);
        };
        // The closed state has no clip, so the 0.6 second fade back to it is what slides the
        // leaves shut. Opening needs no fade because the clip itself starts from the shut
        // position. Both transitions read the same flag, so only one can apply at a time.
        return std::make_shared<AnimatorController>(
            std::vector<AnimatorState>{{"Closed"}, {"Open", {{open}}}},
            std::vector<AnimatorTransition>{
                {.from = "Closed", .to = "Open", .when = isOpen, .fadeSeconds = 0},
                {.from = "Open", .to = "Closed", .when = std::not_fn(isOpen), .fadeSeconds = 0.6f}});
    }();
    return controller;
}

/// Two sliding glass leaves that close a doorway; the animator opens them.
Animator& AddDoors(SceneObject& shaft, std::string name, Vec3 at, float yaw) {
    static const MeshPtr leafMesh = Sculpt([](Model& leaf) {
        leaf.Box({DoorWidth / 2, DoorHeight, 0.05f}, Glass.WithAlpha(0.35f)).On(0, 0, 0);
        leaf.Box({DoorWidth / 2, 0.08f, 0.07f}, Silver).On(0, 0, 0);
        leaf.Box({DoorWidth / 2, 0.08f, 0.07f}, Silver).On(0, DoorHeight - 0.08f, 0);
        leaf.Box({0.05f, DoorHeight, 0.07f}, Silver).On(0, 0, 0);
    });
    SceneObject& doors = shaft.AddChild(std::move(name), at, Euler(0, yaw, 0));
    for (const float side : {-1.f, 1.f}) {
        // Each leaf is 0.9 wide and centred 0.45 from the middle, so the two meet at the centre
        // and together fill the 1.8 m doorway.
        SceneObject& leaf = doors.AddChild(side < 0 ? "Left leaf" : "Right leaf", {side * DoorWidth / 4, 0, 0});
        leaf.Add<MeshRenderer>(leafMesh);
        // The collider sits on the leaf rather than the frame, so it slides away with the glass
        // and clears the doorway.
        leaf.Add<BoxCollider>(Vec3(DoorWidth / 2, DoorHeight, 0.08f), Vec3(0, DoorHeight / 2, 0));
    }
    return doors.Add<Animator>(DoorController());
}

/// The car's own doors on each side, each a pair of narrow leaves that slide apart to the car's walls. Open, they
/// leave a doorway wider than a player; shut, the gaps beside them are narrower than one.
constexpr float CarLeafWidth = 0.28f;

/// On the host, keeps each side's car doors with the doors of the landing that they face: shut before the car moves,
/// open once it has come to that landing.
class CarDoorsKeeper final : public Component {
public:
    Ref<SimpleElevatorPlatform> lift;
    Ref<ElevatorDoor> lowerSide, upperSide;

private:
    void OnUpdate() override {
        // Only the server decides when the doors move; the leaves carry network transforms that
        // take the movement to everyone else.
        if (!lift || !lift->IsServer()) return;
        Keep(lowerSide, lift->lowerDoorsOpen);
        Keep(upperSide, lift->upperDoorsOpen);
    }

    // Brings a door into line with its landing by at most one order per update. A door already in
    // motion is left to finish: if the landing shuts while the car door is still opening, the door
    // opens fully first and is told to close on a later update. An absent door is skipped.
    static void Keep(ElevatorDoor* door, bool landingOpen) {
        if (!door || door->isMoving || door->IsOpen() == landingOpen) return;
        landingOpen ? door->ServerOpen() : door->ServerClose();
    }
};

ElevatorDoor& AddCarDoors(SceneObject& car, std::string name, float z, float yaw) {
    static const MeshPtr leafMesh = Sculpt([](Model& leaf) {
        leaf.Box({CarLeafWidth, DoorHeight - 0.1f, 0.03f}, Glass.WithAlpha(0.3f)).On(0, 0, 0);
        leaf.Box({CarLeafWidth, 0.06f, 0.05f}, DeepTeal).On(0, 0, 0);
        leaf.Box({CarLeafWidth, 0.06f, 0.05f}, DeepTeal).On(0, DoorHeight - 0.16f, 0);
        // The edge that meets the other leaf.
        leaf.Box({0.04f, DoorHeight - 0.1f, 0.05f}, Yellow).On(0.02f - CarLeafWidth / 2, 0, 0);
    });
    SceneObject& doors = car.AddChild(std::move(name), {0, 0, z}, Euler(0, yaw, 0));
    auto& pair = doors.Add<ElevatorDoor>();
    for (const float side : {-1.f, 1.f}) {
        // The yellow edge is sculpted on the leaf's -x side. That already faces the middle on the
        // right leaf, while the left one is turned half round so that the two edges meet.
        SceneObject& leaf = doors.AddChild(side < 0 ? "Left leaf" : "Right leaf", {side * CarLeafWidth / 2, 0, 0},
                                           Euler(0, side < 0 ? 180 : 0, 0));
        leaf.Add<MeshRenderer>(leafMesh);
        leaf.Add<BoxCollider>(Vec3(CarLeafWidth, DoorHeight - 0.1f, 0.05f), Vec3(0, (DoorHeight - 0.1f) / 2, 0));
        // The leaves only slide, so their rotation never needs sending.
        leaf.Add<NetworkTransform>().syncRotation = false;
        // From the wall at 1.1, less a margin of 0.06 and half a leaf, comes 0.9. An open leaf
        // then covers 0.76 to 1.04, just inside the car's edge at 1.05, and leaves 1.52 m clear
        // between the two.
        const Vec3 open{side * (Shaft / 2 - 0.06f - CarLeafWidth / 2), 0, 0};
        (side < 0 ? pair.leftDoor : pair.rightDoor) = leaf;
        (side < 0 ? pair.leftOpenLocalPos : pair.rightOpenLocalPos) = open;
    }
    return pair;
}

/// A plate with a round button that lights up while its call runs.
void AddCallButton(SceneObject& parent, SimpleElevatorPlatform& lift, Vec3 at, float yaw, bool callsDown) {
    // The plates differ only in their arrow and are sculpted once for each direction, then shared
    // by the landing and the car.
    static const std::map<bool, MeshPtr> plates = {{true, Sculpt([](Model& plate) {
                                                        plate.Box({0.16f, 0.26f, 0.03f}, Navy).Bevel(0.01f).Glossy();
                                                        Words(plate, "↓", 0.06f, White).At(0, 0.08f, 0.016f);
                                                    })},
                                                   {false, Sculpt([](Model& plate) {
                                                        plate.Box({0.16f, 0.26f, 0.03f}, Navy).Bevel(0.01f).Glossy();
                                                        Words(plate, "↑", 0.06f, White).At(0, 0.08f, 0.016f);
                                                    })}};
    static const MeshPtr light = Sculpt([](Model& button) { button.Sphere(0.04f, Silver).Scaled(1, 1, 0.5f); });
    SceneObject& plate = parent.AddChild(callsDown ? "Call down" : "Call up", at, Euler(0, yaw, 0));
    plate.SetLayer(Layers::Hotspot);
    plate.Add<MeshRenderer>(plates.at(callsDown));
    // Larger than the plate on every side, which makes the small button easier to aim at.
    plate.Add<BoxCollider>(Vec3(0.22f, 0.28f, 0.1f));
    AddHoverOutline(plate);
    auto& lamp = plate.AddChild("Light", {0, -0.04f, 0.02f}).Add<MeshRenderer>(light);
    auto& button = plate.Add<ElevatorCallButtonInteractable>();
    button.tutorialHoveredInteractText = callsDown ? "Call Lift Down" : "Call Lift Up";
    button.elevatorPlatform = lift;
    // The button's direction and its level are one and the same: calling down means the lower
    // level.
    button.isLowerLevel = callsDown;
    button.glowRenderers = {lamp};
    button.audioSource = plate.Add<AudioSource>();
    button.audioSource->maxDistance = 10;
    button.successClip = GetFacilitySounds().liftButton;
    button.failClip = GetFacilitySounds().liftRefusal;
}

// Solid counterparts of the glass panes and the roof. Both doorways are left out, since the
// sliding leaves block them with their own colliders.
void AddShaftColliders(SceneObject& shaft, float deck) {
    const float height = deck + Headroom, half = Shaft / 2;
    for (const float x : {-half, half}) shaft.Add<BoxCollider>(Vec3(0.1f, height, Shaft), Vec3(x, height / 2, 0));
    // Takes the bottom and top of a wall and turns them into a size and a centre: with a deck at 4
    // m, the piece over the upper door runs from 6.7 to 7.2, so it is 0.5 high and centred at
    // 6.95.
    const auto wall = [&](float z, float from, float to) {
        shaft.Add<BoxCollider>(Vec3(Shaft, to - from, 0.1f), Vec3(0, (from + to) / 2, z));
    };
    wall(half, DoorHeight, height);
    wall(-half, 0, deck);
    wall(-half, deck + DoorHeight, height);
    shaft.Add<BoxCollider>(Vec3(Shaft, 0.2f, Shaft), Vec3(0, height + 0.1f, 0));
    // Over the gap between the shaft and the deck's edge.
    shaft.Add<BoxCollider>(Vec3(DoorWidth, 0.2f, 0.5f), Vec3(0, deck - 0.1f, -half - 0.2f));
}

} // namespace

void AddLift(World& world, const TerminalPlan& plan) {
    const float deck = plan.attractions.mezzanine.max.y, half = Shaft / 2;
    const Pose& place = plan.attractions.lift;
    SceneObject& shaft = world.Create("Lift", place.position, place.rotation);
    static std::map<float, MeshPtr> shafts;
    // The lookup inserts an empty entry for a new deck height, and the reference lets the next
    // line fill it in place. Later lifts with exactly the same height reuse that mesh.
    MeshPtr& shaftMesh = shafts[deck];
    if (!shaftMesh) shaftMesh = Sculpt([deck](Model& model) { SculptShaft(model, deck); });
    shaft.Add<MeshRenderer>(shaftMesh);
    AddShaftColliders(shaft, deck);

    auto& lift = shaft.Add<SimpleElevatorPlatform>();
    lift.debugLogs = false;
    lift.lowerPoint = shaft.AddChild("Lower point");
    // The ride is as long as the deck is high, because the shaft stands on the lower floor and the
    // car's walking surface is at its origin.
    lift.upperPoint = shaft.AddChild("Upper point", {0, deck, 0});
    lift.animationSeconds = RideSeconds;
    // The landing doors hang 6 cm outside the shaft's walls and the car doors 9 cm inside them, so
    // the two pairs never touch. The upper pair is turned round to face the deck.
    lift.bottomDoors = {AddDoors(shaft, "Lower doors", {0, 0, half + 0.06f}, 0)};
    lift.topDoors = {AddDoors(shaft, "Upper doors", {0, deck, -half - 0.06f}, 180)};

    static const MeshPtr carMesh = Sculpt(SculptCar);
    // The slab, the car doors, the motor's sound and the two inner buttons are all children of the
    // car, so they ride with it.
    SceneObject& car = shaft.AddChild("Car");
    car.Add<MeshRenderer>(carMesh);
    car.Add<BoxCollider>(Vec3(Shaft - 0.1f, 0.2f, Shaft - 0.1f), Vec3(0, -0.1f, 0));
    lift.platformVisual = car;
    auto& keeper = car.Add<CarDoorsKeeper>();
    keeper.lift = lift;
    keeper.lowerSide = AddCarDoors(car, "Car doors to the floor", half - 0.09f, 0);
    keeper.upperSide = AddCarDoors(car, "Car doors to the deck", -half + 0.09f, 180);
    lift.elevatorAudioSource = car.AddChild("Motor", {0, 2.4f, 0}).Add<AudioSource>();
    lift.elevatorAudioSource->maxDistance = 25;
    lift.movingLoop = GetFacilitySounds().liftHum;
    lift.arriveClip = GetFacilitySounds().liftDing;

    const float beside = DoorWidth / 2 + 0.2f;
    // The landing buttons are half a turn apart, at -1.1 and 1.1, so each is on the same hand for
    // somebody facing its doors. Each one calls the car to its own level.
    AddCallButton(shaft, lift, {-beside, 1.15f, half + 0.1f}, 0, true);
    AddCallButton(shaft, lift, {beside, deck + 1.15f, -half - 0.1f}, 180, false);
    // Inside the car both buttons are on the +x wall and face inwards, with up 30 cm above down.
    AddCallButton(car, lift, {half - 0.1f, 1.35f, 0}, 270, false);
    AddCallButton(car, lift, {half - 0.1f, 1.05f, 0}, 270, true);
}

} // namespace Roviraz
