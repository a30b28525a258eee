/*
 * Runs a host and its guests in one process over a simulated link and compares what each of them
 * saw. A Bell carries synced variables and calls, and writes what happens to it as lines in its
 * own world's Notes, which the tests take and compare in order. Changes are queued when made and
 * travel as the party is stepped, so a test acts, steps, then looks. Network's static functions
 * act on the current world, so a bare GetWorld() on a peer precedes them to turn to that peer. The
 * NetworkTransform tests use the same parties but compare positions.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "replication/network_client.hpp"
#include "replication/network_manager.hpp"
#include "replication/network_server.hpp"
#include "replication/network_transform.hpp"
#include "replication/replicated.hpp"
#include "replication/synced_dictionary.hpp"
#include "support/party.hpp"

namespace Roviraz {
namespace {

using testing::ElementsAre;
using Notes = std::vector<std::string>;

Notes TakeNotes(Peer& peer) {
    // Exchanging with an empty list clears the notes as they are read, so two takings in a row
    // never report the same event twice.
    return std::exchange(peer.Service<Notes>(), {});
}

// The calls are numbered from 0 in the order of their declaration: CmdRing 0, CmdPolish 1,
// RpcChime 2. Tests that compose a CallHeader by hand rely on these numbers, so a call declared
// ahead of them would shift what those headers name.
class Bell final : public NetComponent {
public:
    Synced<int> rings{this, 0, &Bell::OnRingsChanged};
    SyncedRef<Bell> partner{this};
    // Written by the owner, unlike rings, whose value a guest can change only in its own copy.
    Synced<float> mood{this, 0, {}, WrittenBy::Owner};
    SyncedList<std::string> visitors{this};
    SyncedDictionary<int, int> tips{this};
    // From::Anyone lets a guest ring the scene's big bell, which it does not own. CmdPolish has no
    // such leave and runs only for the bell's owner.
    Command<float> CmdRing{this, "CmdRing", &Bell::ServerRing, From::Anyone};
    Command<> CmdPolish{this, "CmdPolish", &Bell::ServerPolish};
    Broadcast<NetRef<Bell>> RpcChime{this, "RpcChime", &Bell::Chime};
    Targeted<std::string> TargetWhisper{this, "TargetWhisper", &Bell::Note};
    bool chimesOnStart = false;

private:
    void Note(const std::string& line) { GetWorld().Service<Notes>().push_back(line); }
    void OnStartServer() override {
        // Calls from inside the spawn itself, so that the order test can check that the chime
        // still reaches guests after the bell's start.
        if (chimesOnStart) RpcChime(this);
    }
    void OnStartClient() override { Note(partner ? "start with partner" : "start"); }
    void OnStopClient() override { Note("stop"); }
    // Holds in tests with fewer than 100 visitors whatever rings is. In the large-frame test the
    // two go from 100 and 100 to 101 and 101, so an update that sees 101 beside 100 has caught a
    // frame half applied.
    void OnUpdate() override { EXPECT_TRUE(visitors.Count() < 100 || rings == visitors.Count()) << "half a frame"; }
    void OnRingsChanged(int before, int now) { Note(fmt::format("rings {}>{}", before, now)); }
    void ServerRing(Connection& sender, float) { Note(fmt::format("rung by {}", sender.connectionId)); }
    void ServerPolish() { Note("polished"); }
    // The argument is null when the bell it names no longer exists on the receiving side, which
    // gives the second line.
    void Chime(Bell* other) { Note(other ? "chime" : "chime alone"); }
};

const Template Guest("Guest", [](SceneObject& root) {
    root.Add<Bell>();
    root.Add<NetworkTransform>(NetworkTransform::DrivenBy::Owner);
});
const Template Handbell("Handbell", [](SceneObject& root) {
    // The bell sits on a child while the transform is on the root, so tests reach the bell with
    // GetInChildren and the moving object with Object().Parent().
    root.AddChild("Clapper").Add<Bell>();
    root.Add<NetworkTransform>();
});
/// Two bells rung together, the lower of which says its changes only twice a second.
const Template Peal("Peal", [](SceneObject& root) {
    root.Add<Bell>();
    root.AddChild("Tenor").Add<Bell>().syncInterval = 0.5f;
});
/// A bell hung from a beam, whose pose travels in the world's frame.
const Template Beam("Beam", [](SceneObject& root) {
    SceneObject& hung = root.AddChild("Hung bell");
    // One below the beam, so a beam raised to y = 5 puts the bell at y = 4 in the world.
    hung.SetLocalPosition({0, -1, 0});
    hung.Add<Bell>();
    hung.Add<NetworkTransform>().worldSpace = true;
});

// Link and guest settings given by the caller are kept; scene, player template and prepare are
// overwritten. Each world prepared gets the same catalogue, so that a guest can build what the
// host spawns.
PartyOptions InTheBelfry(PartyOptions options = {}) {
    options.scene = "Belfry";
    options.playerTemplate = Guest.name;
    options.prepare = [](World& world, int) {
        world.catalog.Add(Guest);
        world.catalog.Add(Handbell);
        world.catalog.Add(Beam);
        world.catalog.Add(Peal);
        world.catalog.AddScene("Belfry", [](World& w) { w.Create("Big bell").Add<Bell>(); });
        world.catalog.AddScene("Yard", [](World& w) { w.Create("Yard bell").Add<Bell>(); });
    };
    return options;
}

// Drops the lines left by joining, so that a test compares only its own events. It ends on the
// host's world because visiting the guests may have left another one current.
void ForgetNotes(Party& party) {
    for (Peer& peer : party.Everyone()) TakeNotes(peer);
    party.Host().GetWorld();
}

Bell& SpawnHandbell(Party& party) {
    party.Host().GetWorld();
    return *Network::Spawn(Handbell, {}).GetInChildren<Bell>();
}

TEST(Session, AFramesSpawnsCallsAndDespawnsArriveInOrderAndThenItsVariables) {
    Party party(InTheBelfry());
    ForgetNotes(party);
    Bell& big = party.Host().Find<Bell>();
    big.rings = 1;
    SceneObject& small = party.Host().GetWorld().Instantiate(Handbell);
    Bell& bell = *small.GetInChildren<Bell>();
    // Set before Spawn, since OnStartServer reads it during the spawn.
    bell.chimesOnStart = true;
    bell.rings = 5;
    Network::Spawn(small);
    big.partner = &bell;
    big.RpcChime(&bell);
    // The chime queued just before still finds the bell on arrival, since the despawn keeps its
    // place behind it. The one queued after it finds nothing and notes "chime alone".
    Network::Destroy(small);
    big.RpcChime(&bell);
    EXPECT_FALSE(big.partner);
    // Hooks on the host run as the variables are set, while the client side of the host, like the
    // guest, hears of spawns and calls only once the party steps.
    EXPECT_THAT(TakeNotes(party.Host()), ElementsAre("rings 0>1", "rings 0>5"));

    party.Settle();
    EXPECT_THAT(TakeNotes(party.Host()), ElementsAre("start", "chime", "chime", "stop", "chime alone"));
    // The small bell's 5 comes with its spawn, so its hook runs before "start". The big bell's
    // change was made first but comes last, because variables of objects already spawned follow
    // the frame's calls.
    EXPECT_THAT(TakeNotes(party.Guest()),
                ElementsAre("rings 0>5", "start", "chime", "chime", "stop", "chime alone", "rings 0>1"));
}

TEST(Session, CommandsAreQueuedCheckedAndCarryTheirSender) {
    Party party(InTheBelfry());
    ForgetNotes(party);
    party.Host().Find<Bell>().CmdRing(1);
    // Even the host's own command waits in the queue instead of running inside the call.
    EXPECT_THAT(TakeNotes(party.Host()), ElementsAre());
    party.Guest().Find<Bell>().CmdRing(1);
    // An infinite argument loses this one call, not the connection: "polished", sent after it,
    // still arrives.
    party.Guest().Find<Bell>().CmdRing(Infinity);
    party.Guest().Local<Bell>().CmdPolish();
    const Bell& notMine = party.Guest().View<Bell>(party.Host());
    // Asks for CmdPolish on the host's player with a header written by hand, to show that the host
    // itself checks ownership. Only one "polished" is expected, from the guest's own bell.
    party.Guest().Service<NetworkClient>().Send(Compose(CallHeader{notMine.NetId(), notMine.ComponentIndex(), 1}));
    party.Host().View<Bell>(party.Guest()).TargetWhisper("psst");
    party.Settle();
    EXPECT_THAT(TakeNotes(party.Host()), ElementsAre("rung by 0", "rung by 1", "polished"));
    EXPECT_THAT(TakeNotes(party.Guest()), ElementsAre("psst"));
}

// A call that arrives where it may not run is dropped, and the log names it as it is declared.
TEST(Session, ACallArrivingOnTheWrongSideIsRefusedByName) {
    Party party(InTheBelfry());
    ForgetNotes(party);
    const auto logged = [](Peer& peer, std::string_view text) {
        return std::ranges::any_of(peer.log, [&](const Peer::LogLine& line) { return line.text == text; });
    };
    const Bell& big = party.Guest().Find<Bell>();
    // Number 2 is a broadcast, which only clients run, sent here up to the server; below, number
    // 0, a command, is sent down to the client. Neither has arguments behind its header, yet each
    // is refused by name.
    party.Guest().Service<NetworkClient>().Send(Compose(CallHeader{big.NetId(), big.ComponentIndex(), 2}));
    auto& server = party.Host().Service<NetworkServer>();
    server.Send(*server.Find(1), Compose(CallHeader{big.NetId(), big.ComponentIndex(), 0}));
    party.Settle();
    EXPECT_TRUE(logged(party.Host(), "RPC RpcChime called on server."));
    EXPECT_TRUE(logged(party.Guest(), "Command CmdRing called on client."));
    EXPECT_THAT(TakeNotes(party.Host()), ElementsAre());
    EXPECT_THAT(TakeNotes(party.Guest()), ElementsAre());
}

TEST(Session, AJoinerSeesTheSameStateButNotWhatWasDestroyed) {
    Party party(InTheBelfry({.guests = 0}));
    // The joiner builds the scene with this bell in it, so it has to be told that the bell is
    // gone.
    Network::Destroy(party.Host().Find<Bell>().Object());
    Bell& first = SpawnHandbell(party);
    // The partner is spawned after the bell that refers to it. The joiner must know both before it
    // starts either, or the first would note a plain "start".
    first.partner = &SpawnHandbell(party);
    first.tips.Set(9, 1);
    first.tips.Set(2, 1);
    // Setting key 9 again changes its value but keeps its place ahead of key 2, so the guest's
    // first entry is expected to hold 4.
    first.tips.Set(9, 4);
    // The list is edited in every frame, so also in the one in which the joiner is handed the whole of it.
    party.Host().GetWorld().Phase(FramePhase::Input).Subscribe(&first, [&] { first.visitors.Add("someone"); });
    Peer& guest = party.Join();

    EXPECT_THAT(TakeNotes(guest), testing::Contains("start with partner"));
    EXPECT_FALSE(guest.GetWorld().FindByName("Big bell", Inactive::Include)) << "nor keeps it";
    party.StepFrames(3);
    // An addition counted both in the whole list and again as a change would leave the guest with
    // one entry too many.
    EXPECT_EQ(guest.Copy(first)->visitors.Items(), first.visitors.Items());
    EXPECT_EQ(guest.Copy(first)->tips.begin()->value, 4);
}

TEST(Session, AChangeThatWaitsForItsTurnIsSentWhenDueBesideOnesThatGoAtOnce) {
    Party party(InTheBelfry());
    party.Host().GetWorld();
    SceneObject& peal = Network::Spawn(Peal, {});
    Bell& treble = *peal.Get<Bell>();
    Bell& tenor = *peal.FindChild("Tenor")->Get<Bell>();
    tenor.rings = 1;
    party.StepFrames(3);
    ASSERT_EQ(party.Guest().Copy(tenor)->rings, 1) << "its first change goes at once";

    // Both bells belong to one spawned object, so this shows that the wait is kept for each
    // component and does not hold up its neighbour.
    tenor.rings = 2;
    treble.rings = 1;
    party.StepFrames(3);
    EXPECT_EQ(party.Guest().Copy(treble)->rings, 1);
    EXPECT_EQ(party.Guest().Copy(tenor)->rings, 1) << "the tenor waits for its turn";
    tenor.rings = 3;
    // Longer than the half-second interval. The guest goes from 1 to the newest value, 3, without
    // the test asking for the 2 in between.
    party.Step(0.6);
    EXPECT_EQ(party.Guest().Copy(tenor)->rings, 3);
    EXPECT_EQ(party.Guest().Copy(treble)->rings, 1);
}

TEST(Session, AFrameLargerThanAPacketIsNeverSeenByHalf) {
    Party party(InTheBelfry({.delay = 0.1, .jitter = 0.05, .loss = 0.2}));
    Bell& bell = SpawnHandbell(party);
    for (int i = 0; i < 100; ++i) bell.visitors.Add("someone");
    bell.rings = 100;
    party.Step(3);
    // 100 whispers of 2000 characters make about 200,000 bytes in one frame, to be split and sent
    // again over a link that loses a fifth of its packets.
    for (int i = 0; i < 100; ++i)
        bell.TargetWhisper.SendTo(party.Host().Service<NetworkServer>().Find(1), std::string(2000, 'x'));
    bell.rings = 101;
    bell.visitors.Add("one more");
    TakeNotes(party.Guest());
    ASSERT_TRUE(party.StepUntil([&] { return !party.Guest().Service<Notes>().empty(); }));
    // 100 whispers and one change of rings, all present at the first moment that anything is
    // noted.
    EXPECT_EQ(TakeNotes(party.Guest()).size(), 101u);
}

TEST(Session, AnOwnerWritesOnlyItsOwnVariables) {
    Party party(InTheBelfry({.guests = 2}));
    party.Guest(0).Local<Bell>().mood = 3;
    // The server writes rings, so this stays in the guest's own copy and the host keeps 0.
    party.Guest(0).Local<Bell>().rings = 3;
    party.Step(0.2);
    EXPECT_EQ(party.Guest(1).View<Bell>(party.Guest(0)).mood, 3);
    EXPECT_EQ(party.Host().View<Bell>(party.Guest(0)).rings, 0);
}

TEST(Session, BadInputCostsOnlyItsSenderAndWhatWasLentSurvives) {
    Party party(InTheBelfry({.guests = 3}));
    Bell& lent = SpawnHandbell(party);
    auto& server = party.Host().Service<NetworkServer>();
    server.SetOwner(*lent.Identity(), server.Find(1));
    party.Settle();
    EXPECT_TRUE(party.Guest(0).Copy(lent)->IsOwned());

    // Bytes put straight on the wire, past the checks of the client's own sending. Guest 1
    // misbehaves in another way, with 6000 commands in one frame.
    party.Guest(0).Wire().ClientSend(std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 0, 200, 1}, Channel::Reliable);
    for (int i = 0; i < 6000; ++i) party.Guest(1).Local<Bell>().CmdPolish();
    party.Settle();
    EXPECT_EQ(party.Guest(0).Manager().GetMode(), NetworkManager::Mode::Offline);
    EXPECT_EQ(party.Guest(1).Manager().GetMode(), NetworkManager::Mode::Offline);
    // The big bell, the lent handbell and the players of the host and the remaining guest: the two
    // dropped guests took their players with them, but not what was lent.
    EXPECT_EQ(party.Guest(2).FindAll<Bell>().size(), 4u);
    EXPECT_TRUE(lent.IsSpawned() && !lent.Owner());
}

TEST(Session, ClientsFollowASceneChangeAndAreAloneOnceTheHostStops) {
    Party party(InTheBelfry({.delay = 0.05}));
    party.Host().Manager().ServerChangeScene("Yard");
    party.Step(1);
    for (Peer& peer : party.Everyone()) {
        EXPECT_TRUE(peer.HasPlayer() && peer.GetWorld().FindByName("Yard bell"));
        // The yard's bell and the two players' bells; the belfry's is gone.
        EXPECT_EQ(peer.FindAll<Bell>().size(), 3u);
    }
    party.Host().Manager().StopHost();
    party.Settle();
    for (Peer& peer : party.Everyone()) EXPECT_TRUE(peer.FindAll<Bell>().empty());
}

TEST(NetworkTransform, AnOwnersWalkGlidesOnOtherPeersAndEndsExactlyOverABadLink) {
    Party party(InTheBelfry({.guests = 2, .delay = 0.1, .jitter = 0.03, .loss = 0.05}));
    party.Step(3);
    SceneObject& walker = party.Guest(0).Player();
    const SceneObject& seen = party.Guest(1).View<Bell>(party.Guest(0)).Object();
    for (int frame = 0; frame < 300; ++frame) {
        const float before = seen.Position().z;
        walker.SetPosition(walker.Position() + Vec3(0, 0, 5 / 60.f));
        party.StepFrames();
        EXPECT_GE(seen.Position().z, before);
        // The walk makes 5 units a second, about 0.083 a frame. The watcher may never step back
        // and must stay under three frames' worth, 0.25, so a lost packet cannot show as a jump.
        EXPECT_LT(seen.Position().z - before, 3 * 5 / 60.f);
    }
    party.Step(2);
    // The last pose has to arrive even if its first sending is lost, or the watcher would rest
    // short of the end.
    EXPECT_LT(Distance(seen.Position(), walker.Position()), 0.003f);

    party.Host().GetWorld();
    const double hostTime = Network::Time();
    party.Guest().GetWorld();
    EXPECT_NEAR(Network::Time(), hostTime, 0.05);
}

TEST(NetworkTransform, PosesFromBeforeATeleportNeverUndoIt) {
    Party party(InTheBelfry({.guests = 2, .delay = 0.1, .jitter = 0.1}));
    SceneObject& walker = party.Guest(0).Player();
    auto& onHost = party.Host().View<NetworkTransform>(party.Guest(0));
    const SceneObject& seen = party.Guest(1).View<Bell>(party.Guest(0)).Object();
    bool hasArrived = false;
    for (int frame = 0; frame < 200; ++frame) {
        walker.SetPosition(walker.Position() + Vec3(0, 0, 0.05f));
        if (frame == 60) {
            // The host moves an object that its owner drives. Until the news reaches the owner, it
            // goes on sending poses with x = 0, which the host must ignore.
            onHost.Object().SetPosition({8, 0, 0});
            onHost.Teleport();
        }
        party.StepFrames();
        hasArrived |= seen.Position().x > 0;
        // Once 8 is seen it must stay, so an old pose arriving late fails here. A value between 0
        // and 8 fails too: a teleport is not glided.
        EXPECT_EQ(seen.Position().x, hasArrived ? 8 : 0);
        EXPECT_EQ(onHost.Object().Position().x, frame >= 60 ? 8 : 0);
    }
    EXPECT_TRUE(hasArrived && walker.Position().x == 8);
}

TEST(NetworkTransform, ATeleportLeavesInTheFrameThatItIsMadeWhetherOrNotPosesAreDueThen) {
    Party party(InTheBelfry({.delay = 0.05}));
    Bell& bell = SpawnHandbell(party);
    party.Settle();
    SceneObject& moved = *bell.Object().Parent();
    const SceneObject& seen = *party.Guest().Copy(bell)->Object().Parent();
    std::set<int> framesToArrive;
    // Poses leave on a beat of three frames at this rate, and each teleport is made a frame later in it than the last.
    for (int teleport = 1; teleport <= 6; ++teleport) {
        party.Host().GetWorld();
        moved.SetPosition({float(teleport), 0, 0});
        moved.Get<NetworkTransform>()->Teleport();
        int frames = 0;
        for (; seen.Position().x != float(teleport) && frames < 60; ++frames) party.StepFrames();
        framesToArrive.insert(frames);
        // Makes each round a multiple of three frames plus one. With 5 frames to arrive, (1 - 5) %
        // 3 is -1, the added 3 makes it 2, and 5 + 3 + 2 = 10. Six rounds thus meet each place in
        // the beat twice.
        party.StepFrames(3 + ((1 - frames) % 3 + 3) % 3);
    }
    // One distinct count means that no teleport had to wait for the beat.
    EXPECT_EQ(framesToArrive.size(), 1u);
}

TEST(NetworkTransform, ARestingObjectIsSeenToMoveAgainHoweverItIsWoken) {
    Party party(InTheBelfry({.delay = 0.05}));
    std::vector<SceneObject*> bells;
    for (int i = 0; i < 3; ++i) bells.push_back(SpawnHandbell(party).Object().Parent());
    party.Host().GetWorld();
    SceneObject& beam = Network::Spawn(Beam, {});
    SceneObject& hung = beam.GetInChildren<Bell>()->Object();
    // Lets the objects come to rest, so that each case has to wake them.
    party.Settle();
    const auto seen = [&](const SceneObject& original) {
        return party.Guest().Copy(*original.Get<NetworkTransform>())->Object().Position();
    };

    struct Case {
        const char* how;
        std::function<void()> wake;
        SceneObject* watched;
        Vec3 expected;
    };
    const std::vector<Case> cases{
        {"its own object moves",
         [&] {
             bells[1]->SetPosition({2, 0, 0});
         },
         bells[1],
         {2, 0, 0}},
        {"the one above it moves",
         [&] {
             // The bell's local position stays the same and the beam has no NetworkTransform, so
             // the guest can learn of this only from the bell's changed world pose.
             beam.SetPosition({0, 5, 0});
         },
         &hung,
         {0, 4, 0}},
        {"it moved while switched off",
         [&] {
             // The move happens while nothing is watching for it, so it must be noticed on
             // switching on again.
             bells[2]->Get<NetworkTransform>()->SetEnabled(false);
             bells[2]->SetPosition({0, 0, 3});
             bells[2]->Get<NetworkTransform>()->SetEnabled(true);
         },
         bells[2],
         {0, 0, 3}},
        {"the others move in the reverse order of their making",
         [&] {
             for (int i = 2; i >= 0; --i) bells[size_t(i)]->SetPosition({float(i), 1, 0});
         },
         bells[0],
         {0, 1, 0}},
    };
    // Cases build on each other, as nothing is put back between them. All three bells are compared
    // after each, so waking one must not disturb the others.
    for (const Case& each : cases) {
        party.Host().GetWorld();
        each.wake();
        party.Step(1);
        EXPECT_EQ(seen(*each.watched), each.expected) << each.how;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(seen(*bells[size_t(i)]), bells[size_t(i)]->Position()) << each.how << ", bell " << i;
    }
}

} // namespace
} // namespace Roviraz
