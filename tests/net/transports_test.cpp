/*
 * Tests the transports below the game's networking: Steam sockets, KCP over UDP, the replay player
 * and the recorder. Each is wrapped in an endpoint that hooks it into its world's frame phases and
 * writes its events down as short words. A test connects and sends, steps the worlds, and then
 * compares the whole list, so a missing, repeated or misplaced event fails. Log text tells why a
 * connection ended.
 */
#include <fstream>
#include <unistd.h>

#include <gmock/gmock.h>

#include "net/replay/recorder_transport.hpp"
#include "net/replay/replay_transport.hpp"
#include "net/steam_transport/tov_glint_steamworks.hpp"
#include "platform/files.hpp"
#include "replication/network_server.hpp"
#include "replication/transports/kcp_transport.hpp"
#include "support/lobby_users.hpp"
#include "support/temporary_folder.hpp"

namespace Roviraz {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Wire::AsBytes;
using Wire::AsText;

/// Runs a transport as a session would, and writes down what it reports.
template <class T>
class Endpoint {
public:
    // Events in the order they came: +1 and -1 are clients joining and leaving the server, a
    // leading ~ marks the unreliable channel, and plain words are a client's own state or received
    // text.
    std::vector<std::string> heard;

    // Listens before the transport is started, so that no early event is missed.
    explicit Endpoint(World& world) : world(world), transport(world.Create("Transport").Add<T>()) {
        transport.OnClientConnected.Subscribe([this] { heard.push_back("connected"); });
        transport.OnClientDisconnected.Subscribe([this] { heard.push_back("disconnected"); });
        transport.OnClientDataReceived.Subscribe([this](ByteView data, Channel channel) { Note(data, channel); });
        transport.OnServerConnected.Subscribe([this](int id) { heard.push_back(fmt::format("+{}", id)); });
        transport.OnServerDisconnected.Subscribe([this](int id) { heard.push_back(fmt::format("-{}", id)); });
        transport.OnServerDataReceived.Subscribe([this](int, ByteView data, Channel channel) { Note(data, channel); });
        // Polling runs in the receive phase and flushing in the send phase, so stepping the world
        // is all it takes to move data. The cast is there because the step pointers belong to the
        // base class.
        for (auto step : {&Transport::ServerEarlyUpdate, &Transport::ClientEarlyUpdate})
            world.Phase(FramePhase::NetworkReceive).Subscribe(static_cast<Transport*>(&transport), step);
        for (auto step : {&Transport::ServerLateUpdate, &Transport::ClientLateUpdate})
            world.Phase(FramePhase::NetworkSend).Subscribe(static_cast<Transport*>(&transport), step);
    }
    // Goes through the arrow operator so that the endpoint's world is current while the transport
    // shuts down.
    ~Endpoint() { (*this)->Shutdown(); }

    // Reaching the transport this way selects its world first. With several worlds in one test, a
    // plain reference could act while another endpoint's world is current.
    T* operator->() {
        world.MakeCurrent();
        return &transport;
    }

    World& world;

private:
    void Note(ByteView data, Channel channel) {
        // Long data is noted by its size alone: 524286 bytes become the word 524286, while
        // anything up to 40 bytes is kept as text.
        heard.push_back(fmt::format("{}{}", channel == Channel::Unreliable ? "~" : "",
                                    data.size() > 40 ? std::to_string(data.size()) : std::string(AsText(data))));
    }

    T& transport;
};

struct SteamTransport : testing::Test, LobbyUsers {
    SteamTransport() {
        // The tests look for the reasons of refusals in the log, so both kinds of logging are
        // switched on.
        for (auto* end : {&host, &guest, &other}) (*end)->traceLogs = (*end)->errorLogs = true;
        host->whitelistEnabled = false;
        // One place only, so that a second client meets a full server.
        host.world.Service<NetworkServer>().maxConnections = 1;
        host->ServerStart();
    }

    void Connect(Endpoint<TovGlintSteamworks>& client) {
        const std::string address = std::to_string(IdOf(host.world));
        // Ends any earlier connection or attempt first, so the same client can be connected again
        // within a test.
        client->ClientDisconnect();
        client->ClientConnect(address);
        Step(1);
    }

    // The users come from the LobbyUsers base, which is built before these members and destroyed
    // after them, so each world outlives its transport.
    Endpoint<TovGlintSteamworks> host{AddUser()}, guest{AddUser()}, other{AddUser()};
};

TEST_F(SteamTransport, CarriesBothChannelsAndAnAnswerLeavesTheQuestionIntact) {
    Connect(guest);
    std::string afterAnswering;
    host->OnServerDataReceived.Subscribe([&](int id, ByteView data, Channel channel) {
        host->ServerSend(id, AsBytes("answer"), channel);
        // Read only after answering. If sending reused the receive buffer, the text here would be
        // the answer instead of the question.
        afterAnswering = AsText(data);
    });
    // The largest message that passes; one byte more is refused in a later test.
    guest->ClientSend(Wire::Bytes(524'286), Channel::Reliable);
    Step(0.2);
    guest->ClientSend(AsBytes("pose"), Channel::Unreliable);
    Step(0.2);

    EXPECT_THAT(host.heard, ElementsAre("+1", "524286", "~pose"));
    EXPECT_THAT(guest.heard, ElementsAre("connected", "answer", "~answer"));
    EXPECT_EQ(afterAnswering, "pose");
    const std::string address = host->ServerGetClientAddress(1);
    EXPECT_EQ(address, std::to_string(IdOf(guest.world)));
}

TEST_F(SteamTransport, ABanThrowsOutAndKeepsOutAndAFullServerRefuses) {
    Connect(guest);
    Connect(other);
    EXPECT_THAT(log, HasSubstr("closed by peer, Max Connection Count"));

    const CSteamID banned = IdOf(guest.world);
    // Nobody is disconnected by hand: the host must find the banned client among those connected
    // during its next steps.
    host->blacklist.insert(banned);
    Step(0.1);
    EXPECT_THAT(log, HasSubstr("closed by peer, Disconnected by server"));
    // The ban holds at the door as well, even though the whitelist itself is switched off.
    Connect(guest);
    EXPECT_THAT(log, HasSubstr("closed by peer, Not On Whitelist"));
    Connect(other);

    // The freed place goes to the other client under a new number, 2, and the refused attempts
    // leave no trace among the server's events.
    EXPECT_THAT(host.heard, ElementsAre("+1", "-1", "+2"));
    EXPECT_THAT(guest.heard, ElementsAre("connected", "disconnected", "disconnected"));
    EXPECT_THAT(other.heard, ElementsAre("disconnected", "connected"));
    EXPECT_EQ(Steam(host.world).Sockets().HandleCount(), 1u);
    EXPECT_EQ(Steam(guest.world).Sockets().HandleCount(), 0u);
}

TEST_F(SteamTransport, AnAttemptThatLeadsNowhereEndsOnceAndAllowsAnother) {
    // Not a number, so the attempt fails at once, without any stepping.
    guest->ClientConnect("12ab");
    EXPECT_THAT(log, HasSubstr("Did you enter a SteamId?"));
    guest->timeoutSeconds = 0;
    guest->ClientConnect("12");
    Step(1.1);
    EXPECT_THAT(log, HasSubstr("Connection to 12 timed out."));
    // The attempt has already timed out, so this must not report a second end.
    guest->Shutdown();
    guest->ClientConnect("12");
    guest->Shutdown();
    EXPECT_THAT(log, HasSubstr("The connection attempt was cancelled."));
    Connect(guest);
    // Three ends for three attempts: the bad address, the timeout and the cancelled one. The last
    // attempt succeeds on the same transport.
    EXPECT_THAT(guest.heard, ElementsAre("disconnected", "disconnected", "disconnected", "connected"));
}

TEST_F(SteamTransport, ARefusedReliableSendEndsTheConnectionButAnUnreliableOneDoesNot) {
    Connect(guest);
    // One byte over the limit. On the unreliable channel the message is simply lost, and the
    // client stays connected.
    host->ServerSend(1, Wire::Bytes(524'287), Channel::Unreliable);
    EXPECT_THAT(host.heard, ElementsAre("+1"));
    // Sent just before the failing message, this must still arrive, so closing the connection may
    // not throw away what is waiting.
    host->ServerSend(1, AsBytes("last words"), Channel::Reliable);
    host->ServerSend(1, Wire::Bytes(524'287), Channel::Reliable);
    Step(0.2);
    EXPECT_THAT(host.heard, ElementsAre("+1", "-1"));
    EXPECT_THAT(guest.heard, ElementsAre("connected", "last words", "disconnected"));
}

TEST_F(SteamTransport, AListenerMayStopTheServerInTheMiddleOfAPoll) {
    Connect(guest);
    host->OnServerDataReceived.Subscribe([&] { host->ServerStop(); });
    // Both words are sent without a step between them, so they wait together when the host polls.
    // Stopping at the first must keep the second from being reported.
    for (const char* word : {"one", "two"}) guest->ClientSend(AsBytes(word), Channel::Reliable);
    Step(0.2);
    EXPECT_THAT(host.heard, ElementsAre("+1", "one"));
    EXPECT_THAT(guest.heard, ElementsAre("connected", "disconnected"));
    EXPECT_EQ(network->OpenPorts(), 0u);
}

struct UdpTransport : testing::Test, LobbyUsers {
    /// Real sockets deliver when the system pleases, so this waits on events, not on the worlds' clocks.
    void StepUntil(const std::function<bool()>& done) {
        // At most 400 frames, which is 8 seconds for the worlds and at least 0.4 seconds of real
        // time. Running out is no failure here; the checks that follow find it.
        for (int frame = 0; frame < 400 && !done(); ++frame, usleep(1000)) Step(0.02);
    }

    Endpoint<KcpTransport> host{AddUser()}, guest{AddUser()};
};

TEST_F(UdpTransport, TalksOverRealSocketsAndSaysWhenItsPortIsTaken) {
    // Port 0 lets the system pick a free one, and the real number is read back once the server
    // runs.
    host->SetPort(0);
    host->ServerStart();
    const uint16_t port = host->Port().value();
    guest->SetPort(port);
    // The host holds this port, so the start must fail cleanly: the same transport is used as a
    // client right after.
    guest->ServerStart();
    EXPECT_FALSE(guest->ServerActive());
    EXPECT_THAT(log, HasSubstr(fmt::format("Cannot listen on UDP port {}: Address already in use", port)));

    guest->ClientConnect("localhost");
    StepUntil([&] { return guest->ClientConnected(); });
    // More than a single UDP datagram can hold, so it has to be split up and put together again.
    guest->ClientSend(Wire::Bytes(100'000), Channel::Reliable);
    host->ServerSend(1, AsBytes("pose"), Channel::Unreliable);
    StepUntil([&] { return host.heard.size() == 2 && guest.heard.size() == 2; });
    EXPECT_EQ(host->ServerGetClientAddress(1), "127.0.0.1");
    host->ServerDisconnect(1);
    StepUntil([&] { return !guest->ClientConnected(); });
    EXPECT_THAT(host.heard, ElementsAre("+1", "100000", "-1"));
    EXPECT_THAT(guest.heard, ElementsAre("connected", "~pose", "disconnected"));
}

struct Replay : testing::Test, LobbyUsers {
    void Play(ByteView contents) {
        // The stream is a temporary and closes at the end of this statement, so the whole file is
        // on disk before the player opens it.
        std::ofstream(file) << AsText(contents);
        player.heard.clear();
        player->ReplayFilePath = file;
        player->ClientConnect("");
    }

    // The order of these members matters: the path needs the folder, and on the way out the player
    // shuts down before the folder goes.
    TemporaryFolder folder;
    const std::string file = folder / "session.replay";
    Endpoint<ReplayTransport> player{AddUser()};
};

TEST_F(Replay, KeepsThePaceOfTheRecordingAndRestampsEachBatch) {
    Wire::Bytes contents;
    // Five bytes are too few for the eight-byte time at the head of a batch, so this one must pass
    // through unchanged. Its channel 1 is the unreliable one.
    AppendReplayRecord(contents, 0, 1, AsBytes("short"));
    // The 9999 in front stands for the sender's clock. On playback it must give way to the
    // viewer's time, about 2.5, with the rest left alone.
    AppendReplayRecord(contents, 2.5, 0, Wire::Pack(9999.0, AsBytes("batch")));
    Wire::Bytes batch;
    // Copies the data, which is only lent to the listener for the length of the call.
    player->OnClientDataReceived.Subscribe([&](ByteView data, Channel) { batch = Wire::Pack(data); });
    Play(contents);
    Step(2.4);
    EXPECT_THAT(player.heard, ElementsAre("connected", "~short"));
    Step(0.3);
    Wire::Unpacker reader(batch);
    EXPECT_NEAR(reader.Read<double>(), 2.5, 0.03);
    EXPECT_EQ(AsText(reader.Rest()), "batch");
    EXPECT_EQ(player.heard.back(), "disconnected");
}

TEST_F(Replay, ADamagedFilePlaysUpToTheDamage) {
    // In turn: a negative length, one far beyond the file's end, a header that breaks off before
    // the length, and times that are not a number or infinite.
    for (const Wire::Bytes& damage : {Wire::Pack(1.0, 0, -1), Wire::Pack(1.0, 0, INT32_MAX), Wire::Pack(1.0, 0),
                                      Wire::Pack(double{NAN}, 0, 0), Wire::Pack(double{INFINITY}, 0, 0)}) {
        log.clear();
        Play(Wire::Pack(0.0, 0, 2, AsBytes("ok"), damage));
        // Some of the damaged records are dated 1.0, yet the end comes within a tenth of a second,
        // so playback does not wait for a record it cannot read.
        Step(0.1);
        EXPECT_THAT(player.heard, ElementsAre("connected", "ok", "disconnected"));
        EXPECT_THAT(log, HasSubstr("Error reading replay data: "));
    }
}

TEST_F(Replay, TheRecorderSavesOnlyWhatIsStillRecordingAtTheDisconnect) {
    // Three letters at 0, 1 and 2 seconds, the last on the unreliable channel.
    std::ofstream(file) << AsText(Wire::Pack(0.0, 0, 1, 'a', 1.0, 0, 1, 'b', 2.0, 1, 1, 'c'));
    player->ReplayFilePath = file;
    Endpoint<RecorderTransport> recorder(player.world);
    // The recorder wraps the player in the same world and passes on what it receives.
    recorder->inner = player.world.Find<ReplayTransport>();
    recorder->ReplayFilePath = folder / "copy.replay";
    // Recording covers "a" in the first half second and is off when "b" comes at 1. If it resumes
    // at 1.5, it catches "c" at 2 and is still on when the file ends.
    const auto record = [&](bool resumes) {
        recorder->StartRecording();
        recorder->ClientConnect("");
        Step(0.5);
        recorder->StopRecording();
        Step(1);
        if (resumes) recorder->StartRecording();
        Step(1);
        return ReadFile(folder / "copy.replay");
    };

    // Recording was off at the disconnect, so no file is written, not even with the "a" it had
    // caught.
    EXPECT_FALSE(record(false));
    EXPECT_THAT(recorder.heard, ElementsAre("connected", "a", "b", "~c", "disconnected"));
    const std::vector<ReplayMessage> saved = ParseReplay(AsBytes(record(true).value())).messages;
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(AsText(saved[1].data), "c");
    EXPECT_EQ(saved[1].channelId, 1);
    // The clock ran on through the pause, so "c" keeps its time of 2 and does not move up to close
    // the gap.
    EXPECT_NEAR(saved[1].timestamp, 2, 0.1);
}

} // namespace
} // namespace Roviraz
