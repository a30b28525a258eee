/*
 * Runs a host and its guests in one process, each in a world of its own, over one simulated
 * network. `AddPeer` builds a peer, and the constructor and `Join` then start it as host or client
 * and step until it has a player. All stepping moves the network's clock and then the worlds, one
 * after another on the calling thread. Errors that a peer logs are kept by its log sink and thrown
 * once the frame is complete.
 */
#include "support/party.hpp"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <stdexcept>

#include "content/game_world.hpp"
#include "engine/input/input.hpp"
#include "net/developer/developer_gate.hpp"
#include "platform/lobby/steam_client.hpp"
#include "platform/settings.hpp"
#include "replication/net_directory.hpp"
#include "replication/network_manager.hpp"
#include "support/simulated_network.hpp"

namespace Roviraz {
namespace {

/// The CPU time of the calling thread alone, which other work on the machine does not add to.
std::chrono::nanoseconds ThreadCpuTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

} // namespace

World& Peer::GetWorld() {
    world.MakeCurrent();
    return world;
}

NetworkManager& Peer::Manager() {
    return Find<NetworkManager>();
}
MemoryTransport& Peer::Wire() {
    return Find<MemoryTransport>();
}

bool Peer::Logged(std::string_view text) const {
    return std::ranges::any_of(log, [&](const LogLine& line) { return line.text.find(text) != std::string::npos; });
}

bool Peer::HasPlayer() {
    // `Network::LocalPlayer` answers for the current world, so this peer's world has to be that
    // first.
    world.MakeCurrent();
    return Network::LocalPlayer();
}

SceneObject& Peer::Player() {
    if (!HasPlayer()) throw std::runtime_error("This peer has no player.");
    return *Network::LocalPlayer();
}

void Peer::ThrowMissing(const std::type_info& wanted) {
    throw std::runtime_error(fmt::format("This peer has no {}.", wanted.name()));
}

SceneObject* Peer::CopyOfPlayer(Peer& whose) {
    const uint32_t netId = whose.Player().Get<NetObject>()->NetId();
    // `whose.Player()` has made the other peer's world current, so this switches back before the
    // lookup. Without it the search would return the other peer's own object.
    world.MakeCurrent();
    return Network::Find(netId);
}

NetComponent* Peer::CopyOfComponent(const NetComponent& original) {
    // The copy is matched by the object's network id and the component's place on it, which is why
    // both peers need the same order of components.
    return Service<NetDirectory>().Find(original.NetId(), original.ComponentIndex());
}

InputAction& Peer::Action(const ActionBinding& binding) {
    return Service<Input>().Action(binding);
}

Party::Party(PartyOptions partyOptions) : options(std::move(partyOptions)) {
    network->delay = options.delay;
    network->jitter = options.jitter;
    network->loss = options.loss;
    // Seeded before any peer exists, so the same seed gives the same losses and jitter from the
    // first packet on.
    network->random.seed(options.seed);
    AddPeer().Manager().StartHost();
    if (!StepUntil([this] { return Host().HasPlayer(); })) throw std::runtime_error("The host got no player.");
    for (int guest = 0; guest < options.guests; ++guest) Join();
    Settle();
    // Joining guests made their worlds current, so the host's is put back for the test to begin
    // with.
    Host().GetWorld();
}

Party::~Party() {
    while (!peers.empty()) peers.pop_back();
}

Peer& Party::Guest(int index) {
    if (index + 1 >= static_cast<int>(peers.size())) throw std::out_of_range("There is no such guest.");
    // The host is the first in the list, so guest 0 is the second.
    return *std::next(peers.begin(), index + 1);
}

Peer& Party::Join(bool waitForPlayer) {
    Peer& guest = AddPeer();
    guest.Manager().StartClient();
    if (waitForPlayer && !StepUntil([&] { return guest.HasPlayer(); }, 30))
        throw std::runtime_error("A guest got no player. " + (guest.log.empty() ? "" : guest.log.back().text));
    return guest;
}

void Party::Leave(Peer& guest) {
    peers.remove_if([&](const Peer& peer) { return &peer == &guest; });
    // The guest's world may have been the current one, in which case the host's takes its place.
    if (!World::CurrentOrNull() && !peers.empty()) Host().GetWorld();
}

void Party::StepFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) StepFrame(options.frameSeconds);
}

void Party::StepPeer(Peer& peer, float seconds) {
    const auto start = std::chrono::steady_clock::now();
    const auto cpuStart = ThreadCpuTime();
    peer.world.Step(seconds);
    peer.lastFrameTook = std::chrono::steady_clock::now() - start;
    peer.lastFrameCpu = ThreadCpuTime() - cpuStart;
}

void Party::StepFrame(float seconds) {
    network->now += seconds;
    for (Peer& peer : peers) StepPeer(peer, seconds);
    // Thrown only after every peer has stepped, so all of them stand at the same frame.
    ThrowOnErrors();
}

void Party::StepSlowFrame(Peer& slow, float seconds) {
    // With frames of 0.02 s, 0.5 s makes 25 frames for the others and then a single step of 0.5 s
    // for the slow peer. At least one frame is run, even for zero seconds.
    const int frames = std::max(RoundToInt(seconds / options.frameSeconds), 1);
    for (int frame = 0; frame < frames; ++frame) {
        network->now += options.frameSeconds;
        for (Peer& peer : peers)
            if (&peer != &slow) StepPeer(peer, options.frameSeconds);
    }
    StepPeer(slow, float(frames) * options.frameSeconds);
    ThrowOnErrors();
}

void Party::Step(double seconds) {
    StepFrames(RoundToInt(seconds / options.frameSeconds));
}

bool Party::StepUntil(const std::function<bool()>& done, double mostSeconds) {
    // Tests `done` before each frame and again after the last, so with no time left it is still
    // asked once.
    for (int frames = RoundToInt(mostSeconds / options.frameSeconds); !done(); --frames) {
        if (frames <= 0) return false;
        StepFrames();
    }
    return true;
}

void Party::Settle() {
    StepFrames(4);
    // Enough for a message and its answer: with a delay of 0.1 s and a jitter of 0.02 s that is
    // 0.24 s. With losses it grows sixfold to 1.44 s, to leave time for resending.
    Step((network->delay + network->jitter) * (network->loss > 0 ? 12 : 2));
}

Peer& Party::AddPeer() {
    // Counts up even after a guest has left, so names and seeds are not used twice in a party.
    const int index = peersMade++;
    const std::string name = index == 0 ? "Host" : fmt::format("Guest{}", index);
    Peer& peer = peers.emplace_back(options.seed * 1000 + index);
    World& world = peer.GetWorld();
    world.logSink = [this, &peer, name](LogLevel level, std::string_view text) {
        peer.log.push_back({level, std::string(text)});
        // Only the first error is kept, as later ones often follow from it.
        if (level == LogLevel::Error && firstError.empty())
            firstError = fmt::format("{} logged an error: {}", name, text);
        if (std::getenv("ROVIRAZ_TEST_LOG")) std::puts(fmt::format("{:7.2f} {}: {}", network->now, name, text).c_str());
    };
    world.Service<Settings>().personaName = name;
    PrepareGameWorld(world);
    if (options.prepare) options.prepare(world, index);
    if (options.signIn) {
        static const std::vector<std::string> Personas{"Marta", "Kofi", "Yuki", "Dev", "Lena", "Tomas", "Ines", "Sam"};
        // The ninth peer, index 8, starts again at "Marta".
        world.Service<Settings>().personaName = Personas[size_t(index) % Personas.size()];
        world.Service<Settings>().lobbyAddresses = {"127.255.255.255"};
        // Each peer signs in on a new simulated network of its own, apart from the one that
        // carries the session.
        world.Service<SteamClient>().Init(std::make_shared<SimulatedNetwork>());
    }

    world.Build([&] {
        SceneObject& session = world.Create("Network");
        auto& manager = session.Add<NetworkManager>();
        // All peers' transports share this network, which is what connects them.
        manager.transport = session.Add<MemoryTransport>(network);
        manager.playerPrefab = world.catalog.FindTemplate(options.playerTemplate);
        manager.canSpectate = MaySpectate;
        manager.spectatorPrefab = world.catalog.FindTemplate("Spectator");
    });
    world.LoadScene(options.scene);
    // A step of no length lets the loaded scene start without moving its time on.
    world.Step(0);
    return peer;
}

void Party::ThrowOnErrors() {
    // The exchange clears the error, so a test that catches it can go on stepping.
    if (!options.allowErrors && !firstError.empty()) throw std::runtime_error(std::exchange(firstError, {}));
}

} // namespace Roviraz
