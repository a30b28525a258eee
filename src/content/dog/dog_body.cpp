/*
 * Builds the dog as a tree of sculpted parts and gives it the looping clips that move them.
 * AddDogBody hangs each part on its parent, so the jaw goes with the head and the head with the
 * body, and puts an Animator on the model above them. DogController, made once and shared, turns
 * the list from MakeClips into one state per clip, chosen by its place in the list. Clips refer to
 * parts by name, so the names in AddDogBody and Legs have to match those in MakeClips and Gait.
 */
#include "content/dog/dog_body.hpp"

#include "content/levels/curios/parts.hpp"
#include "content/levels/scenery/signs.hpp"
#include "content/meshes/palette.hpp"
#include "engine/animation/animator.hpp"

namespace Roviraz {
namespace {

using namespace Palette;

// A shepherd's coat: tan below, a dark saddle and muzzle, pale at the chest and paws.
constexpr Color Tan = Color::Hex(0xC98A4B);
constexpr Color Saddle = Color::Hex(0x3A2A22);
constexpr Color Pale = Color::Hex(0xEBD3A8);

// Each offset is from the parent, not the floor: the head sits at 0.5 + 0.3 = 0.8 up and the jaw's
// hinge at 0.8 - 0.07 = 0.73.
constexpr Vec3 BodyAt{0, 0.5f, 0};
constexpr Vec3 HeadAt{0, 0.3f, 0.47f};
constexpr Vec3 JawAt{0, -0.07f, 0.1f};
constexpr float LegLength = 0.42f;

// `hip` is in the body's space, and the sign of its z tells AddDogBody whether to build a front or
// a back leg. Hips are 0.5 - 0.06 = 0.44 off the floor, which a LegLength of 0.42 about spans;
// raise the body and the legs must grow.
struct LegSpec {
    const char* name;
    Vec3 hip;
};
constexpr LegSpec Legs[]{{"FrontLeftLeg", {-0.12f, -0.06f, 0.27f}},
                         {"FrontRightLeg", {0.12f, -0.06f, 0.27f}},
                         {"BackLeftLeg", {-0.13f, -0.06f, -0.28f}},
                         {"BackRightLeg", {0.13f, -0.06f, -0.28f}}};

void SculptTorso(Model& model) {
    model.Ellipsoid({0.21f, 0.2f, 0.44f}, Tan);
    model.Ellipsoid({0.215f, 0.12f, 0.33f}, Saddle).At(0, 0.09f, -0.05f);
    model.Ellipsoid({0.16f, 0.15f, 0.16f}, Pale).At(0, -0.06f, 0.3f);
    model.Limb({0, 0.06f, 0.3f}, {0, 0.26f, 0.44f}, 0.14f, 0.12f, Tan);
    // The working harness, with its word on either flank.
    model.Ellipsoid({0.225f, 0.17f, 0.15f}, Navy).At(0, 0.02f, 0.1f);
    // The harness has a half-width of 0.225, so the word stands 0.001 clear of it, and side * 90
    // turns it to face outward on either flank.
    for (const float side : {-1.f, 1.f})
        Words(model, "POLICE", 0.055f, Yellow, 0.2f).At(side * 0.226f, 0.04f, 0.1f).Rotated(0, side * 90, 0);
    model.Torus(0.125f, 0.022f, Red).At(0, 0.22f, 0.41f).Rotated(60, 0, 0);
    model.Extrude(StarOutline(5, 0.04f, 0.018f), 0.015f, Gold).At(0, 0.14f, 0.5f).Rotated(-30, 0, 0).Glossy();
}

void SculptHead(Model& model) {
    model.Sphere(0.17f, Tan);
    model.Dome(0.172f, Saddle, 55).At(0, 0.02f, -0.02f).Rotated(-15, 0, 0);
    model.Ellipsoid({0.085f, 0.07f, 0.13f}, Saddle).At(0, -0.03f, 0.17f);
    model.Ellipsoid({0.09f, 0.04f, 0.1f}, Pale).At(0, -0.07f, 0.15f);
    model.Sphere(0.038f, Ink).At(0, 0.0f, 0.3f).Glossy();
    // Big cartoon eyes, and brows that make it look keen.
    model.Sphere(0.045f, White).At(0.075f, 0.06f, 0.12f).Mirrored();
    model.Sphere(0.026f, Ink).At(0.08f, 0.062f, 0.155f).Glossy().Mirrored();
    model.Sphere(0.008f, White).At(0.088f, 0.075f, 0.176f).Mirrored();
    model.Box({0.06f, 0.014f, 0.02f}, Saddle).At(0.075f, 0.115f, 0.13f).Rotated(0, 0, -12).Mirrored();
    // Tall pointed ears.
    model.Cone(0.08f, 0.01f, 0.25f, Saddle).On(0.09f, 0.1f, -0.03f).Rotated(-6, 0, -14).Facets(5).Mirrored();
    model.Cone(0.05f, 0.005f, 0.17f, Pink).On(0.095f, 0.11f, -0.0f).Rotated(-6, 0, -14).Facets(5).Mirrored();
}

// Modelled forward from a hinge at the origin, so that turning the jaw about x drops its front and
// leaves the back in place.
void SculptJaw(Model& model) {
    model.Ellipsoid({0.07f, 0.028f, 0.11f}, Pale).At(0, 0, 0.1f);
    model.Ellipsoid({0.045f, 0.014f, 0.08f}, Pink).At(0, 0.02f, 0.1f);
    for (const float x : {-0.04f, -0.015f, 0.015f, 0.04f}) model.Cone(0.01f, 0.001f, 0.025f, White).On(x, 0.02f, 0.19f);
}

// These belong to the head, not the jaw, so they stay put when the mouth opens. The half turn
// points them down.
void SculptUpperTeeth(Model& model) {
    for (const float x : {-0.045f, -0.018f, 0.018f, 0.045f})
        model.Cone(0.01f, 0.001f, 0.028f, White).At(x, -0.105f, 0.255f).Rotated(180, 0, 0);
}

void SculptFrontLeg(Model& model) {
    model.Limb({}, {0, -LegLength + 0.03f, 0}, 0.075f, 0.05f, Tan);
    model.Ellipsoid({0.06f, 0.04f, 0.085f}, Pale).At(0, -LegLength + 0.005f, 0.03f);
}

void SculptBackLeg(Model& model) {
    model.Limb({0, 0.02f, 0}, {0, -LegLength + 0.03f, -0.03f}, 0.1f, 0.05f, Tan);
    model.Ellipsoid({0.06f, 0.04f, 0.085f}, Pale).At(0, -LegLength + 0.005f, 0.0f);
}

void SculptTail(Model& model) {
    model.Tube({{0, 0, 0}, {0, -0.07f, -0.12f}, {0, -0.18f, -0.2f}, {0, -0.3f, -0.22f}}, 0.06f, Saddle);
    model.Sphere(0.058f, Tan).At(0, -0.31f, -0.22f);
}

using Keys = std::vector<AnimationClip::Key>;

/// A steady swing of `degrees` either way about one axis, `laps` times a clip, starting at `lag` of a lap.
Keys Swing(Vec3 axis, float degrees, float lag = 0, int laps = 1) {
    // The last key comes a whole number of laps after the first and so has the same value, which
    // lets the clip loop without a jump. For Swing({1, 0, 0}, 22), step 2 of 8 gives 22 degrees; a
    // lag of 0.5 makes that -22, and a lag of -0.25 starts at the peak. Moves use it too, and then
    // `degrees` is a distance. `laps` must be at least 1, as it divides.
    Keys keys;
    constexpr int Steps = 8;
    for (int step = 0; step <= Steps * laps; ++step) {
        const float phase = float(step) / float(Steps * laps);
        keys.push_back({phase, axis * (degrees * std::sin(Tau * (phase * float(laps) - lag)))});
    }
    return keys;
}

/// Holds one pose through the clip.
Keys Held(Vec3 value) {
    return {{0, value}, {1, value}};
}

/// Diagonal pairs of legs in step, as a dog walks and trots.
std::shared_ptr<AnimationClip> Gait(std::string name, float seconds, float legDegrees, float bob) {
    auto clip = std::make_shared<AnimationClip>(std::move(name), seconds, true);
    // A lag of half a lap sets the second pair opposite the first: one is at 22 degrees when the
    // other is at -22. The body bobs twice a lap, once for each pair's step.
    clip->Turn("FrontLeftLeg", Swing({1, 0, 0}, legDegrees))
        .Turn("BackRightLeg", Swing({1, 0, 0}, legDegrees))
        .Turn("FrontRightLeg", Swing({1, 0, 0}, legDegrees, 0.5f))
        .Turn("BackLeftLeg", Swing({1, 0, 0}, legDegrees, 0.5f))
        .Move("Body", Swing({0, 1, 0}, bob, 0.25f, 2))
        .Turn("Head", Swing({1, 0, 0}, 4, 0.1f, 2))
        .Turn("Tail", Swing({0, 1, 0}, 15));
    return clip;
}

std::vector<AnimationClipPtr> MakeClips() {
    auto breathing = std::make_shared<AnimationClip>("Breathing", 2, true);
    breathing->Scale("Body", {{0, {1, 1, 1}}, {0.5f, {1.03f, 1.04f, 1}}, {1, {1, 1, 1}}})
        .Turn("Jaw", Swing({1, 0, 0}, 6, -0.25f, 4))
        .Turn("Tail", Swing({0, 1, 0}, 8))
        .Turn("Head", Swing({0, 1, 0}, 6, 0.3f));

    auto wagging = std::make_shared<AnimationClip>("WigglingTail", 0.4f, true);
    wagging->Turn("Tail", Swing({0, 1, 0}, 40)).Turn("Body", Swing({0, 0, 1}, 3)).Turn("Jaw", Held({14, 0, 0}));

    auto walking = Gait("Walking01", 0.7f, 22, 0.015f);
    auto trotting = Gait("Walking02", 0.45f, 32, 0.03f);

    // Front and back pairs together, the body rocking between them.
    auto running = std::make_shared<AnimationClip>("Running", 0.34f, true);
    running->Turn("FrontLeftLeg", Swing({1, 0, 0}, 48))
        .Turn("FrontRightLeg", Swing({1, 0, 0}, 48, 0.06f))
        .Turn("BackLeftLeg", Swing({1, 0, 0}, 45, 0.5f))
        .Turn("BackRightLeg", Swing({1, 0, 0}, 45, 0.56f))
        .Turn("Body", Swing({1, 0, 0}, 7, 0.25f))
        .Move("Body", Swing({0, 1, 0}, 0.05f, 0.5f))
        .Turn("Tail", Held({-25, 0, 0}))
        .Turn("Jaw", Held({18, 0, 0}));

    auto eating = std::make_shared<AnimationClip>("Eating", 0.8f, true);
    eating->Turn("Head", Held({48, 0, 0}))
        .Turn("Jaw", Swing({1, 0, 0}, 12, -0.25f, 2))
        .Turn("Tail", Swing({0, 1, 0}, 20));

    auto angry = std::make_shared<AnimationClip>("Angry", 0.36f, true);
    // The jaw is open by 0.4 of the clip, holds until 0.55 and returns to the 8 degrees it began
    // at, so the loop has no jerk.
    angry->Turn("Head", Held({12, 0, 0}))
        .Turn("Jaw", {{0, {8, 0, 0}}, {0.4f, {34, 0, 0}}, {0.55f, {34, 0, 0}}, {1, {8, 0, 0}}})
        .Move("Body", Held({0, -0.05f, 0}))
        .Turn("Body", Swing({0, 0, 1}, 4))
        .Turn("Tail", Held({-35, 0, 0}));

    // Rear down and forelegs straight, with the head held up to look at whoever is talking.
    auto sitting = std::make_shared<AnimationClip>("Sitting", 2, true);
    // The children's turns add to the body's -30: forelegs at 30 come out upright, hind legs at
    // -62 reach about 92 degrees forward, along the floor, and the head at 26 ends almost level.
    sitting->Turn("Body", Held({-30, 0, 0}))
        .Move("Body", Held({0, -0.06f, -0.08f}))
        .Turn("FrontLeftLeg", Held({30, 0, 0}))
        .Turn("FrontRightLeg", Held({30, 0, 0}))
        .Turn("BackLeftLeg", Held({-62, 0, -8}))
        .Turn("BackRightLeg", Held({-62, 0, 8}))
        .Turn("Head", {{0, {26, 0, 0}}, {0.5f, {26, 8, 0}}, {1, {26, 0, 0}}})
        .Turn("Tail", Held({50, 0, 0}))
        .Turn("Jaw", Swing({1, 0, 0}, 6, -0.25f, 4));

    // The order here gives AnimationID its meaning: 0 is Breathing, 1 WigglingTail, 4 Running and
    // 7 Sitting. A clip inserted anywhere but at the end shifts the numbers after it.
    return {breathing, wagging, walking, trotting, running, eating, angry, sitting};
}

} // namespace

const AnimatorControllerPtr& DogController() {
    static const AnimatorControllerPtr controller = [] {
        std::vector<AnimatorState> states;
        std::vector<AnimatorTransition> transitions;
        const AnimatorParameter shown("AnimationID");
        for (const AnimationClipPtr& clip : MakeClips()) {
            // Read before the push, so the first clip gets 0.
            const int id = static_cast<int>(states.size());
            states.push_back({clip->name, {{clip}}});
            // The condition keeps copies of `id` and `shown`, because it outlives this loop. An
            // AnimationID outside 0 to 7 meets none of these conditions.
            transitions.push_back(
                {.to = clip->name,
                 .when = [id, shown](const Animator& animator) { return animator.GetInteger(shown) == id; },
                 .fadeSeconds = 0.18f});
        }
        return std::make_shared<AnimatorController>(std::move(states), std::move(transitions));
    }();
    return controller;
}

DogBody AddDogBody(SceneObject& parent) {
    SceneObject& model = parent.AddChild("Model");
    SceneObject& body = AddSculpted(model, "Body", BodyAt, [](Model& m) { SculptTorso(m); });
    SceneObject& head = AddSculpted(body, "Head", HeadAt, [](Model& m) { SculptHead(m); });
    AddSculpted(head, "Teeth", {}, [](Model& m) { SculptUpperTeeth(m); });
    SceneObject& jaw = AddSculpted(head, "Jaw", JawAt, [](Model& m) { SculptJaw(m); });
    // Hung on the jaw just beyond its front teeth, so that this point swings with the jaw as it
    // opens.
    SceneObject& mouth = jaw.AddChild("Mouth", {0, 0.02f, 0.2f});
    AddSculpted(body, "Tail", {0, 0.1f, -0.42f}, [](Model& m) { SculptTail(m); });
    for (const LegSpec& leg : Legs)
        leg.hip.z > 0 ? AddSculpted(body, leg.name, leg.hip, [](Model& m) { SculptFrontLeg(m); })
                      : AddSculpted(body, leg.name, leg.hip, [](Model& m) { SculptBackLeg(m); });
    Animator& animator = model.Add<Animator>(DogController());
    return {&model, &animator, &head, &jaw, &mouth};
}

} // namespace Roviraz
