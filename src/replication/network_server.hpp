#pragma once

#include "replication/connection.hpp"
#include "replication/messages.hpp"
#include "replication/net_directory.hpp"

namespace Roviraz {

/// The host's side of a session: its connections, and the objects that it shows them. One per world.
class NetworkServer final : public Referable {
public:
    /// Off: the transport is left alone, and only the host's own client joins.
    bool listen = true;
    /// Authenticated connections, the host's own included. Those still authenticating do not count.
    size_t maxConnections = 250;
    /// A connection that has not authenticated by then is dropped.
    double authenticationSeconds = 5;

    /// A connection has opened; nothing but the authenticator's messages is taken from it until `Accept`.
    Event<Connection&> onConnected;
    /// A connection is about to go; its player still exists.
    Event<Connection&> onDisconnected;
    /// (connection, isSpectator): a ready connection without a player asks for one.
    Event<Connection&, bool> onPlayerRequested;

    explicit NetworkServer(World& owner);
    ~NetworkServer();

    /// False when the transport could not listen.
    bool Start(Transport* through);
    void Stop();
    bool IsActive() const { return active; }

    Connection* LocalConnection() const { return Find(Connection::LocalId); }
    Connection* Find(int connectionId) const;
    std::vector<Connection*> Connections() const;
    Connection& ConnectLocal() { return Open(Connection::LocalId, "localhost"); }
    void Accept(Connection& connection);

    void Spawn(SceneObject& object, Connection* owner);
    void SpawnPlayer(SceneObject& object, Connection& connection);
    void Despawn(NetObject& object);
    /// Lends the object to a connection, or with null takes it back. It outlives a connection that it was only lent to.
    void SetOwner(NetObject& object, Connection* owner);

    /// Handles one of the game's own messages. These are heard before authentication too.
    template <class Message>
    void SetHandler(std::function<void(Connection&, const Message&)> handler) {
        handlers[Message::Id] = [handler](Connection& sender, NetReader& reader) {
            const auto message = reader.Read<Message>();
            if (!reader.Failed()) handler(sender, message);
        };
    }
    template <class Message>
    void RemoveHandler() {
        handlers.erase(Message::Id);
    }
    void Send(Connection& target, const NetWriter& message, Channel channel = Channel::Reliable);
    void SendToReady(const NetWriter& message, Channel channel = Channel::Reliable, const Connection* skipped = nullptr,
                     const Connection* alsoSkipped = nullptr);
    /// Whether the host's own client would be queued, now, what goes to every ready connection but `skipped`. While
    /// an object launches, what it sends waits for its spawn, and this is false.
    bool WouldQueueLocal(const Connection* skipped) const;

    // The frame's steps, which `NetworkManager` runs.
    void Poll();
    void ReceiveLocal(ByteView batch);
    /// What the server has queued for its own client, written over `batch`; false when nothing is.
    bool TakeLocalBatch(NetWriter& batch);
    /// Sends on at once what the frame's receiving has queued on the unreliable channel for the clients, such as a
    /// voice relayed from one to the others, which would otherwise wait out the rest of the host's frame.
    void FlushUnreliable();
    void Flush();

    /// The clock of the owner whose poses are being interpolated.
    static const Link& LinkOf(const Connection& connection) { return connection.link; }

private:
    struct HeldMessage {
        Ref<Connection> target;
        NetWriter message;
        Channel channel;
    };

    Connection& Open(int connectionId, std::string address);
    void ListenTo(Transport& through);
    bool IsFull() const;
    /// Closes it before it has been let in, telling it why.
    void Refuse(Connection& connection, std::string_view reason);
    void DropTheSlowToAuthenticate();
    void CloseWhatIsClosing();
    void Close(Connection& connection);
    void Receive(int connectionId, ByteView batch);
    void Handle(Connection& sender, NetReader& reader);
    void HandleCall(Connection& sender, NetReader& reader);
    void HandleReady(Connection& sender, ReadyMessage ready);

    NetObject* Admit(SceneObject& object, Connection* owner);
    void Launch(NetObject& object);
    void SpawnSceneObjects();
    NetWriter DescribeSpawn(const NetObject& object, const Connection& viewer) const;
    void RetireEverything();
    void OnSceneLoaded();
    void SendChanges();
    /// Hands a batch for `connection` to the transport.
    Link::Sender SenderTo(const Connection& connection);
    /// Calls `flush` for each remote connection that the transport still holds.
    void ForEachFlushed(const std::function<void(Connection&)>& flush);
    /// Once every link has sent what it read from `broadcasts`, or kept a copy of it.
    void ClearBroadcasts();

    World& world;
    NetDirectory& directory;
    Ref<Transport> transport;
    // Shared, because a handler may stop the server while its sender's batch is still being read.
    std::vector<std::shared_ptr<Connection>> connections;
    std::map<uint8_t, std::function<void(Connection&, NetReader&)>> handlers;
    /// What is sent from `OnStartServer` waits here, so that it follows the spawn that it belongs to.
    std::vector<HeldMessage> held;
    /// The frame's messages that go to every ready connection, each laid out once with its length: the links read
    /// them here as they flush.
    NetWriter broadcasts;
    std::vector<std::shared_ptr<Connection>> flushed;
    int flushDepth = 0;
    int launchDepth = 0;
    uint32_t lastNetId = 0;
    uint32_t sceneVisit = 0;
    bool active = false;
    bool stopping = false;
};

} // namespace Roviraz
