#pragma once

#include <map>
#include <vector>

#include "engine/wire/link_hub.hpp"

namespace Roviraz {

/// Links opened by hand over real UDP sockets, each bound to an address of its own on the loopback network, as a
/// stranger's program would: every link finishes the handshake and then only pings, never saying a word more.
class Squatters {
public:
    explicit Squatters(int addresses);
    ~Squatters();
    Squatters(const Squatters&) = delete;

    /// Starts `count` more links to a port on this machine, spread over the addresses.
    void Knock(std::uint16_t port, int count);
    /// Answers what has come and pings every open link. Links that the host has closed are forgotten.
    void Tend();

    std::size_t OpenCount() const;
    /// Links that the host has let open since the start.
    std::size_t OpenedCount() const { return opened; }
    std::size_t ClosedCount() const { return closed; }

private:
    struct Squat {
        std::uint64_t nonce;
        std::uint64_t cookie = 0;
        bool open = false;
    };
    struct Address {
        int socket;
        std::map<std::uint64_t, Squat> squats;
    };

    void Send(int socket, std::uint16_t port, Wire::ByteView bytes);

    std::vector<Address> addresses;
    std::uint16_t port = 0;
    std::uint64_t nextNonce = 0x5151'0000'0000'0001;
    std::size_t opened = 0, closed = 0, knocks = 0;
};

} // namespace Roviraz
