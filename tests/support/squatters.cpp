/*
 * Carries many handshakes by hand over non-blocking UDP sockets and counts how they end. A knock
 * sends Hello with a fresh nonce and remembers it; tending answers the Challenge with a Confirm,
 * and the first Ping back marks the link open. Nothing is read or sent between calls, so tending
 * must be repeated for links to open and stay pinged.
 */
#include "support/squatters.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace Roviraz {
namespace {

using Packet = Wire::LinkHub::Packet;

constexpr std::uint64_t Protocol = 0x01'5A41524956'4F52;

sockaddr_in LoopbackAddress(std::uint32_t address, std::uint16_t port) {
    sockaddr_in socketAddress{};
    socketAddress.sin_family = AF_INET;
    socketAddress.sin_addr.s_addr = htonl(address);
    socketAddress.sin_port = htons(port);
    return socketAddress;
}

} // namespace

Squatters::Squatters(int count) {
    for (int index = 0; index < count; ++index) {
        const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
        // Port 0 lets the system choose a free port, while the index gives each socket a different
        // address.
        const sockaddr_in address = LoopbackAddress(Wire::Endpoint::Loopback + 16 + index, 0);
        if (socket < 0 || bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("Cannot open a socket on a loopback address");
        fcntl(socket, F_SETFL, O_NONBLOCK);
        addresses.push_back({socket});
    }
}

Squatters::~Squatters() {
    for (const Address& address : addresses) close(address.socket);
}

void Squatters::Send(int socket, std::uint16_t to, Wire::ByteView bytes) {
    const sockaddr_in address = LoopbackAddress(Wire::Endpoint::Loopback, to);
    sendto(socket, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&address), sizeof address);
}

void Squatters::Knock(std::uint16_t to, int count) {
    // Later answers and pings go to this port too, whichever port a link first knocked on.
    port = to;
    for (int knock = 0; knock < count; ++knock, ++knocks) {
        // `knocks` runs on between calls: with four addresses, two rounds of three use 0, 1, 2 and
        // then 3, 0, 1.
        Address& address = addresses[knocks % addresses.size()];
        const std::uint64_t nonce = nextNonce++;
        address.squats[nonce] = {nonce};
        Send(address.socket, port, Wire::Pack(Packet::Hello, nonce, Protocol));
    }
}

void Squatters::Tend() {
    std::uint8_t buffer[2048];
    for (Address& address : addresses) {
        // With nothing waiting, the non-blocking read returns -1 and ends the loop. An empty
        // datagram ends it too, leaving the rest for the next call.
        for (ssize_t size; (size = recv(address.socket, buffer, sizeof buffer, 0)) > 0;) {
            Wire::Unpacker reader(Wire::ByteView(buffer, static_cast<std::size_t>(size)));
            const auto packet = reader.Read<Packet>();
            const auto token = reader.Read<std::uint64_t>();
            if (!reader.Ok()) continue;
            // The token is our nonce in a Challenge but the host's cookie in other packets, hence
            // two different lookups.
            const auto byCookie =
                std::ranges::find_if(address.squats, [&](const auto& entry) { return entry.second.cookie == token; });
            if (packet == Packet::Challenge) {
                const auto cookie = reader.Read<std::uint64_t>();
                const auto squat = address.squats.find(token);
                // A repeated Challenge finds the cookie already set and is not answered again.
                if (squat == address.squats.end() || squat->second.cookie != 0) continue;
                squat->second.cookie = cookie;
                Send(address.socket, port, Wire::Pack(Packet::Confirm, cookie, token));
            } else if (byCookie == address.squats.end()) {
            } else if (packet == Packet::Ping && !byCookie->second.open) {
                byCookie->second.open = true;
                ++opened;
            } else if (packet == Packet::Close) {
                address.squats.erase(byCookie);
                // A link closed before its first Ping counts as well, so `closed` can exceed
                // `opened`.
                ++closed;
            }
        }
        // Pinging follows the reading, so links closed in this call get no ping.
        for (const auto& [nonce, squat] : address.squats)
            if (squat.open) Send(address.socket, port, Wire::Pack(Packet::Ping, squat.cookie));
    }
}

std::size_t Squatters::OpenCount() const {
    std::size_t count = 0;
    for (const Address& address : addresses)
        for (const auto& [nonce, squat] : address.squats) count += squat.open;
    return count;
}

} // namespace Roviraz
