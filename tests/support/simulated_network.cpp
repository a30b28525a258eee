/*
 * Carries datagrams between sockets in memory, on a clock of its own. Sending passes the tap, then
 * chance decides on loss, duplication and delay, and what remains waits in the receiving port's
 * inbox under the time at which it falls due. Each open socket shares ownership of the network and
 * gives up its port number when destroyed.
 */
#include "support/simulated_network.hpp"

namespace Roviraz {

using namespace Wire;

class SimulatedNetwork::Port final : public Socket {
public:
    Port(std::shared_ptr<SimulatedNetwork> network, std::uint16_t number)
        : network(std::move(network)), number(number) {}
    ~Port() override { network->ports.erase(number); }

    std::uint16_t LocalPort() const override { return number; }
    void Send(Endpoint to, ByteView bytes) override { network->Carry(number, to.port, Pack(bytes)); }

    std::optional<Datagram> Receive() override {
        Inbox& inbox = network->ports.at(number);
        // The inbox is ordered by due time, so when its first entry is still to come, nothing else
        // is due either.
        if (inbox.empty() || inbox.begin()->first > network->now) return std::nullopt;
        auto [sender, bytes] = std::move(inbox.extract(inbox.begin()).mapped());
        // Held here so that the bytes last beyond this call, until the next datagram replaces
        // them.
        current = std::move(bytes);
        return Datagram{{Endpoint::Loopback, sender}, current};
    }

private:
    std::shared_ptr<SimulatedNetwork> network;
    std::uint16_t number;
    Bytes current;
};

std::unique_ptr<Socket> SimulatedNetwork::Open(std::uint16_t port, std::error_code& error) {
    if (port == 0) port = nextFreePort++;
    if (ports.try_emplace(port).second) return std::make_unique<Port>(shared_from_this(), port);
    error = std::make_error_code(std::errc::address_in_use);
    return nullptr;
}

std::unique_ptr<Socket> SimulatedNetwork::Open(std::uint16_t port) {
    std::error_code ignored;
    return Open(port, ignored);
}

void SimulatedNetwork::Inject(std::uint16_t fromPort, std::uint16_t toPort, ByteView bytes, double after) {
    // Bytes for a port that nobody has open vanish without an error, as with UDP.
    if (auto found = ports.find(toPort); found != ports.end())
        found->second.emplace(now + after, std::pair(fromPort, Pack(bytes)));
}

void SimulatedNetwork::Carry(std::uint16_t fromPort, std::uint16_t toPort, Bytes bytes) {
    if (tap) tap(fromPort, toPort, bytes);
    std::uniform_real_distribution<double> chance;
    // Chance lies from 0 up to but not including 1, so a loss of 0 drops nothing and a loss of 1
    // drops everything.
    if (chance(random) < loss) return;
    // Each copy draws its own jitter, so copies can arrive apart and later packets can overtake
    // earlier ones.
    for (int copies = chance(random) < duplication ? 2 : 1; copies > 0; --copies)
        Inject(fromPort, toPort, bytes, delaySeconds + chance(random) * jitterSeconds);
}

} // namespace Roviraz
