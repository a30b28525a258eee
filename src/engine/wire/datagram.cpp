/*
 * Gives the rest of the program IPv4 datagrams through non-blocking system sockets, and finds
 * addresses worth sending to. UDP objects come from `Udp::Open`, which hands a socket out only
 * after `Bind` has succeeded, so the other methods can count on a valid descriptor. Byte order is
 * converted only at the system calls, on the way in and on the way out, so an `Endpoint` is in
 * this machine's order everywhere else.
 */
#include "engine/wire/datagram.hpp"

#include <arpa/inet.h>
#include <cerrno>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>

namespace Roviraz::Wire {
namespace {

/// Room for what a full session sends while one slow frame runs; the system may grant less.
constexpr int SocketBufferBytes = 4 << 20;

sockaddr_in ToSocketAddress(Endpoint endpoint) {
    return {.sin_family = AF_INET, .sin_port = htons(endpoint.port), .sin_addr = {htonl(endpoint.address)}};
}

// The cast holds for IPv4 only, so callers make sure of the family first: one by its lookup hints,
// the other by testing `sa_family`.
std::uint32_t AddressOf(const sockaddr* address) {
    return ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr);
}

class UdpSocket final : public Socket {
public:
    UdpSocket() : descriptor(socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {}
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;
    ~UdpSocket() override {
        if (descriptor >= 0) close(descriptor);
    }

    // Stops at the first call that fails, so that `errno` still tells `Open` why.
    bool Bind(std::uint16_t wanted) {
        if (descriptor < 0) return false;
        // The system refuses to send to a broadcast address without this option.
        SetOption(SO_BROADCAST, 1);
        SetOption(SO_RCVBUF, SocketBufferBytes);
        SetOption(SO_SNDBUF, SocketBufferBytes);
        sockaddr_in address = ToSocketAddress({INADDR_ANY, wanted});
        socklen_t size = sizeof address;
        if (bind(descriptor, reinterpret_cast<sockaddr*>(&address), size) != 0) return false;
        // Port 0 lets the system choose, so the real number has to be read back.
        if (getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &size) != 0) return false;
        port = ntohs(address.sin_port);
        return true;
    }

    std::uint16_t LocalPort() const override { return port; }

    void Send(Endpoint to, ByteView bytes) override {
        sockaddr_in address = ToSocketAddress(to);
        sendto(descriptor, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&address), sizeof address);
    }

    std::optional<Datagram> Receive() override {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        ssize_t count =
            recvfrom(descriptor, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&address), &size);
        // An empty queue and a failed read look alike here. A datagram of zero bytes is still a
        // datagram, with an empty view.
        if (count < 0) return std::nullopt;
        return Datagram{{ntohl(address.sin_addr.s_addr), ntohs(address.sin_port)},
                        {buffer.data(), static_cast<std::size_t>(count)}};
    }

private:
    void SetOption(int name, int value) { setsockopt(descriptor, SOL_SOCKET, name, &value, sizeof value); }

    int descriptor;
    std::uint16_t port = 0;
    // Larger than any UDP payload over IPv4, so nothing is cut short. `Receive` hands out views
    // into it, which the next call overwrites.
    std::array<std::uint8_t, 65536> buffer;
};

class Udp final : public Network {
public:
    std::unique_ptr<Socket> Open(std::uint16_t port, std::error_code& error) override {
        auto socket = std::make_unique<UdpSocket>();
        if (socket->Bind(port)) return socket;
        // `socket` still lives here, so closing its descriptor cannot disturb `errno` before it is
        // copied.
        error = {errno, std::generic_category()};
        return nullptr;
    }
};

} // namespace

std::string Endpoint::AddressText() const {
    // Shifts bind tighter than `&`, so each term is one byte: 0x7F000001 gives 127.0.0.1.
    return fmt::format("{}.{}.{}.{}", address >> 24, address >> 16 & 255, address >> 8 & 255, address & 255);
}

std::shared_ptr<Network> UdpNetwork() {
    return std::make_shared<Udp>();
}

std::optional<std::uint32_t> ResolveAddress(const std::string& name) {
    if (name == "localhost") return Endpoint::Loopback;
    const addrinfo hints{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(name.c_str(), nullptr, &hints, &found) != 0) return std::nullopt;
    // Takes the first result alone; the list has to be freed after the address is copied out of
    // it.
    std::uint32_t address = AddressOf(found->ai_addr);
    freeaddrinfo(found);
    return address;
}

std::vector<std::uint32_t> LocalNetworkAddresses() {
    std::vector<std::uint32_t> addresses{Endpoint::Loopback};
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return addresses;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        bool broadcasts = (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_BROADCAST) && entry->ifa_netmask;
        // Setting every host bit gives the broadcast address: a mask of 0xFFFFFF00 inverts to
        // 0xFF, so the last byte becomes 255.
        if (broadcasts && entry->ifa_addr && entry->ifa_addr->sa_family == AF_INET)
            addresses.push_back(AddressOf(entry->ifa_addr) | ~AddressOf(entry->ifa_netmask));
    }
    freeifaddrs(interfaces);
    return addresses;
}

} // namespace Roviraz::Wire
