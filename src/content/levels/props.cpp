/*
 * Models four loose props and sets them out over the plan's spots. `AddProps` holds one
 * `PropDesign` for each kind and deals them out in turn, and `AddProp` turns a design and a pose
 * into a world object. The collider is measured from the mesh, so a change to a model's size also
 * changes what players bump into.
 */
#include "content/levels/props.hpp"

#include "content/levels/terminal_plan.hpp"
#include "content/templates/item.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "helpers/layers.hpp"
#include "player/interaction/resettable_rigidbody.hpp"
#include "player/tov_player_pushable.hpp"
#include "replication/network_transform.hpp"

namespace Roviraz {
namespace {

using namespace Palette;

constexpr float BallRadius = 0.55f;

// What differs from one prop to the next; `AddProp` supplies the rest alike for all. `mesh` must
// be set, since its bounds are read without a check.
struct PropDesign {
    const char* name;
    MeshPtr mesh;
    BodySettings body;
    Knock knock;
    bool isRound = false;
};

void LuggageTrolley(Model& trolley) {
    for (const float z : {-0.42f, 0.45f})
        trolley.Cylinder(0.09f, 0.06f, Charcoal).At(0.3f, 0.09f, z).Rotated(0, 0, 90).Bevel(0.02f).Mirrored();
    trolley.Box({0.66f, 0.05f, 1.1f}, Steel).On(0, 0.18f, 0.03f).Bevel(0.02f).Glossy();
    trolley
        .Tube({{-0.3f, 0.2f, -0.48f}, {-0.3f, 1.1f, -0.62f}, {0.3f, 1.1f, -0.62f}, {0.3f, 0.2f, -0.48f}}, 0.025f,
              Silver)
        .Bevel(0.08f)
        .Glossy();
    trolley.Rod({-0.22f, 1.1f, -0.62f}, {0.22f, 1.1f, -0.62f}, 0.04f, Yellow);
    trolley.Box({0.56f, 0.2f, 0.02f}, Teal).At(0, 0.86f, -0.585f).Rotated(-9, 0, 0).Bevel(0.008f);

    // `y` is the height of the case's underside. The deck's top is at 0.18 + 0.05 = 0.23, where
    // the first case lies, and that case is 0.3 high, so the second starts at 0.54.
    const auto suitcase = [&](Vec3 size, float y, float yaw, const Color& color) {
        Model piece;
        piece.Box(size, color).Bevel(0.06f);
        for (const float z : {-0.25f, 0.25f})
            piece.Box({size.x + 0.012f, size.y + 0.012f, 0.05f}, Coffee).At(0, 0, z * size.z).Bevel(0.055f);
        piece.Box({0.04f, 0.04f, 0.2f}, Charcoal).At(size.x / 2 + 0.02f, 0, 0).Bevel(0.015f);
        trolley.Add(std::move(piece)).On(0, y, 0.05f).Rotated(0, yaw, 0);
    };
    suitcase({0.58f, 0.3f, 0.9f}, 0.23f, 0, Purple);
    suitcase({0.48f, 0.24f, 0.68f}, 0.54f, 10, Orange);
}

// The leaf hangs down from y = 0, so turning it by 14 degrees swings it about its top edge. Its
// 0.9 then reaches down 0.9 * cos 14 = 0.87, which is why the hinge is at 0.875. The second leaf
// is the same one turned half round.
void WetFloorSign(Model& sign) {
    Model leaf;
    leaf.Box({0.5f, 0.9f, 0.03f}, Yellow).At(0, -0.45f, 0).Bevel(0.014f);
    // Each layer of the warning lies a little further toward -z than the one beneath, at -0.016,
    // -0.019 and -0.023, so that none is hidden.
    leaf.Extrude({{-0.19f, 0}, {0.19f, 0}, {0, 0.33f}}, 0.01f, Ink).At(0, -0.5f, -0.016f);
    leaf.Extrude({{-0.135f, 0}, {0.135f, 0}, {0, 0.235f}}, 0.01f, Yellow).At(0, -0.468f, -0.019f);
    leaf.Box({0.028f, 0.1f, 0.01f}, Ink).At(0, -0.35f, -0.023f);
    leaf.Box({0.028f, 0.028f, 0.01f}, Ink).At(0, -0.435f, -0.023f);
    for (const float y : {-0.6f, -0.68f}) leaf.Box({0.32f, 0.04f, 0.01f}, Ink).At(0, y, -0.016f);
    for (const float yaw : {0.f, 180.f}) sign.Add(leaf).At(0, 0.875f, 0).Rotated(14, yaw, 0);
    sign.Rod({-0.25f, 0.875f, 0}, {0.25f, 0.875f, 0}, 0.028f, Gold);
}

void WheelieBin(Model& bin) {
    bin.Box({0.5f, 0.92f, 0.56f}, DeepTeal).On(0, 0, 0).Taper(1.22f, 1.2f).Bevel(0.05f);
    bin.Box({0.66f, 0.08f, 0.74f}, Teal).On(0, 0.92f, 0).Bevel(0.035f);
    bin.Rod({-0.22f, 0.95f, -0.41f}, {0.22f, 0.95f, -0.41f}, 0.022f, Charcoal);
    bin.Cylinder(0.12f, 0.06f, Charcoal).At(0.3f, 0.12f, -0.22f).Rotated(0, 0, 90).Bevel(0.02f).Mirrored();
    // The taper makes the bin deeper toward its top: at 0.58 of its 0.92 height, half the depth is
    // 0.28 * 1.126 = 0.315. The extra 3 degrees lean the ring with the wall.
    bin.Torus(0.11f, 0.018f, Paper).At(0, 0.58f, 0.315f).Rotated(93, 0, 0);
}

void BeachBall(Model& ball) {
    // Barely different ellipsoids, each standing proud of the others along one stripe.
    ball.Sphere(BallRadius * 0.985f, Paper).At(0, BallRadius, 0).Glossy();
    // The yaw steps inside the chain, giving 60, 120 and 180. An ellipsoid looks the same after
    // half a turn, so three are spaced evenly.
    for (float yaw = 0; const Color& stripe : {Coral, Yellow, Sky})
        ball.Ellipsoid({BallRadius * 0.7f, BallRadius, BallRadius}, stripe)
            .At(0, BallRadius, 0)
            .Rotated(0, yaw += 60, 0)
            .Glossy();
}

void AddProp(World& world, const PropDesign& design, const Pose& spot) {
    SceneObject& root = world.Create(design.name, spot.position, spot.rotation);
    root.SetLayer(Layers::Prop);
    root.Add<MeshRenderer>(design.mesh);
    const Bounds& bounds = design.mesh->LocalBounds();
    if (design.isRound) {
        // The ball's bounds are 1.1 high, which gives back the radius of 0.55.
        root.Add<SphereCollider>(bounds.Size().y / 2, bounds.Center());
    } else {
        root.Add<BoxCollider>(bounds.Size(), bounds.Center());
    }

    auto& body = root.Add<EphemeralRigidbody>();
    // Only the `BodySettings` part of the component is assigned; whatever else it holds is left
    // alone.
    static_cast<BodySettings&>(body) = design.body;
    root.Add<TovPlayerPushable>().ephemeralRigidbody = body;
    root.Add<ResettableRigidbody>();
    root.Add<NetworkTransform>();
    AddImpactSound(root, design.knock);
}

} // namespace

// The designs are static, so each model is sculpted once, on the first call, and its mesh is
// shared by the props of that kind.
void AddProps(World& world, const TerminalPlan& plan) {
    // Leaves only the turn about y free, so a shoved trolley swings round but does not tip over.
    constexpr AxisLocks Upright = AxisLocks::RotationX | AxisLocks::RotationZ;
    static const PropDesign trolley{
        "Luggage Trolley",
        Sculpt(LuggageTrolley),
        {.mass = 6, .drag = 0.6f, .angularDrag = 3, .friction = 0.05f, .constraints = Upright},
        Knock::Metal};
    static const PropDesign sign{"Wet Floor Sign", Sculpt(WetFloorSign), {.mass = 2, .angularDrag = 0.5f}, Knock::Hard};
    static const PropDesign bin{
        "Wheelie Bin", Sculpt(WheelieBin), {.mass = 5, .angularDrag = 0.5f, .friction = 0.4f}, Knock::Soft};
    static const PropDesign ball{"Beach Ball",
                                 Sculpt(BeachBall),
                                 {.mass = 0.6f, .drag = 0.35f, .angularDrag = 0.2f, .bounciness = 0.75f},
                                 Knock::Squeak,
                                 true};

    // Designs repeat when there are more spots than designs, so the order of the spots decides
    // what stands where. The list must not be empty, because its size is the divisor.
    const auto scatter = [&](const std::vector<Pose>& spots, std::initializer_list<const PropDesign*> designs) {
        for (size_t i = 0; i < spots.size(); ++i) AddProp(world, *designs.begin()[i % designs.size()], spots[i]);
    };
    // The trolley is listed twice to come up at every other spot: trolley, sign, trolley, bin,
    // then trolley again.
    scatter(plan.propSpots, {&trolley, &sign, &trolley, &bin});
    scatter(plan.lobby.propSpots, {&ball, &trolley, &sign});
}

} // namespace Roviraz
