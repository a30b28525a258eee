/*
 * Runs the client's end of a session. Batches enter through Receive, or through ReceiveLocal on
 * the host; Apply unpacks them and Handle picks a handler by each message's first byte. Admission
 * goes in stages: connected, authenticated, told of the scene, caught up on its objects, and only
 * then `ready` for the rest. Messages that go out are queued on the link and leave in Flush. A
 * broken stream or a lost connection only sets `lost`, and Poll does the disconnecting, outside
 * the reading of a batch. On the host the objects belong to the server, so this side looks them up
 * instead of making them.
 */
#include "replication/network_client.hpp"

#include "replication/pose_stream.hpp"
#include "replication/remote_call.hpp"

namespace Roviraz {
namespace {

constexpr size_t LargestHostFrame = 16 << 20;
constexpr size_t MostSpawnedObjects = 5000;

} // namespace

NetworkClient::NetworkClient(World& owner) : world(owner), directory(owner.Service<NetDirectory>()) {
    world.sceneUnloading.Subscribe(this, &NetworkClient::RetireEverything);
    world.sceneLoaded.Subscribe(this, [this] {
        // Only a load that HandleScene began is answered, and the exchange makes sure that it is
        // answered once.
        if (std::exchange(awaitsScene, false)) AnnounceReady();
    });
}

NetworkClient::~NetworkClient() = default;

void NetworkClient::Connect(Transport& through, const std::string& address) {
    if (IsActive()) return;
    state = State::Connecting;
    link = std::make_shared<Link>(world.clocks);
    ListenTo(through);
    through.ClientConnect(address);
}

void NetworkClient::ConnectLocal() {
    // The transport stays null here, so Flush does nothing, and NetworkManager carries the batches
    // between this link and the server's.
    state = State::Connected;
    isHost = true;
    link = std::make_shared<Link>(world.clocks);
    onConnected();
}

void NetworkClient::Disconnect() {
    // The state changes before the teardown, so that a second call from one of its callbacks, such
    // as an onDisconnected handler, returns here.
    if (std::exchange(state, State::Offline) == State::Offline) return;
    RetireEverything();
    if (Transport* used = std::exchange(transport, nullptr)) {
        for (EventBase* event : std::initializer_list<EventBase*>{&used->OnClientConnected, &used->OnClientDataReceived,
                                                                  &used->OnClientError, &used->OnClientDisconnected})
            event->Unsubscribe(this);
        used->ClientDisconnect();
    }
    link.reset();
    partialFrame.clear();
    partialFrameBytes = 0;
    isHost = authenticated = awaitsScene = lost = false;
    onDisconnected();
}

NetObject* NetworkClient::LocalPlayer() const {
    return localPlayer && localPlayer->IsLocalPlayer() ? localPlayer.Get() : nullptr;
}

double NetworkClient::NetworkTime() const {
    // Half the round trip stands for the way here: a remote time of 10.00 with a round trip of
    // 0.08 gives 10.04. The host, and a client without a link, use their own clock.
    return link && !isHost ? link->RemoteTime() + link->RoundTripTime() / 2 : world.clocks.unscaled;
}

void NetworkClient::Send(const NetWriter& message, Channel channel) {
    if (IsConnected()) link->Queue(message, channel);
}

void NetworkClient::ListenTo(Transport& through) {
    transport = through;
    through.OnClientConnected.Subscribe(this, [this] {
        // A repeated event finds the state already Connected and does not raise onConnected again.
        if (std::exchange(state, State::Connected) == State::Connecting) onConnected();
    });
    through.OnClientDataReceived.Subscribe(this, &NetworkClient::Receive);
    through.OnClientError.Subscribe(this, [this](TransportError error, const std::string& reason) {
        if (error != TransportError::ConnectionClosed) return Log::Warning("Connection to the host: {}", reason);
        Log::Info("The host closed the connection: {}", reason);
        if (!authenticated) onTurnedAway(reason);
    });
    through.OnClientDisconnected.Subscribe(this, [this] { lost = true; });
}

void NetworkClient::Poll() {
    if (transport) transport->ClientEarlyUpdate();
    if (lost) Disconnect();
}

void NetworkClient::ReceiveLocal(ByteView batch) {
    if (batch.empty()) return;
    // The server marks a despawned object as leaving before its client has heard of it. The
    // despawn message in this batch must still find that object, so lookups include such objects
    // until the batch is done.
    directory.ShowLeaving(true);
    Apply(batch);
    directory.ShowLeaving(false);
}

bool NetworkClient::TakeLocalBatch(NetWriter& batch) {
    if (isHost) return link->TakeAll(batch);
    batch.Clear();
    return false;
}

void NetworkClient::Flush() {
    if (!transport) return;
    if (IsConnected()) {
        directory.CollectChanges(PoseStream::Tick, [this](const NetWriter& message) { Send(message); });
        world.Service<PoseStream>().Collect(
            [this](const NetWriter& message, Channel channel) { Send(message, channel); });
        // Sending may end the session, and Disconnect resets `link`. This copy keeps the link
        // alive until its flush returns, and `transport` is tested again for the same reason.
        const auto flushed = link;
        flushed->Update();
        flushed->Flush(*transport, [this](ByteView batch, Channel channel) {
            if (transport) transport->ClientSend(batch, channel);
        });
    }
    if (transport) transport->ClientLateUpdate();
}

void NetworkClient::Receive(ByteView batch, Channel channel) {
    if (!IsConnected() || lost) return;
    // Only reliable batches are pieced together. If A and B are marked as continued and C is not,
    // A and B are kept, and C's arrival applies all three in order. A batch that is whole by
    // itself skips the buffer.
    if (channel != Channel::Reliable || (partialFrame.empty() && !Link::IsContinued(batch))) return Apply(batch);
    // The size is counted before the piece is copied, so no more than LargestHostFrame, 16,777,216
    // bytes, is ever kept.
    partialFrameBytes += batch.size();
    if (partialFrameBytes > LargestHostFrame) return Abandon("the host's frame never ends");
    partialFrame.emplace_back(batch.begin(), batch.end());
    if (Link::IsContinued(batch)) return;
    partialFrameBytes = 0;
    for (const auto& piece : std::exchange(partialFrame, {})) Apply(piece);
}

void NetworkClient::Apply(ByteView batch) {
    const auto source = link;
    if (!source || lost) return;
    // Reading stops as soon as a handler has ended or replaced the session, because the rest of
    // the batch belongs to the old one.
    const bool readable = source->Unpack(batch, directory, [&](NetReader& message) {
        Handle(message);
        return link == source && !lost;
    });
    if (!readable && link == source) Abandon("the host sent a message that cannot be read");
}

void NetworkClient::Abandon(std::string_view reason) {
    Log::Warning("Leaving the session: {}.", reason);
    lost = true;
}

void NetworkClient::Handle(NetReader& reader) {
    const auto id = reader.Read<uint8_t>();
    if (link->HandleTiming(id, reader)) return;
    if (const auto handler = handlers.find(id); handler != handlers.end())
        return std::function(handler->second)(reader);
    if (!authenticated) return;
    if (id == SceneMessage::Id) return HandleScene(reader.Read<SceneMessage>());
    if (id == CatchUpMessage::Id) return HandleCatchUp(reader);
    // During the catch-up a spawn is only collected. Once `ready`, HandleInScene also starts it at
    // once.
    if (catchingUp && id == SpawnMessage::Id) return HandleSpawn(reader);
    if (ready) HandleInScene(id, reader);
}

void NetworkClient::HandleInScene(uint8_t id, NetReader& reader) {
    switch (id) {
    case SpawnMessage::Id: HandleSpawn(reader); return StartArrivals(reader);
    case DespawnMessage::Id:
        if (NetObject* object = directory.Find(reader.Read<DespawnMessage>().netId)) {
            object->StopClient();
            object->Retire(false);
        }
        return;
    case OwnershipMessage::Id: {
        const auto ownership = reader.Read<OwnershipMessage>();
        NetObject* object = directory.Find(ownership.netId);
        // On the host the server's SetOwner has already written this field, and a queued message
        // could put back an older value.
        if (object && !isHost) object->isOwned = ownership.isOwner;
        if (!object) return;
        object->ShareRoles();
        object->ReportAuthority();
        return;
    }
    case CallHeader::Id: return HandleCall(reader);
    case ChangesHeader::Id:
        if (NetObject* object = directory.Find(reader.Read<ChangesHeader>().netId)) object->ReadChanges(reader);
        return;
    case PosesHeader::Id: return world.Service<PoseStream>().Receive(reader, *link, nullptr);
    default: return reader.Fail();
    }
}

void NetworkClient::HandleScene(const SceneMessage& scene) {
    sceneVisit = scene.visit;
    ready = false;
    // The host already stands in its scene. Another client skips the load only if the name
    // matches, no reload is asked for and no earlier load is still awaited.
    if (isHost || (scene.name == world.SceneName() && !scene.reload && !awaitsScene)) return AnnounceReady();
    if (!world.catalog.FindScene(scene.name)) return Abandon("the host plays a level that this game does not have");
    awaitsScene = true;
    world.LoadScene(scene.name);
}

void NetworkClient::AnnounceReady() {
    // The order matters: the server ignores a request for a player until the connection is ready.
    // The visit number lets it tell an answer to an earlier scene from a current one.
    Send(Compose(ReadyMessage{sceneVisit}));
    Send(Compose(AddPlayerMessage{isSpectatorModeEnabled}));
}

void NetworkClient::HandleCatchUp(NetReader& reader) {
    const bool begins = reader.Read<CatchUpMessage>().begins;
    if (awaitsScene) return;
    catchingUp = begins;
    ready = !begins;
    if (!ready) return;
    StartArrivals(reader);
    // Once the catch-up has ended, a placed object whose net id is still 0 was not named in it.
    // After a failed read that proves nothing, so none is destroyed.
    if (!isHost && !reader.Failed()) DestroySceneObjectsThatAreGone();
}

void NetworkClient::DestroySceneObjectsThatAreGone() {
    for (NetObject* object : directory.SceneObjects())
        if (object && object->netId == 0) object->Object().Destroy();
}

void NetworkClient::HandleSpawn(NetReader& reader) {
    const auto spawn = reader.Read<SpawnMessage>();
    if (reader.Failed() || reader.SawNonFinite()) return;
    NetObject* object = isHost ? directory.Find(spawn.netId) : Materialise(spawn);
    // On the host a missing object may simply have gone since the message was queued. Elsewhere it
    // means that the spawn could not be carried out, which fails the message.
    if (!object) return isHost ? void() : reader.Fail();
    if (spawn.isLocalPlayer) localPlayer = object;
    // The rest of the message is the object's state. It is copied because it may have to wait for
    // the end of the catch-up, long after this batch.
    const ByteView whole = reader.ReadBytes(reader.Remaining());
    arrivals.push_back({object, {whole.begin(), whole.end()}});
}

NetObject* NetworkClient::Materialise(const SpawnMessage& spawn) {
    // Id 0 means unspawned, an id in use would name two objects, and the limit keeps the host from
    // filling this peer's memory.
    if (spawn.netId == 0 || directory.Find(spawn.netId) || directory.Count() >= MostSpawnedObjects) return nullptr;
    NetObject* object = nullptr;
    world.Build([&] {
        const auto& placed = directory.SceneObjects();
        if (spawn.sceneId != 0) {
            // Scene ids count from 1: id 3 is placed[2], and an id beyond the list leaves `object`
            // null.
            if (spawn.sceneId <= placed.size()) object = placed[spawn.sceneId - 1];
        } else if (const Template* source = world.catalog.FindTemplate(spawn.assetId)) {
            SceneObject& root = world.Instantiate(*source);
            object = root.Get<NetObject>() ? root.Get<NetObject>() : &root.Add<NetObject>();
        }
        if (object && object->netId != 0) object = nullptr;
        if (!object) return;
        object->Object().SetLocalPose(spawn.pose);
        object->Object().SetLocalScale(spawn.scale);
    });
    if (!object) return nullptr;
    directory.Add(*object, spawn.netId);
    object->isClient = true;
    object->isOwned = spawn.isOwner;
    object->isLocalPlayer = spawn.isLocalPlayer;
    object->ShareRoles();
    return object;
}

void NetworkClient::StartArrivals(NetReader& cause) {
    // The arrivals go through whole passes: placed objects are activated, then all read their
    // state, then all start. So a starting object finds the others complete, whatever their order.
    // The list is taken out first, because a callback may bring in new arrivals.
    const auto arrived = std::exchange(arrivals, {});
    const auto each = [&](auto&& step) {
        for (const Arrival& arrival : arrived)
            if (arrival.object && arrival.object->netId != 0 && !cause.Failed()) step(*arrival.object, arrival.state);
    };
    if (!isHost) {
        world.Build([&] {
            each([](NetObject& object, ByteView) {
                if (object.sceneId != 0) object.Object().SetActive(object.activeOnceSpawned);
            });
        });
        each([&](NetObject& object, ByteView whole) {
            NetReader reader(whole, &directory);
            object.ReadWhole(reader);
            if (reader.Failed()) cause.Fail();
        });
    }
    each([](NetObject& object, ByteView) { object.StartClient(); });
}

void NetworkClient::HandleCall(NetReader& reader) {
    const auto header = reader.Read<CallHeader>();
    const NetComponent* component = directory.Find(header.netId, header.component);
    if (!component) return;
    // The index comes from the network and must be checked before it is used. A component that is
    // gone is no error, since the call may have crossed with its despawn.
    if (header.call >= component->Calls().size()) return reader.Fail();
    RemoteCall& call = *component->Calls()[header.call];
    if (call.kind == RemoteCall::Kind::ToClients)
        call.Receive(reader, nullptr);
    else
        Log::Warning("Command {} called on client.", call.name);
}

void NetworkClient::RetireEverything() {
    ready = catchingUp = false;
    arrivals.clear();
    // On the host the objects are the server's to retire.
    if (isHost || !link) return;
    auto objects = directory.Spawned();
    std::ranges::reverse(objects);
    for (NetObject* object : objects) {
        object->StopClient();
        object->Retire(true);
    }
}

} // namespace Roviraz
