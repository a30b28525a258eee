#pragma once

#include <cstdint>
#include <source_location>

#include "engine/core/math.hpp"

namespace Roviraz {

class Connection;
class SceneObject;
class Template;

/// What gameplay asks of the current world's session.
namespace Network {

bool IsServerActive();
/// A client is connecting or connected; also on the host.
bool IsClientActive();
/// Whether the server takes remote players, which the one behind the main menu does not.
bool IsListening();
/// The host's unscaled clock, as well as this peer knows it.
double Time();
/// Seconds to the host and back; 0 on the host.
double RoundTripTime();
SceneObject* LocalPlayer();
/// The host's connection to itself; null on a client.
Connection* LocalConnection();
/// The spawned object with that id, or null.
SceneObject* Find(uint32_t netId);

/// Makes an instance of a template of the catalog appear on every peer, with the fields that it has now. It goes when
/// its `owner` leaves.
void Spawn(SceneObject& object, Connection* owner = nullptr);
/// Instantiates and spawns in one step.
SceneObject& Spawn(const Template& source, const Pose& pose);
/// Removes the object from every peer. References to it read as empty at once; it is freed at the end of the frame.
void Destroy(SceneObject& object);
/// Lends a spawned object to a connection, or with null takes it back. It outlives a connection that it was lent to.
void SetOwner(SceneObject& object, Connection* owner);

} // namespace Network

/// The guard of a server-only function, `if (!RequireServer()) return;`. It warns when no server is active.
bool RequireServer(std::source_location caller = std::source_location::current());
bool RequireClient(std::source_location caller = std::source_location::current());

} // namespace Roviraz
