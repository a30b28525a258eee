/*
 * Binds the networked components on and under an object to one identity, tells them when a session
 * starts and stops, and moves their variables to and from messages. A component's place in
 * `components` is its index on the wire, so both ends must gather in the same order. Changes are
 * noted by component, the object enters the directory's `dirty` list once, and `WriteChanges`
 * later empties what is due. The components hold copies of the roles, so a change of role here
 * must be followed by `ShareRoles`.
 */
#include "replication/net_object.hpp"

#include <algorithm>

#include "replication/network_client.hpp"
#include "replication/network_server.hpp"
#include "replication/variable.hpp"

namespace Roviraz {
namespace {

// Indices travel as one byte, 0 to 255.
constexpr size_t MostComponents = 256;

// Bit n of the mask stands for variable n: 0b101 visits variables 0 and 2, lowest first.
void ForEachIn(uint64_t mask, std::span<Variable* const> variables, auto&& visit) {
    for (size_t index = 0; index < variables.size(); ++index)
        if (mask >> index & 1) visit(*variables[index]);
}

} // namespace

NetObject::NetObject() = default;
NetObject::~NetObject() = default;

Connection* NetObject::Owner() const {
    return owner;
}

void NetObject::OnDestroy() {
    if (netId == 0) return;
    // Whatever `Despawn` has already done is not repeated: `StopClient` and `Retire` return at
    // once when their work is finished.
    if (isServer) GetWorld().Service<NetworkServer>().Despawn(*this);
    StopClient();
    Retire(false);
}

void NetObject::Bind() {
    if (components.empty()) Gather(Object());
}

// Goes depth first, an object's own components before its children's, and leaves out a child with
// a `NetObject` of its own, which gathers for itself. Components past the limit get no identity
// and so never count as spawned.
void NetObject::Gather(SceneObject& from) {
    for (NetComponent* component : from.GetAll<NetComponent>()) {
        if (components.size() == MostComponents)
            return Log::Error("'{}' has too many networked components.", Object().name);
        component->identity = this;
        ShareRoles(*component);
        component->componentIndex = static_cast<uint8_t>(components.size());
        components.emplace_back(component);
    }
    for (SceneObject* child : from.Children())
        if (!child->Get<NetObject>()) Gather(*child);
}

void NetObject::ShareRoles() {
    for (NetComponent* component : components)
        if (component) ShareRoles(*component);
}

void NetObject::ShareRoles(NetComponent& component) const {
    component.isServer = isServer;
    component.isClient = isClient;
    component.isOwned = isOwned;
    component.isLocalPlayer = isLocalPlayer;
}

// A destroyed component leaves an empty reference in its place, which keeps the indices of the
// others, so every walk over the list has to skip it.
void NetObject::Tell(void (NetComponent::*callback)()) {
    for (NetComponent* component : components)
        if (component) (component->*callback)();
}

void NetObject::StartServer() {
    for (NetComponent* component : components)
        if (component) std::ranges::for_each(component->variables, &Variable::OnSpawning);
    Tell(&NetComponent::OnStartServer);
}

void NetObject::StartClient() {
    if (netId == 0 || std::exchange(clientStarted, true)) return;
    Tell(&NetComponent::OnStartClient);
    ReportAuthority();
    if (isLocalPlayer) Tell(&NetComponent::OnStartLocalPlayer);
}

// Must run while `isLocalPlayer` still holds, thus before `Retire`. Clearing `clientStarted` is
// what makes `ReportAuthority` see authority as lost, though `isOwned` may still be true.
void NetObject::StopClient() {
    if (!std::exchange(clientStarted, false)) return;
    if (isLocalPlayer) Tell(&NetComponent::OnStopLocalPlayer);
    ReportAuthority();
    Tell(&NetComponent::OnStopClient);
}

// Compares with what was last told, so repeated calls are silent. Ownership gained before the
// client has started is reported by `StartClient`.
void NetObject::ReportAuthority() {
    const bool has = isOwned && clientStarted;
    if (std::exchange(authorityReported, has) != has)
        Tell(has ? &NetComponent::OnStartAuthority : &NetComponent::OnStopAuthority);
}

void NetObject::Retire(bool keepSceneObject) {
    if (netId == 0) return;
    // Set before the object is deactivated, so that code run by that already finds `IsSpawned`
    // false, while the id can still be read.
    isLeaving = true;
    NetDirectory& directory = GetWorld().Service<NetDirectory>();
    directory.NoteChange();
    Object().SetActive(false);
    if (sceneId == 0 || !keepSceneObject) Object().Destroy();
    // Needs the id, so it comes before `netId` is cleared.
    directory.Remove(*this);
    ForgetChanges();
    owner = nullptr;
    netId = 0;
    isServer = isClient = isOwned = isLocalPlayer = isLeaving = goesWithOwner = false;
    ShareRoles();
    directory.NoteChange();
}

void NetObject::WriteWhole(NetWriter& writer) const {
    for (NetComponent* component : components) {
        if (!component) continue;
        for (const Variable* variable : component->variables) variable->WriteWhole(writer);
        component->WriteSpawnState(writer);
    }
}

// Nothing in the stream names a component or variable, so the order must match `WriteWhole`
// exactly. Bytes left at the end show that the two sides disagree.
void NetObject::ReadWhole(NetReader& reader) {
    for (NetComponent* component : components) {
        if (!component) continue;
        for (Variable* variable : component->variables) variable->ReadWhole(reader);
        component->ReadSpawnState(reader);
    }
    if (reader.Remaining() > 0) reader.Fail();
}

void NetObject::MarkDirty() {
    if (!std::exchange(isDirty, true)) GetWorld().Service<NetDirectory>().dirty.emplace_back(this);
}

void NetObject::NoteDirtyComponent(uint8_t index) {
    dirtyComponents.push_back(index);
}

void NetObject::WriteChanges(NetWriter& writer, double now, float leastInterval) {
    // Reset before the loop, or `MarkDirty` below would take the object for listed and never queue
    // it again.
    isDirty = false;
    // Only the components that have changed are looked at: a player carries dozens that mostly rest. They are written
    // in their order on the object, as before.
    std::vector<uint8_t> changed = std::exchange(dirtyComponents, std::move(spareDirtyComponents));
    // The walked list is now apart from `dirtyComponents`, so `NoteDirtyComponent` can append
    // there without disturbing the loop.
    std::ranges::sort(changed);
    for (const uint8_t index : changed) {
        NetComponent* component = index < components.size() ? components[index].Get() : nullptr;
        if (!component || component->dirtyVariables == 0) continue;
        if (now < component->nextSyncTime) {
            NoteDirtyComponent(index);
            MarkDirty();
            continue;
        }
        // Due times lie on a common grid, so that what is throttled shares its packets with the poses.
        const double interval = std::max(component->syncInterval, leastInterval);
        // With an interval of 0.25 and a time of 10.6 this gives (42 + 1) * 0.25 = 10.75, the same
        // for any component with that interval, whenever it changed. Without an interval, 0 means
        // always due.
        component->nextSyncTime = interval > 0 ? (std::floor(now / interval) + 1) * interval : 0;
        writer.Write(component->componentIndex, component->dirtyVariables);
        ForEachIn(std::exchange(component->dirtyVariables, 0), component->variables, [&](Variable& variable) {
            variable.WriteChange(writer);
            variable.OnChangeSent();
        });
    }
    changed.clear();
    spareDirtyComponents = std::move(changed);
}

void NetObject::ReadChanges(NetReader& reader) {
    while (reader.Remaining() > 0) {
        const auto index = reader.Read<uint8_t>();
        const auto mask = reader.Read<uint64_t>();
        if (index >= components.size() || !components[index]) return reader.Fail();
        const auto variables = components[index]->Variables();
        // The highest bit set must name an existing variable: with three variables 0b100 passes
        // and 0b1000 fails.
        if (std::bit_width(mask) > variables.size()) return reader.Fail();
        ForEachIn(mask, variables, [&](Variable& variable) {
            // The host takes only what an owner may write; the owner ignores the echo of what it wrote.
            const bool ownerWrites = variable.Writer() == WrittenBy::Owner;
            // A value that is not to be taken still goes through `ReadChange`, with false, because
            // its bytes stand in the stream before the next value.
            variable.ReadChange(reader, isServer ? ownerWrites : !(ownerWrites && isOwned));
        });
    }
}

// Clears the masks and lets each changed variable act as if it had been sent, so that no change is
// carried into a later session.
void NetObject::ForgetChanges() {
    dirtyComponents.clear();
    for (NetComponent* component : components)
        if (component)
            ForEachIn(std::exchange(component->dirtyVariables, 0), component->variables,
                      std::mem_fn(&Variable::OnChangeSent));
}

} // namespace Roviraz
