/*
 * Answers gameplay's questions from the current world's server, client and directory services, and
 * hands its orders to the server. Orders about objects pass RequireServer, which logs a warning
 * and lets the caller drop the work when no server is active.
 */
#include "replication/network.hpp"

#include "replication/network_client.hpp"
#include "replication/network_server.hpp"

namespace Roviraz {

bool Network::IsServerActive() {
    return PerWorld<NetworkServer>().IsActive();
}
bool Network::IsClientActive() {
    return PerWorld<NetworkClient>().IsActive();
}
bool Network::IsListening() {
    return PerWorld<NetworkServer>().listen;
}
double Network::Time() {
    return PerWorld<NetworkClient>().NetworkTime();
}
double Network::RoundTripTime() {
    return PerWorld<NetworkClient>().RoundTripTime();
}
Connection* Network::LocalConnection() {
    return PerWorld<NetworkServer>().LocalConnection();
}

SceneObject* Network::LocalPlayer() {
    NetObject* player = PerWorld<NetworkClient>().LocalPlayer();
    return player ? &player->Object() : nullptr;
}

SceneObject* Network::Find(uint32_t netId) {
    NetObject* found = PerWorld<NetDirectory>().Find(netId);
    return found ? &found->Object() : nullptr;
}

void Network::Spawn(SceneObject& object, Connection* owner) {
    if (RequireServer()) PerWorld<NetworkServer>().Spawn(object, owner);
}

SceneObject& Network::Spawn(const Template& source, const Pose& pose) {
    // The server check sits in the other overload, after the instance is made, so the caller gets
    // a valid reference even when nothing is spawned.
    SceneObject& object = World::Current().Instantiate(source, pose);
    Spawn(object);
    return object;
}

void Network::Destroy(SceneObject& object) {
    if (!RequireServer()) return;
    // Despawn goes first, because it still needs the object's net id to tell the clients. An
    // object without a NetObject is merely destroyed.
    if (auto* networked = object.Get<NetObject>()) PerWorld<NetworkServer>().Despawn(*networked);
    object.Destroy();
}

void Network::SetOwner(SceneObject& object, Connection* owner) {
    if (!RequireServer()) return;
    if (auto* networked = object.Get<NetObject>()) PerWorld<NetworkServer>().SetOwner(*networked, owner);
}

// The default argument is evaluated at the call site, so the warning names the guarded function
// and not this one.
bool RequireServer(std::source_location caller) {
    if (Network::IsServerActive()) return true;
    Log::Warning("[Server] function '{}' called when server was not active", caller.function_name());
    return false;
}

bool RequireClient(std::source_location caller) {
    if (Network::IsClientActive()) return true;
    Log::Warning("[Client] function '{}' called when client was not active", caller.function_name());
    return false;
}

} // namespace Roviraz
