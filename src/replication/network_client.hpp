#pragma once

#include <deque>

#include "replication/link.hpp"
#include "replication/messages.hpp"
#include "replication/net_directory.hpp"

namespace Roviraz {

/// This peer's side of a session, on the host too: it applies what the server sends. One per world.
class NetworkClient final : public Referable {
public:
    /// Asks for a spectator instead of a player; it outlasts sessions.
    bool isSpectatorModeEnabled = false;

    /// The connection has opened; the authenticator speaks first.
    Event<> onConnected;
    /// The connection has ended, or could not be made.
    Event<> onDisconnected;
    /// The host closed the connection before letting this client in, and said why. The text is the host's own.
    Event<const std::string&> onTurnedAway;

    explicit NetworkClient(World& owner);
    ~NetworkClient();

    void Connect(Transport& through, const std::string& address);
    /// Joins this world's own server.
    void ConnectLocal();
    void Disconnect();
    bool IsActive() const { return state != State::Offline; }
    bool IsConnected() const { return state == State::Connected; }
    /// Stands in the host's scene and has been shown its objects.
    bool IsReady() const { return ready; }
    void Accept() { authenticated = true; }

    NetObject* LocalPlayer() const;
    double NetworkTime() const;
    double RoundTripTime() const { return link ? link->RoundTripTime() : 0; }
    /// Null while offline.
    const Link* GetLink() const { return link.get(); }

    /// Handles one of the game's own messages. These are heard before authentication too.
    template <class Message>
    void SetHandler(std::function<void(const Message&)> handler) {
        handlers[Message::Id] = [handler](NetReader& reader) {
            const auto message = reader.Read<Message>();
            if (!reader.Failed()) handler(message);
        };
    }
    template <class Message>
    void RemoveHandler() {
        handlers.erase(Message::Id);
    }
    void Send(const NetWriter& message, Channel channel = Channel::Reliable);

    // The frame's steps, which `NetworkManager` runs.
    void Poll();
    void ReceiveLocal(ByteView batch);
    /// What the host's own client has queued for its server, written over `batch`; false when nothing is.
    bool TakeLocalBatch(NetWriter& batch);
    void Flush();

private:
    enum class State { Offline, Connecting, Connected };

    /// An object that has been made, and waits for its state.
    struct Arrival {
        Ref<NetObject> object;
        std::vector<uint8_t> state;
    };

    void ListenTo(Transport& through);
    void Receive(ByteView batch, Channel channel);
    void Apply(ByteView batch);
    void Abandon(std::string_view reason);
    void Handle(NetReader& reader);
    void HandleInScene(uint8_t id, NetReader& reader);
    void HandleScene(const SceneMessage& scene);
    void HandleCatchUp(NetReader& reader);
    void HandleSpawn(NetReader& reader);
    void HandleCall(NetReader& reader);
    NetObject* Materialise(const SpawnMessage& spawn);
    void StartArrivals(NetReader& cause);
    /// The host spawns every object of its scene as it loads it, so one that a joiner's catch-up left out had been
    /// destroyed there, and the joiner's copy would otherwise wait, inactive, for a spawn that never comes.
    void DestroySceneObjectsThatAreGone();
    void AnnounceReady();
    void RetireEverything();

    World& world;
    NetDirectory& directory;
    Ref<Transport> transport;
    // Shared, because a handler may end the connection while a batch is still being read.
    std::shared_ptr<Link> link;
    std::map<uint8_t, std::function<void(NetReader&)>> handlers;
    /// The first batches of a host frame whose last one has not arrived.
    std::deque<std::vector<uint8_t>> partialFrame;
    size_t partialFrameBytes = 0;
    std::vector<Arrival> arrivals;
    Ref<NetObject> localPlayer;
    State state = State::Offline;
    uint32_t sceneVisit = 0;
    bool isHost = false;
    bool authenticated = false;
    bool awaitsScene = false;
    bool catchingUp = false;
    bool ready = false;
    bool lost = false;
};

} // namespace Roviraz
