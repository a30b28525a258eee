#pragma once

#include <optional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "replication/wire.hpp"

namespace Roviraz {

enum class Channel : uint8_t { Reliable = 0, Unreliable = 1 };

enum class TransportError {
    DnsResolve,
    Refused,
    Timeout,
    Congestion,
    InvalidReceive,
    InvalidSend,
    ConnectionClosed,
    Unexpected
};

/// Carries whole messages between a server and its clients. The session polls it at the start of each frame and
/// flushes it at the end. Listeners may call back into it from any event: disconnect, send, even stop it.
/// A received `ByteView` is valid only during the event. Connection ids are never 0, which is the host's own.
class Transport : public Component {
public:
    Event<> OnClientConnected;
    Event<ByteView, Channel> OnClientDataReceived;
    /// `ConnectionClosed` carries the host's farewell, fit for a log line, just before the disconnection.
    Event<TransportError, std::string> OnClientError;
    /// Also when an attempt to connect has failed.
    Event<> OnClientDisconnected;

    Event<int> OnServerConnected;
    Event<int, ByteView, Channel> OnServerDataReceived;
    Event<int, TransportError, std::string> OnServerError;
    Event<int> OnServerDisconnected;

    virtual bool Available() const { return true; }
    /// The largest message that a send takes.
    virtual size_t GetMaxPacketSize(Channel channel) const = 0;
    /// The size at which the session starts a new batch.
    virtual size_t GetBatchThreshold(Channel channel) const { return GetMaxPacketSize(channel); }
    /// Both are for transports that listen on a port; the others have none, and ignore a new one.
    virtual std::optional<uint16_t> Port() const { return std::nullopt; }
    virtual void SetPort(uint16_t) {}

    virtual void ClientConnect(const std::string& address) = 0;
    virtual bool ClientConnected() const = 0;
    virtual void ClientSend(ByteView message, Channel channel) = 0;
    virtual void ClientDisconnect() = 0;
    virtual void ClientEarlyUpdate() {}
    virtual void ClientLateUpdate() {}

    /// A server that could not start logs why and stays inactive.
    virtual void ServerStart() = 0;
    virtual bool ServerActive() const = 0;
    virtual void ServerSend(int connectionId, ByteView message, Channel channel) = 0;
    virtual void ServerDisconnect(int connectionId) = 0;
    /// Closes a connection that has not been let in, telling it why where the transport can.
    virtual void ServerRefuse(int connectionId, const std::string& /*reason*/) { ServerDisconnect(connectionId); }
    /// The connection has authenticated, and is no longer one of those that a flood of strangers may crowd out.
    virtual void ServerAdmit(int /*connectionId*/) {}
    virtual std::string ServerGetClientAddress(int connectionId) const = 0;
    virtual void ServerStop() = 0;
    virtual void ServerEarlyUpdate() {}
    virtual void ServerLateUpdate() {}

    virtual void Shutdown() {
        ClientDisconnect();
        ServerStop();
    }
};

} // namespace Roviraz
