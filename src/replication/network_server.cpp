/*
 * Runs the host's end of a session: it admits connections, spawns and retires objects, acts on
 * what clients send and passes state on to them. A connection is opened, accepted and then ready,
 * and the messages that it may send and receive widen with each stage. One that must go is marked
 * `closing` at once, while Close takes it off the list later. Messages sent while an object starts
 * are held, so that its spawn comes before anything said about it. Broadcasts lie in one shared
 * buffer, which the links read during Flush and which is cleared afterwards.
 */
#include "replication/network_server.hpp"

#include "replication/pose_stream.hpp"
#include "replication/remote_call.hpp"

namespace Roviraz {
namespace {

// An honest client sends about a hundred messages a second; the burst covers all that piles up in a long stall.
constexpr double MessagesPerSecond = 600;
// Each message adds one to a connection's debt and Poll pays off 600 a second. A steady 700 a
// second gains 100 a second and passes the limit after about 50 seconds, while a steady 500 never
// does.
constexpr double MessageBurst = 5000;
constexpr size_t MostQueuedBytes = 8 << 20;

constexpr std::string_view FullText = "The host is full";

void Expel(Connection& connection, std::string_view reason) {
    // A connection that is already closing has been reported, so only the first reason is logged.
    if (!connection.IsClosing()) Log::Warning("Disconnecting connection {}: {}.", connection.connectionId, reason);
    connection.Disconnect();
}

} // namespace

NetworkServer::NetworkServer(World& owner) : world(owner), directory(owner.Service<NetDirectory>()) {
    world.sceneUnloading.Subscribe(this, &NetworkServer::RetireEverything);
    world.sceneLoaded.Subscribe(this, &NetworkServer::OnSceneLoaded);
}

NetworkServer::~NetworkServer() = default;

bool NetworkServer::Start(Transport* through) {
    if (active) return true;
    // Without `listen` the server needs no transport, and only the host's own client can take
    // part.
    if (listen) {
        if (!through) return false;
        through->ServerStart();
        // The events are subscribed to only once the transport is listening, so a failed start
        // leaves nothing behind to undo.
        if (!through->ServerActive()) return false;
        ListenTo(*through);
    }
    // This must come before the spawning, because Launch gives up on an object when the server is
    // not active.
    active = true;
    SpawnSceneObjects();
    return true;
}

void NetworkServer::Stop() {
    // `active` stays true during the teardown, since RetireEverything does nothing without it.
    // `stopping` is what turns away a second Stop from one of the callbacks.
    if (!active || std::exchange(stopping, true)) return;
    RetireEverything();
    if (Transport* used = std::exchange(transport, nullptr)) {
        for (EventBase* event : std::initializer_list<EventBase*>{&used->OnServerConnected, &used->OnServerDataReceived,
                                                                  &used->OnServerError, &used->OnServerDisconnected})
            event->Unsubscribe(this);
        used->ServerStop();
    }
    for (const auto& connection : std::exchange(connections, {})) connection->Disconnect();
    held.clear();
    active = stopping = false;
}

Connection* NetworkServer::Find(int connectionId) const {
    // Connections that are closing are found too, for they keep their id until Close removes them.
    const auto found = std::ranges::find(connections, connectionId, &Connection::connectionId);
    return found == connections.end() ? nullptr : found->get();
}

std::vector<Connection*> NetworkServer::Connections() const {
    std::vector<Connection*> open;
    for (const auto& connection : connections)
        if (!connection->closing) open.push_back(connection.get());
    return open;
}

Connection& NetworkServer::Open(int connectionId, std::string address) {
    const auto connection = std::make_shared<Connection>(connectionId, std::move(address), world.clocks);
    connection->openedAt = world.clocks.unscaled;
    connections.push_back(connection);
    onConnected(*connection);
    return *connection;
}

void NetworkServer::Accept(Connection& connection) {
    if (connection.authenticated || connection.closing) return;
    // The room is tested again, because connections that are merely open do not count. With a
    // limit of 4 and three accepted, two newcomers can both be opened, and the later one to be
    // accepted is refused here.
    if (IsFull()) return Refuse(connection, FullText);
    connection.authenticated = true;
    if (transport && !connection.IsLocal()) transport->ServerAdmit(connection.connectionId);
    // This is no reload: a client that already stands in this scene may stay in it, unlike after
    // OnSceneLoaded.
    Send(connection, Compose(SceneMessage{world.SceneName(), false, sceneVisit}));
}

bool NetworkServer::IsFull() const {
    // The host's own connection takes up a place like any other, and one that is closing has given
    // its place up.
    return static_cast<size_t>(std::ranges::count_if(connections, [](const auto& connection) {
               return connection->authenticated && !connection->closing;
           })) >= maxConnections;
}

void NetworkServer::Refuse(Connection& connection, std::string_view reason) {
    Log::Info("Turning connection {} away: {}.", connection.connectionId, reason);
    connection.closing = true;
    if (!transport || connection.IsLocal() || connection.closedByTransport) return;
    // Set before the call, so that Close does not later ask the transport to disconnect an id that
    // it has already let go.
    connection.closedByTransport = true;
    transport->ServerRefuse(connection.connectionId, std::string(reason));
}

void NetworkServer::ListenTo(Transport& through) {
    transport = through;
    through.OnServerConnected.Subscribe(this, [this](int id) {
        // A transport may hand out an id again as soon as it has closed it.
        if (Connection* old = Find(id); old && old->closedByTransport) Close(*old);
        if (Find(id)) return transport->ServerDisconnect(id);
        if (IsFull()) return transport->ServerRefuse(id, std::string(FullText));
        Open(id, transport->ServerGetClientAddress(id));
    });
    through.OnServerDataReceived.Subscribe(this, [this](int id, ByteView batch, Channel) { Receive(id, batch); });
    through.OnServerError.Subscribe(
        this, [](int id, TransportError, const std::string& reason) { Log::Warning("Connection {}: {}", id, reason); });
    through.OnServerDisconnected.Subscribe(this, [this](int id) {
        // Only marked here; CloseWhatIsClosing removes it. With closedByTransport set, Close will
        // not disconnect the id, which may belong to somebody else by then.
        if (Connection* connection = Find(id)) connection->closing = connection->closedByTransport = true;
    });
}

void NetworkServer::Poll() {
    // A frame of 0.02 seconds pays off 12 messages. The debt stops at 0, so a quiet spell earns no
    // credit beyond the burst.
    for (const auto& connection : connections)
        connection->messagesOwed =
            std::max(0.0, connection->messagesOwed - MessagesPerSecond * world.clocks.unscaledDelta);
    if (transport) transport->ServerEarlyUpdate();
    DropTheSlowToAuthenticate();
    // This comes last, so that whatever the steps above marked as closing is gone by the end of
    // the same Poll.
    CloseWhatIsClosing();
}

void NetworkServer::DropTheSlowToAuthenticate() {
    const auto isLate = [&](const std::shared_ptr<Connection>& connection) {
        return !connection->authenticated && !connection->closing && !connection->IsLocal() &&
               world.clocks.unscaled - connection->openedAt > authenticationSeconds;
    };
    // Nearly every frame finds none; refusing one goes through the transport, so the walk that refuses keeps a copy.
    if (std::ranges::none_of(connections, isLate)) return;
    for (const auto& connection : std::vector(connections))
        if (isLate(connection)) Refuse(*connection, "Not authenticated in time");
}

void NetworkServer::CloseWhatIsClosing() {
    while (true) {
        // The search starts afresh each time, because Close erases from the list and its callbacks
        // may mark further connections or change the list themselves.
        const auto closing = std::ranges::find_if(connections, &Connection::closing);
        if (closing == connections.end()) return;
        Close(**closing);
    }
}

void NetworkServer::Close(Connection& closing) {
    // This copy keeps the connection alive after it is erased from the list below, as its id and
    // flags are still needed.
    const auto connection = *std::ranges::find(connections, &closing, &std::shared_ptr<Connection>::get);
    // Cleared first, so that none of the despawns below are queued for a connection that is
    // leaving.
    connection->ready = false;
    onDisconnected(*connection);
    // The player goes first, while all that it holds is still there to be dropped.
    if (connection->player) Network::Destroy(connection->player->Object());
    for (NetObject* object : directory.Spawned()) {
        // Destroying one object may despawn others of this list, so each is tested again when its
        // turn comes.
        if (object->owner != connection.get() || !object->IsSpawned()) continue;
        // An object spawned for this owner goes with it. One that was lent through SetOwner has
        // the flag cleared and falls back to the server.
        if (object->goesWithOwner)
            Network::Destroy(object->Object());
        else
            SetOwner(*object, nullptr);
    }
    std::erase(connections, connection);
    if (transport && !connection->closedByTransport && !connection->IsLocal())
        transport->ServerDisconnect(connection->connectionId);
}

void NetworkServer::ReceiveLocal(ByteView batch) {
    if (!batch.empty()) Receive(Connection::LocalId, batch);
}

bool NetworkServer::TakeLocalBatch(NetWriter& batch) {
    Connection* local = LocalConnection();
    if (local) return local->link.TakeAll(batch);
    batch.Clear();
    return false;
}

void NetworkServer::Receive(int connectionId, ByteView batch) {
    const auto found = std::ranges::find(connections, connectionId, &Connection::connectionId);
    if (found == connections.end() || (*found)->closing) return;
    // A handler may stop the server, which empties the list, so the sender is held here until its
    // batch is done.
    const auto sender = *found;
    const bool readable = sender->link.Unpack(batch, directory, [&](NetReader& message) {
        // The count rises before the test: with nothing paid off in between, message 5001 is the
        // first over the limit. The host's own client is not counted.
        if (!sender->IsLocal() && ++sender->messagesOwed > MessageBurst)
            Expel(*sender, "it sends too much");
        else
            Handle(*sender, message);
        return !sender->closing;
    });
    if (!readable) Expel(*sender, "it sent a message that cannot be read");
}

void NetworkServer::Handle(Connection& sender, NetReader& reader) {
    const auto id = reader.Read<uint8_t>();
    if (sender.link.HandleTiming(id, reader)) return;
    if (const auto handler = handlers.find(id); handler != handlers.end())
        return std::function(handler->second)(sender, reader);
    // Timing and registered handlers come before this line, so a handshake can run before the
    // connection is accepted. Anything else at that stage ends the connection.
    if (!sender.authenticated) return Expel(sender, "it spoke before it was accepted");
    if (id == ReadyMessage::Id) return HandleReady(sender, reader.Read<ReadyMessage>());
    // Until it is ready again, a client's messages are about a scene that is gone.
    if (!sender.ready) return;

    switch (id) {
    case AddPlayerMessage::Id: {
        const bool isSpectator = reader.Read<AddPlayerMessage>().isSpectator;
        if (sender.player)
            Log::Warning("Connection {} already has a player.", sender.connectionId);
        else if (!reader.Failed())
            onPlayerRequested(sender, isSpectator);
        return;
    }
    case CallHeader::Id: return HandleCall(sender, reader);
    case ChangesHeader::Id: {
        NetObject* object = directory.Find(reader.Read<ChangesHeader>().netId);
        // Fields are taken from the current owner alone. Changes from anybody else are skipped
        // without failing the message, since ownership may have moved while they were on their
        // way.
        if (object && object->owner == &sender) object->ReadChanges(reader);
        return;
    }
    case PosesHeader::Id: return world.Service<PoseStream>().Receive(reader, sender.link, &sender);
    default: return reader.Fail();
    }
}

void NetworkServer::HandleCall(Connection& sender, NetReader& reader) {
    const auto header = reader.Read<CallHeader>();
    // The object may have gone, or changed hands, while the call was on its way.
    const NetComponent* component = directory.Find(header.netId, header.component);
    if (!component) return;
    if (header.call >= component->Calls().size()) return reader.Fail();
    RemoteCall& call = *component->Calls()[header.call];
    if (call.kind == RemoteCall::Kind::ToClients) return Log::Warning("RPC {} called on server.", call.name);
    // An open command is taken from any ready connection, any other only from the component's
    // owner. A call from a former owner is dropped quietly.
    if (call.kind == RemoteCall::Kind::OpenCommand || component->IsOwnedBy(sender)) call.Receive(reader, &sender);
}

void NetworkServer::HandleReady(Connection& sender, ReadyMessage ready) {
    // An answer for visit 3 that arrives when the server is at 4 is ignored, as the client will
    // answer the newer scene message as well. A second answer for the same visit must not bring a
    // second catch-up.
    if (ready.visit != sceneVisit || std::exchange(sender.ready, true)) return;
    // Between the two markers the client only collects spawns. It reads their states after the
    // second one, so the objects may refer to each other in any order.
    Send(sender, Compose(CatchUpMessage{true}));
    for (const NetObject* object : directory.Spawned())
        if (object->IsSpawned()) Send(sender, DescribeSpawn(*object, sender));
    Send(sender, Compose(CatchUpMessage{false}));
}

void NetworkServer::Spawn(SceneObject& object, Connection* owner) {
    if (NetObject* admitted = Admit(object, owner)) Launch(*admitted);
}

void NetworkServer::SpawnPlayer(SceneObject& object, Connection& connection) {
    NetObject* player = Admit(object, &connection);
    if (!player) return;
    // Set before Launch, because DescribeSpawn compares it with the object to tell a viewer that
    // this is its own player.
    connection.player = player;
    player->isLocalPlayer = connection.IsLocal();
    player->ShareRoles();
    Launch(*player);
}

NetObject* NetworkServer::Admit(SceneObject& object, Connection* owner) {
    NetObject* networked = object.Get<NetObject>();
    if (!networked) networked = &object.Add<NetObject>();
    // An object with an id is spawned already. The null return keeps the callers from launching it
    // twice.
    if (networked->netId != 0) return nullptr;
    // Clients rebuild an object either from its place in the scene or from a template of the
    // catalog. With neither, a spawn message could not say what to make.
    if (networked->sceneId == 0 && !(object.Source() && world.catalog.FindTemplate(object.Source()->assetId))) {
        Log::Error("'{}' cannot be spawned: its template is not in the catalog.", object.name);
        return nullptr;
    }
    directory.Add(*networked, ++lastNetId);
    // On the host one object serves both ends, so it is the client's copy as well and its own
    // client only looks it up.
    networked->isServer = networked->isClient = true;
    networked->owner = owner;
    networked->goesWithOwner = owner != nullptr;
    networked->isOwned = owner && owner->IsLocal();
    networked->ShareRoles();
    return networked;
}

void NetworkServer::Launch(NetObject& object) {
    // Starting may spawn other objects or send messages, which all wait in `held`. This object's
    // spawn is put in where the list ended before, ahead of them: if A's start spawns B and then
    // sends a call, the order becomes A, B, call.
    const auto place = static_cast<ptrdiff_t>(held.size());
    ++launchDepth;
    object.StartServer();
    --launchDepth;
    // A callback may have stopped the server, which empties `held`, and `place` would then point
    // past its end.
    if (!active) return;

    // The spawn description carries the state as it is now, so earlier changes need not be sent
    // after it.
    object.ForgetChanges();
    for (const auto& viewer : connections)
        if (viewer->ready)
            held.insert(held.begin() + place, {*viewer, DescribeSpawn(object, *viewer), Channel::Reliable});
    if (launchDepth > 0) return;
    // Only the outermost launch gets here. Its depth is back at 0, so Send queues these on the
    // links instead of holding them again, and a target that has gone meanwhile is passed over.
    for (const HeldMessage& waiting : std::exchange(held, {}))
        if (waiting.target) Send(*waiting.target, waiting.message, waiting.channel);
}

void NetworkServer::SpawnSceneObjects() {
    std::vector<NetObject*> admitted;
    world.Build([&] {
        for (NetObject* object : directory.SceneObjects()) {
            if (!object || object->Object().IsDoomed() || !Admit(object->Object(), nullptr)) continue;
            object->Object().SetActive(object->activeOnceSpawned);
            admitted.push_back(object);
        }
    });
    // Launching waits until every object has its id, so that one can refer to another as it
    // starts. An object that an earlier start has despawned is left out.
    for (NetObject* object : admitted)
        if (object->IsSpawned()) Launch(*object);
}

NetWriter NetworkServer::DescribeSpawn(const NetObject& object, const Connection& viewer) const {
    const SceneObject& root = object.Object();
    const bool fromScene = object.sceneId != 0;
    // A scene object is named by its scene id and keeps its local pose, which holds under the same
    // parent on the client. An instance is sent with its world pose, since the client builds it
    // from the template as a root.
    NetWriter message = Compose(SpawnMessage{object.netId, object.sceneId, fromScene ? 0 : root.Source()->assetId,
                                             object.owner == &viewer, viewer.player == &object,
                                             fromScene ? root.LocalPose() : root.WorldPose(),
                                             fromScene ? root.LocalScale() : root.Scale()});
    // The host's own client shares the object itself and needs no copy of its state.
    if (!viewer.IsLocal()) object.WriteWhole(message);
    return message;
}

void NetworkServer::Despawn(NetObject& object) {
    // `isStopping` turns away a second despawn that comes from within OnStopServer, which would
    // tell the components and the clients twice.
    if (!object.IsSpawned() || !object.isServer || std::exchange(object.isStopping, true)) return;
    object.Tell(&NetComponent::OnStopServer);
    object.isStopping = false;
    // The object is only marked here and keeps its id. The host's own client retires it when it
    // hears the message, or RetireEverything does.
    object.isLeaving = object.netId != 0;
    directory.NoteChange();
    SendToReady(Compose(DespawnMessage{object.netId}));
}

void NetworkServer::SetOwner(NetObject& object, Connection* owner) {
    if (!object.IsSpawned() || object.owner == owner) return;
    // Connections that are not ready are not told, because the spawn messages of their catch-up
    // say who the owner is.
    if (object.owner && object.owner->ready) Send(*object.owner, Compose(OwnershipMessage{object.netId, false}));
    object.owner = owner;
    object.goesWithOwner = false;
    object.isOwned = owner && owner->IsLocal();
    object.ShareRoles();
    if (owner && owner->ready) Send(*owner, Compose(OwnershipMessage{object.netId, true}));
}

void NetworkServer::RetireEverything() {
    if (!active) return;
    // Cleared first, so that no despawn messages go out: the clients retire their own copies when
    // they change scene or disconnect.
    for (const auto& connection : connections) connection->ready = false;
    // What still waits for the host's own client is about objects that are going now, so it is
    // taken off the link and dropped.
    NetWriter unheard;
    TakeLocalBatch(unheard);
    // Newest first: players and what was spawned in play go while the scene's own objects can still answer them.
    // Stopping one object may spawn another, hence the rounds.
    for (auto objects = directory.Spawned(); !objects.empty(); objects = directory.Spawned()) {
        std::ranges::reverse(objects);
        for (NetObject* object : objects) {
            // Read before Despawn, which sets the same mark on every object that it handles.
            const bool wasDestroyed = object->isLeaving;
            Despawn(*object);
            object->StopClient();
            object->Retire(!wasDestroyed);
        }
    }
    // Without this, requests for a player in the next scene would be turned down because the
    // connection seems to have one.
    for (const auto& connection : connections) connection->player = nullptr;
}

void NetworkServer::OnSceneLoaded() {
    if (!active) return;
    // Raised before any client is told, so that a late answer about the previous scene no longer
    // matches.
    ++sceneVisit;
    SpawnSceneObjects();
    for (const auto& connection : connections)
        if (connection->authenticated) Send(*connection, Compose(SceneMessage{world.SceneName(), true, sceneVisit}));
}

void NetworkServer::Send(Connection& target, const NetWriter& message, Channel channel) {
    if (target.closing) return;
    // While an object is starting, messages wait behind its spawn. They are queued once the
    // outermost launch is done.
    if (launchDepth > 0) return held.push_back({target, message, channel});
    target.link.Queue(message, channel);
    // A client that does not keep up would make the queue grow without end, so it is dropped above
    // 8,388,608 bytes. The host's own queue is exempt.
    if (target.link.QueuedBytes() > MostQueuedBytes && !target.IsLocal()) Expel(target, "too much is waiting for it");
}

void NetworkServer::SendToReady(const NetWriter& message, Channel channel, const Connection* skipped,
                                const Connection* alsoSkipped) {
    // The shared buffer cannot hold messages back for a launch, and a message that failed to be
    // written must not be laid out in it, so both go through Send one connection at a time.
    if (launchDepth > 0 || message.Failed()) {
        for (const auto& connection : connections)
            if (connection->ready && connection.get() != skipped && connection.get() != alsoSkipped)
                Send(*connection, message, channel);
        return;
    }
    // Laid out once, where each connection's link reads it as it flushes.
    const size_t at = Link::Frame(message, broadcasts);
    for (const auto& connection : connections) {
        if (!connection->ready || connection.get() == skipped || connection.get() == alsoSkipped || connection->closing)
            continue;
        // The link gets the buffer and an offset instead of a copy, so ten viewers cost one
        // layout. The buffer must therefore stay as it is until the links have read it or kept
        // their own copy.
        connection->link.QueueShared(broadcasts, at, channel);
        if (connection->link.QueuedBytes() > MostQueuedBytes && !connection->IsLocal())
            Expel(*connection, "too much is waiting for it");
    }
}

bool NetworkServer::WouldQueueLocal(const Connection* skipped) const {
    const Connection* local = LocalConnection();
    // The same tests as in SendToReady, for the host's own connection. During a launch the answer
    // is no, because a message would be held and not queued.
    return local && local != skipped && local->ready && !local->closing && launchDepth == 0;
}

void NetworkServer::SendChanges() {
    const Connection* local = LocalConnection();
    // The host's own client is skipped, since it shares the objects and has their new values
    // already.
    directory.CollectChanges(0, [&](const NetWriter& message) { SendToReady(message, Channel::Reliable, local); });
    world.Service<PoseStream>().Collect(
        [&](const NetWriter& message, Channel channel) { SendToReady(message, channel, local); });
}

void NetworkServer::FlushUnreliable() {
    if (!active) return;
    bool hasSent = false;
    ForEachFlushed(
        [&](Connection& connection) { hasSent |= connection.link.FlushUnreliable(*transport, SenderTo(connection)); });
    if (transport && hasSent) transport->ServerLateUpdate();
}

void NetworkServer::Flush() {
    if (!active) return;
    // The changes are collected first, so that they leave in this frame's flush, and the
    // broadcasts are cleared only after the links have been through them.
    SendChanges();
    ForEachFlushed([&](Connection& connection) {
        connection.link.Update();
        connection.link.Flush(*transport, SenderTo(connection));
    });
    ClearBroadcasts();
    if (transport) transport->ServerLateUpdate();
}

void NetworkServer::ForEachFlushed(const std::function<void(Connection&)>& flush) {
    // Sending may close a connection, or open another: the walk keeps those that it began with. A flush inside
    // another's send walks a copy of its own.
    std::vector<std::shared_ptr<Connection>> nested;
    // The outermost walk reuses the member's room from frame to frame; a walk inside it must not
    // touch that list and takes the local one.
    auto& walked = flushDepth++ == 0 ? flushed : nested;
    walked.assign(connections.begin(), connections.end());
    // Each connection is tested when its turn comes, because an earlier send may have closed it or
    // stopped the server.
    for (const auto& connection : walked)
        if (transport && !connection->IsLocal() && !connection->closedByTransport) flush(*connection);
    // Emptied at once, or the member would keep closed connections alive until the next flush.
    walked.clear();
    --flushDepth;
}

void NetworkServer::ClearBroadcasts() {
    // A flush inside another's send leaves them to the outer one, whose link may be reading them.
    if (flushDepth > 0) return;
    // What a link could not send yet, or the host's own client has not taken, it keeps a copy of.
    for (const auto& connection : connections) connection->link.KeepShared();
    broadcasts.Clear();
}

Link::Sender NetworkServer::SenderTo(const Connection& connection) {
    // The id is captured instead of the connection, so the sender holds no reference that could
    // dangle. The transport is tested on each call, since a send may stop the server.
    return [this, id = connection.connectionId](ByteView batch, Channel channel) {
        if (transport) transport->ServerSend(id, batch, channel);
    };
}

} // namespace Roviraz
