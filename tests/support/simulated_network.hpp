#pragma once

#include <functional>
#include <map>
#include <random>

#include "engine/wire/datagram.hpp"

namespace Roviraz {

/// One machine's UDP ports in memory, on a clock that the test turns, with as bad a line as the test asks for.
class SimulatedNetwork final : public Wire::Network, public std::enable_shared_from_this<SimulatedNetwork> {
public:
    double now = 0;
    /// One way. Jitter adds up to its amount, which reorders datagrams.
    double delaySeconds = 0, jitterSeconds = 0;
    double loss = 0, duplication = 0;
    /// Sees every datagram that is sent, and may change it.
    std::function<void(std::uint16_t fromPort, std::uint16_t toPort, Wire::Bytes& bytes)> tap;

    std::unique_ptr<Wire::Socket> Open(std::uint16_t port, std::error_code& error) override;
    std::unique_ptr<Wire::Socket> Open(std::uint16_t port = 0);
    std::size_t OpenPorts() const { return ports.size(); }
    /// Delivers bytes at once as if `fromPort` had sent them.
    void Inject(std::uint16_t fromPort, std::uint16_t toPort, Wire::ByteView bytes, double after = 0);

private:
    class Port;
    using Inbox = std::multimap<double, std::pair<std::uint16_t, Wire::Bytes>>;

    void Carry(std::uint16_t fromPort, std::uint16_t toPort, Wire::Bytes bytes);

    std::map<std::uint16_t, Inbox> ports;
    std::uint16_t nextFreePort = 50000;
    std::mt19937 random{1};
};

} // namespace Roviraz
