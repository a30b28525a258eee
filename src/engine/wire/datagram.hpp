#pragma once

#include <compare>
#include <memory>
#include <optional>
#include <system_error>

#include "engine/wire/bytes.hpp"

namespace Roviraz::Wire {

/// An IPv4 address and a port, both in this machine's byte order.
struct Endpoint {
    static constexpr std::uint32_t Loopback = 0x7F000001;

    std::uint32_t address = 0;
    std::uint16_t port = 0;

    auto operator<=>(const Endpoint&) const = default;
    /// The dotted address, without the port.
    std::string AddressText() const;
};

struct Datagram {
    Endpoint sender;
    /// Valid until the socket's next `Receive`.
    ByteView bytes;
};

/// A socket that never blocks. What it cannot send is lost, like any datagram.
class Socket {
public:
    virtual ~Socket() = default;
    virtual std::uint16_t LocalPort() const = 0;
    virtual void Send(Endpoint to, ByteView bytes) = 0;
    virtual std::optional<Datagram> Receive() = 0;
};

/// Where sockets come from: the machine's UDP, or a simulated network in tests.
class Network {
public:
    virtual ~Network() = default;
    /// Port 0 takes any free port. Gives nothing, and says why, when the port cannot be had.
    virtual std::unique_ptr<Socket> Open(std::uint16_t port, std::error_code& error) = 0;
};

std::shared_ptr<Network> UdpNetwork();

/// The address of a host name or a dotted address.
std::optional<std::uint32_t> ResolveAddress(const std::string& name);
/// This machine, and the broadcast address of each network that it is on.
std::vector<std::uint32_t> LocalNetworkAddresses();

} // namespace Roviraz::Wire
