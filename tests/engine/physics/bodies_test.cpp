/*
 * Drops, throws, kicks and drags rigid bodies in a Playground world and checks where they end up,
 * when they sleep and which contacts are reported. Tests build objects, run the simulation for a
 * stretch of time and then read positions, velocities and events; a function handed to Run moves
 * or checks things on the way. A Witness on the object under test keeps hits and trigger events as
 * text in the order they came. Many tests let things settle or fall asleep first, because the
 * change that follows must be noticed by something already at rest.
 */
#include "engine/physics/contact.hpp"
#include "engine/physics/joint.hpp"
#include "engine/physics/playground.hpp"

namespace Roviraz {
namespace {

class Witness final : public Component, public ContactListener {
public:
    std::vector<std::string> heard;
    float impactSpeed = 0;
    Vec3 impactNormal;
    int stays = 0;

    void OnCollisionEnter(const Collision& collision) override {
        // Speed and normal are kept for the first event alone, so a bounce does not overwrite the
        // landing. This has to come before the push below, which fills the list; a trigger event
        // heard earlier would also end the recording.
        if (heard.empty())
            std::tie(impactSpeed, impactNormal) = std::pair(Length(collision.relativeVelocity), collision.normal);
        heard.push_back("hit " + collision.other.Object().name);
    }
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnTriggerEnter(Collider& other) override { heard.push_back("enter " + other.Object().name); }
    void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.Object().name); }
};

class Bodies : public Playground {
protected:
    // The position is the centre of the cube, so a crate at rest on the floor has its y at half
    // its size, 0.2 by default.
    Rigidbody& Crate(Vec3 at, float size = 0.4f) { return Block(at, Vec3(size)).Add<Rigidbody>(); }

    // A trigger gate at the origin that records what it hears, and a capsule walker filed 5 m in front of it.
    struct GateAndWalker {
        SceneObject& gate;
        const Witness& witness;
        SceneObject& walker;
    };
    // The gate's near face is at z = -1 and the walker's radius is 0.5, so they overlap once the
    // walker's z is above -1.5. The short run files both before a test changes anything. The
    // returned references are good only until their objects are destroyed.
    GateAndWalker PlaceGateAndWalker() {
        SceneObject& gate = Block({0, 1, 0}, {2, 3, 2});
        gate.Get<BoxCollider>()->SetTrigger(true);
        const Witness& witness = gate.Add<Witness>();
        SceneObject& walker = world.Create("walker", {0, 1, -5});
        walker.Add<CapsuleCollider>(0.5f, 2);
        Run(0.1f);
        return {gate, witness, walker};
    }
};

TEST_F(Bodies, FallSmoothlyLandReportItAndSleep) {
    // Frames this short would show up a body that moves on some frames and stands still on others.
    frameSeconds = 1 / 144.f;
    SceneObject& lamp = world.Create("lamp", {50, 5, 50});
    // The base is 0.2 high and centred at 0.1, so its underside is level with the lamp's origin,
    // which therefore rests at y = 0. The colliders belong to children, while the body and the
    // witness are on the parent, which must still hear their hits.
    lamp.AddChild("base", {0, 0.1f, 0}).Add<BoxCollider>(Vec3(0.6f, 0.2f, 0.6f));
    lamp.AddChild("globe", {0, 0.3f, 0}).Add<SphereCollider>(0.15f);
    const Witness& witness = lamp.Add<Witness>();
    const Rigidbody& body = lamp.Add<Rigidbody>();

    Run(0.1f);
    // The height starts at 6, above the lamp's 5, so that the first comparison holds; the lambda
    // is mutable to carry it from frame to frame.
    Run(0.7f, [&, height = 6.f]() mutable {
        EXPECT_LT(lamp.Position().y, height) << "it moves on every frame";
        height = lamp.Position().y;
    });
    Run(5);
    EXPECT_AT(lamp.Position(), 50, 0, 50, 0.1f);
    EXPECT_NEAR(lamp.Position().y, 0, 0.02f);
    EXPECT_TRUE(body.IsSleeping());
    ASSERT_FALSE(witness.heard.empty());
    EXPECT_EQ(witness.heard.front(), "hit floor");
    // A fall of 5 m at 9.81 m/s² ends at sqrt(2 * 9.81 * 5) = 9.9 m/s. The normal points up, from
    // the floor towards the body that hears of the hit.
    EXPECT_NEAR(witness.impactSpeed, 9.9f, 0.5f);
    EXPECT_AT(witness.impactNormal, 0, 1, 0, 0.01f);
    EXPECT_GT(witness.stays, 10);
}

// Each change comes just after a frame has moved the falling body, so that its collider has already heard of a move.
TEST_F(Bodies, LandOnTheSizeAndPartsThatTheyWereGivenOnTheWayDown) {
    Rigidbody& grown = Crate({0, 3, 0});
    SceneObject& carrier = world.Create("carrier", {5, 3, 0});
    SceneObject& part = carrier.AddChild("part");
    part.Add<BoxCollider>(Vec3(0.4f));
    const Rigidbody& carried = carrier.Add<Rigidbody>();
    // Half a second of falling takes about 1.2 m off the 3 m, so both are still in the air when
    // they are changed.
    Run(0.5f);
    ASSERT_FALSE(grown.IsSleeping());
    ASSERT_FALSE(carried.IsSleeping());

    grown.Object().SetLocalScale(2);
    part.SetLocalPosition({0, 0.5f, 0});
    Run(5);
    // Doubling the 0.4 m cube makes it 0.8 m, with its centre 0.4 above the floor. The raised part
    // has its underside at 0.5 - 0.2 = 0.3 above the carrier's origin, so the carrier itself ends
    // at -0.3.
    EXPECT_NEAR(grown.Object().Position().y, 0.4f, 0.03f) << "it rests on its new size";
    EXPECT_NEAR(carrier.Position().y, -0.3f, 0.03f) << "it rests on its raised part";
}

TEST_F(Bodies, FallOnceLetGoAfterBeingCarriedAbout) {
    Crate({10, 0.2f, 0});
    Rigidbody& crate = Crate({0, 2, 0});
    crate.SetKinematic(true);
    // Position is set directly while the body is kinematic, so it stays at 2 m until it is let go
    // below.
    Run(0.5f, [&] { crate.Object().SetPosition(crate.Object().Position() + Axis::Right * 0.02f); });
    crate.SetKinematic(false);
    Run(3);
    EXPECT_NEAR(crate.Object().Position().y, 0.2f, 0.03f);
}

// Two bodies asleep in touch stay in touch, so a nudge is heard as staying on, not as a new hit; the touch ends when
// one of them goes.
TEST_F(Bodies, ASleepingTouchLastsUntilItEnds) {
    SceneObject& plinth = Block({10, 0.5f, 0}, {1, 1, 1});
    plinth.name = "plinth";
    Rigidbody& onFloor = Crate({0, 0.5f, 0});
    Rigidbody& onPlinth = Crate({10, 1.5f, 0});
    Witness& floorWitness = onFloor.Object().Add<Witness>();
    Witness& plinthWitness = onPlinth.Object().Add<Witness>();
    Run(4);
    ASSERT_TRUE(onFloor.IsSleeping());
    ASSERT_TRUE(onPlinth.IsSleeping());
    Run(1);

    // Taken while both crates sleep, these are the baselines that tell new events from the
    // landings. The plinth's crate is expected to add a hit on the floor once its support is gone.
    const int stays = floorWitness.stays;
    const std::vector<std::string> landed = floorWitness.heard;
    std::vector<std::string> fell = plinthWitness.heard;
    fell.push_back("hit floor");
    onFloor.SetVelocity({0.5f, 0, 0});
    plinth.Destroy();
    Run(0.5f);
    EXPECT_GT(floorWitness.stays, stays);
    EXPECT_EQ(floorWitness.heard, landed);
    ASSERT_GE(plinthWitness.heard.size(), fell.size());
    // Only the beginning is compared, since a bounce may add further hits after the expected one.
    EXPECT_EQ(std::vector(plinthWitness.heard.begin(), plinthWitness.heard.begin() + std::ssize(fell)), fell);

    // Lifting the crate ends the touch, so the landing that follows counts as a new hit and is the
    // first entry after the old ones.
    onFloor.Object().SetPosition({0, 2, 0});
    Run(1);
    ASSERT_GT(floorWitness.heard.size(), landed.size());
    EXPECT_EQ(floorWitness.heard[landed.size()], "hit floor");
}

TEST_F(Bodies, TakeEachKindOfForce) {
    // With a mass of 2 and a push of 10, one step of 0.02 s gives 10 / 2 * 0.02 = 0.1 for Force
    // and 10 * 0.02 = 0.2 for Acceleration. Impulse gives 10 / 2 = 5 and VelocityChange the full
    // 10, without regard to time. The run lasts longer than one step, so a force that was applied
    // again would miss these values.
    for (const auto& [mode, speed] : {std::pair{ForceMode::Force, 0.1f},
                                      {ForceMode::Acceleration, 0.2f},
                                      {ForceMode::Impulse, 5.f},
                                      {ForceMode::VelocityChange, 10.f}}) {
        // Earlier bodies stay in the world, so the speed also sets the height, 6, 7, 55 and 105 m,
        // to keep them apart.
        Rigidbody& body = Crate({0, 10 * speed + 5, 0});
        body.mass = 2;
        body.useGravity = false;
        body.AddForce({10, 0, 0}, mode);
        Run(0.2f);
        EXPECT_AT(body.Velocity(), speed, 0, 0, 1e-3f);
    }

    Rigidbody& spun = Crate({20, 5, 0});
    spun.constraints = AxisLocks::PositionY;
    // The push acts 0.2 m left of the centre: (-0.2, 0, 0) x (0, 0, 1) = (0, 0.2, 0), a positive
    // turn about y. The lock on y holds the crate up, as gravity is still on.
    spun.AddForceAtPosition(Axis::Forward, {19.8f, 5, 0}, ForceMode::Impulse);
    Run(0.2f);
    EXPECT_GT(spun.AngularVelocity().y, 1) << "a shove on the left turns it right";
    EXPECT_NEAR(spun.Position().y, 5, 1e-4f);

    Rigidbody& blown = Crate({33, 5, 0});
    blown.AddExplosionForce(1000, {30, 5, 0}, 6, 4);
    // The values fit a push aimed from 4 m below the given centre: the offset (3, 4, 0) has the
    // direction (0.6, 0.8, 0). The real distance of 3 m in a radius of 6 halves the 1000 to 500,
    // which in 0.02 s gives a unit mass 10 m/s. The velocity is read without a run in between, so
    // gravity has no part in it.
    EXPECT_AT(blown.Velocity(), 6, 8, 0, 0.01f);
}

TEST_F(Bodies, DoNotPassThroughAThinWall) {
    Block({0, 2, 10}, {8, 4, 0.1f});
    for (const float speed : {15.f, 40.f, 100.f}) {
        // At 100 m/s a step of 0.02 s covers 2 m, twenty times the wall's thickness, so checking
        // for overlap at the end of a step would miss it. The x of 0.3, 0.8 and 2 keeps the darts
        // out of each other's way.
        Rigidbody& dart = Crate({speed / 50, 2, 6}, 0.1f);
        const Witness& witness = dart.Object().Add<Witness>();
        dart.SetVelocity({0, 0, speed});
        Run(1);
        EXPECT_LT(dart.Position().z, 10);
        EXPECT_NEAR(witness.impactSpeed, speed, 1);
    }
}

TEST_F(Bodies, FollowChangesOfLayerPoseAndSupport) {
    physics.collisions.Set(12, {});
    SceneObject& shelf = Block({0, 2, 0}, {2, 0.2f, 2});
    Rigidbody& body = Crate({0, 2.3f, 0});
    Run(3);
    ASSERT_TRUE(body.IsSleeping());
    // Layer 12 was set to collide with nothing, so the sleeping body loses its support without
    // being touched itself and has to wake.
    shelf.SetLayer(12);
    Run(3);
    EXPECT_AT(body.Position(), 0, 0.2f, 0, 0.1f);

    body.Object().SetPosition({9, 3, 0});
    Run(2);
    EXPECT_AT(body.Position(), 9, 0.2f, 0, 0.1f);

    body.SetKinematic(true);
    body.Object().SetPosition({9, 3, 0});
    Rigidbody& rider = Crate({9, 3.4f, 0});
    Run(3);
    // Rising by frameSeconds in each frame is 1 m/s, so the rider goes from 3.4 to 4.4 m, carried
    // by a body moved only through its position.
    Run(1, [&] { body.Object().SetPosition(body.Position() + Axis::Up * frameSeconds); });
    EXPECT_AT(rider.Position(), 9, 4.4f, 0, 0.1f);
    body.Object().Destroy();
    Run(3);
    EXPECT_NEAR(rider.Position().y, 0.2f, 0.02f);
}

TEST_F(Bodies, AtRestStayPutUnderAMovedParentAndHeedForcesAndJointsGivenLater) {
    SceneObject& cart = world.Create("cart", {0, 0, 0});
    Rigidbody& carried = cart.AddChild("box", {0, 0.2f, 0}).Add<Rigidbody>();
    carried.Object().Add<BoxCollider>(Vec3(0.4f));
    Rigidbody& kicked = Crate({5, 0.2f, 0});
    Rigidbody& trunk = Crate({10, 0.2f, 0});
    Rigidbody& limb = Crate({10.5f, 0.2f, 0});
    Run(3);
    for (const Rigidbody* body : {&carried, &kicked, &trunk, &limb}) ASSERT_TRUE(body->IsSleeping());

    // Moving the parent would normally take the child along; the resting box must keep its world
    // position instead. The other bodies are asleep as well, so the force and the joint have to
    // wake them.
    cart.SetPosition({0, 0, 3});
    kicked.AddForce({0, 30, 0}, ForceMode::VelocityChange);
    limb.Object().Add<LimbJoint>().Connect(trunk);
    trunk.AddForce({0, 0, 8}, ForceMode::VelocityChange);
    Run(1 / 60.f);
    EXPECT_AT(carried.Object().Position(), 0, 0.2f, 0, 0.01f) << "the box keeps its place in the world";
    Run(0.3f);
    EXPECT_GT(kicked.Position().y, 3);
    EXPECT_GT(limb.Position().z, 0.4f) << "the limb is dragged along by the trunk";
}

TEST_F(Bodies, RestOnAMeshAndAreKickedAwakeByAWalker) {
    const std::array<Vec3, 3> corners{{{-9, 0, -9}, {9, 0, -9}, {0, 0, 9}}};
    world.Create("deck", {0, 2, 0}).Add<MeshCollider>(corners, std::array{0U, 1U, 2U});
    const Rigidbody& crate = Crate({0, 3, 0}, 0.8f);
    SceneObject& walker = world.Create("walker", {-8, 2.5f, 0});
    walker.Add<CapsuleCollider>(0.5f, 2);
    Run(4);
    EXPECT_AT(crate.Position(), 0, 2.4f, 0, 0.1f);
    ASSERT_TRUE(crate.IsSleeping());

    // In 4 s at 2 m/s the walker goes from x = -8 to 0, where the crate was sleeping, so a flat
    // distance above 0.8 m shows that the crate was pushed away.
    Run(4, [&] { walker.SetPosition(walker.Position() + Axis::Right * 2.f * frameSeconds); });
    EXPECT_GT(Distance(Flat(crate.Position()), Flat(walker.Position())), 0.8f);
}

TEST_F(Bodies, LandOnAMeshReshapedBeforeTheyCameNear) {
    const std::array<Vec3, 3> flat{{{-9, 0, -9}, {9, 0, -9}, {0, 0, 9}}};
    MeshCollider& deck = world.Create("deck", {0, 2, 0}).Add<MeshCollider>(flat, std::array{0U, 1U, 2U});
    const Rigidbody& crate = Crate({0, 4, 0}, 0.8f);
    Run(0.05f);
    // A metre higher, in another order, with a corner far below that no triangle uses.
    const std::array<Vec3, 4> raised{{{0, 1, 9}, {50, -30, 50}, {-9, 1, -9}, {9, 1, -9}}};
    // The indices pick the same triangle in the same winding as before, 1 m higher, and skip
    // corner 1. The deck is then at 2 + 1 = 3 m and the crate rests at 3.4.
    deck.SetMesh(raised, std::array{2U, 3U, 0U});
    Run(4);
    EXPECT_AT(crate.Position(), 0, 3.4f, 0, 0.1f);
    ASSERT_TRUE(crate.IsSleeping());
}

TEST_F(Bodies, RestOnAMeshThatBendsEveryFrameBesideOneThatNothingTouches) {
    // Bending it past the shape's tolerance takes it out of the simulation and puts it back each time.
    const auto bent = [](float lift) { return std::array<Vec3, 3>{{{-9, 0, -9}, {9, 0, -9}, {0, lift, 9}}}; };
    constexpr std::array corners{0U, 1U, 2U};
    MeshCollider& deck = world.Create("deck", {0, 2, 0}).Add<MeshCollider>(bent(0), corners);
    MeshCollider& aside = world.Create("deck aside", {60, 2, 0}).Add<MeshCollider>(bent(0), corners);
    const Rigidbody& crate = Crate({0, 3, 0}, 0.8f);
    Run(4, [&, frame = 0]() mutable {
        // Odd frames lift the far corner by 2 cm, which raises the deck by 1 cm at z = 0, under
        // the crate; even frames lay it flat again.
        const float lift = ++frame % 2 ? 0.02f : 0;
        deck.SetMesh(bent(lift), corners);
        aside.SetMesh(bent(lift), corners);
    });
    EXPECT_AT(crate.Position(), 0, 2.4f, 0, 0.1f);
}

TEST_F(Bodies, AreKickedByWalkersThatChangedLayerOrWereSwitchedOffAndOnFarAway) {
    const Rigidbody& crate = Crate({0, 0.4f, 0}, 0.8f);
    // More walkers on one layer than are looked for one by one, beside a few on another.
    std::vector<SceneObject*> walkers;
    // Numbers 0 to 19 go along z = 20 on layer 3 and 20 to 23 along z = -20 on layer 0, from x =
    // -30 back to -76, all far from the crate.
    for (int i = 0; i < 24; ++i) {
        SceneObject& walker = world.Create("walker", {-30 - 2.f * float(i), 1, i < 20 ? 20.f : -20.f});
        walker.SetLayer(i < 20 ? 3 : 0);
        walkers.push_back(&walker);
        walker.Add<CapsuleCollider>(0.5f, 2);
    }
    const auto stroll = [&] {
        for (SceneObject* walker : walkers) walker->SetPosition(walker->Position() + Axis::Right * frameSeconds);
    };
    Run(3, stroll);
    ASSERT_TRUE(crate.IsSleeping());

    walkers[0]->SetLayer(4);
    walkers[21]->SetLayer(3);
    walkers[20]->Get<Collider>()->SetEnabled(false);
    walkers[22]->Destroy();
    // The pointer has to go with its object, because stroll follows every pointer in the list.
    // Numbers 0, 20 and 21, used below, come before it and keep their places.
    walkers.erase(walkers.begin() + 22);
    Run(1, stroll);
    walkers[20]->Get<Collider>()->SetEnabled(true);
    Run(1, stroll);

    for (SceneObject* kicker : {walkers[0], walkers[20], walkers[21]}) {
        // Read anew for each kicker, since the one before has moved the crate. The kicker starts 3
        // m to the left and covers 6 m, straight through the crate's place.
        const Vec3 before = crate.Position();
        kicker->SetPosition({before.x - 3, 1, before.z});
        Run(2, [&] { kicker->SetPosition(kicker->Position() + Axis::Right * 3.f * frameSeconds); });
        EXPECT_GT(Distance(crate.Position(), before), 0.5f) << kicker->Layer();
        kicker->SetPosition({-30, 1, 40});
        Run(3);
    }
}

TEST_F(Bodies, TriggersNoticeMoversButNotScenery) {
    auto [gate, witness, walker] = PlaceGateAndWalker();

    walker.SetPosition({0, 1, -1.4f});
    Run(0.1f);
    walker.SetActive(false);
    Run(0.1f);
    walker.SetActive(true);
    Run(0.1f);
    walker.SetPosition({30, 1, 0});
    Run(0.1f);
    // The gate's box reaches down to y = -0.5, into the floor, yet the floor must not be in the
    // list. Switching the walker off and on counts as leaving and coming back.
    EXPECT_EQ(witness.heard, (std::vector<std::string>{"enter walker", "exit walker", "enter walker", "exit walker"}));
}

// A trigger that has stood by a still walker for a while must still hear each change that ends or begins an overlap,
// however small.
TEST_F(Bodies, TriggersHearEachChangeAfterAQuietSpell) {
    struct Case {
        const char* change;
        // At -1.4 the walker is 0.1 m inside the gate, and at -1.55 it is 0.05 m short of it.
        float startZ;
        std::function<void(SceneObject& gate, SceneObject& walker)> make;
        std::vector<std::string> heard;
    };
    const std::vector<std::string> inThenOut{"enter walker", "exit walker"};
    const std::vector<Case> cases{
        {"a step out, within the room that its box was filed with", -1.4f,
         [](SceneObject&, SceneObject& walker) {
             walker.SetPosition({0, 1, -1.55f});
         },
         inThenOut},
        {"a step in, within that room",
         -1.55f,
         [](SceneObject&, SceneObject& walker) {
             walker.SetPosition({0, 1, -1.4f});
         },
         {"enter walker"}},
        {"onto a layer that the trigger ignores", -1.4f, [](SceneObject&, SceneObject& walker) { walker.SetLayer(3); },
         inThenOut},
        {"a new collision table", -1.4f,
         [this](SceneObject&, SceneObject&) { physics.collisions.Set(0, ~LayerMask::Of(0) & ~LayerMask::Of(3)); },
         inThenOut},
        {"its collider disabled", -1.4f,
         [](SceneObject&, SceneObject& walker) { walker.Get<CapsuleCollider>()->SetEnabled(false); }, inThenOut},
        {"its collider made a trigger", -1.4f,
         [](SceneObject&, SceneObject& walker) { walker.Get<CapsuleCollider>()->SetTrigger(true); }, inThenOut},
        {"the trigger shrunk", -1.4f,
         [](SceneObject& gate, SceneObject&) { gate.Get<BoxCollider>()->SetSize(Vec3(0.2f)); }, inThenOut},
        {"the trigger moved onto it from afar",
         40,
         [](SceneObject& gate, SceneObject&) {
             // At this height the gate's underside is at 1.6 - 1.5 = 0.1, just clear of the floor,
             // so the walker is all it meets.
             gate.SetPosition({0, 1.6f, 40.5f});
         },
         {"enter walker"}},
    };
    physics.collisions.Set(3, LayerMask::Of(3));
    for (const Case& test : cases) {
        auto [gate, witness, walker] = PlaceGateAndWalker();
        // Filed anew, now with room around it.
        walker.SetPosition({0, 1, test.startZ});
        Run(1);
        test.make(gate, walker);
        Run(0.2f);
        EXPECT_EQ(witness.heard, test.heard) << test.change;
        gate.Destroy();
        walker.Destroy();
        // Takes back the case that bars layer 0 from itself; otherwise the cases after it would
        // hear no walker enter.
        physics.collisions.Set(0, ~LayerMask::Of(3));
        Run(0.1f);
    }
}

// A trigger that walks on a little in every step still hears what it comes to and leaves, and whatever is filed, moved
// or taken out beside it on the way.
TEST_F(Bodies, AWalkingTriggerHearsWhatItPassesAndWhatChangesBesideIt) {
    auto [gate, witness, walker] = PlaceGateAndWalker();
    // Clear of the floor, which it would notice once it moves.
    gate.SetPosition({0, 1.6f, 0});
    const auto walkOn = [&](float metresAFrame, float seconds) {
        Run(seconds, [&] { gate.SetPosition(gate.Position() - Vec3(0, 0, metresAFrame)); });
    };
    // A hundred frames of 0.05 m bring the gate to z = -5, centred on the walker. The later walks
    // cover only millimetres, so what is heard then comes from the changes beside the gate and not
    // from its own progress.
    walkOn(0.05f, 100 / 60.f);
    ASSERT_EQ(witness.heard, (std::vector<std::string>{"enter walker"}));

    SceneObject& bystander = world.Create("bystander", {0, 1, -6.3f});
    bystander.Add<CapsuleCollider>(0.5f, 2);
    walkOn(0.002f, 0.2f);
    walker.Get<CapsuleCollider>()->SetEnabled(false);
    walkOn(0.002f, 0.2f);
    // The walker's capsule now begins at -6.8, beyond the gate's face at about -6.05, so the
    // overlap ends.
    bystander.SetPosition({0, 1, -7.3f});
    walkOn(0.002f, 0.2f);
    EXPECT_EQ(witness.heard,
              (std::vector<std::string>{"enter walker", "enter bystander", "exit walker", "exit bystander"}));
}

TEST_F(Bodies, ALimbKeepsToItsLimitsAndAGrabDragsItAlong) {
    Rigidbody& trunk = Crate({0, 3, 0});
    trunk.constraints = AxisLocks::Rotation;
    SceneObject& arm = trunk.Object().AddChild("arm", {0, 0, 0.3f});
    // The box is centred half its length ahead, so the arm hangs from its end and gravity tips it
    // downwards, against the limit of 30. The trunk may not rotate, so the arm's angle in the
    // world is also its angle at the joint.
    arm.Add<BoxCollider>(Vec3(0.2f, 0.2f, 1), Vec3(0, 0, 0.5f));
    arm.Add<Rigidbody>();
    LimbJoint& joint = arm.Add<LimbJoint>();
    joint.minAngles.x = -80;
    joint.maxAngles.x = 30;
    joint.Connect(trunk);

    GrabJoint& grab = world.Create("hand", {5, 4, 0}).Add<GrabJoint>();
    grab.SetConnectedBody(&trunk);
    Run(2);
    EXPECT_AT(trunk.Position(), 5, 4, 0, 0.05f);
    EXPECT_AT(arm.Position(), 5, 4, 0.3f, 0.06f);
    EXPECT_NEAR(EulerAngles(arm.Rotation()).x, 30, 3) << "it droops as far as it may";

    // The joint goes with the hand's object, so nothing holds the trunk up any more.
    grab.Object().Destroy();
    Run(3);
    EXPECT_LT(trunk.Position().y, 0.5f);
}

} // namespace
} // namespace Roviraz
