// Datagrams at both ends of an open reliable-UDP connection, from a stranger and from a peer that knows its cookie.

#include "engine/core/world.hpp"
#include "fuzz/fuzz_input.hpp"
#include "replication/transports/kcp_transport.hpp"
#include "support/simulated_network.hpp"

namespace Roviraz {
namespace {

using Packet = Wire::LinkHub::Packet;

class Connected {
public:
    Connected() {
        world.logSink = [](LogLevel, std::string_view) {};
        network->tap = [this](uint16_t from, uint16_t to, Wire::Bytes& bytes) {
            if (to != host.port || static_cast<Packet>(bytes[0]) != Packet::Confirm) return;
            guestPort = from;
            cookie = Wire::Unpacker(ByteView(bytes).subspan(1)).Read<uint64_t>();
        };
        host.network = guest.network = network;
        host.OnServerDataReceived.Subscribe(
            [this](int id, ByteView data, Channel channel) { host.ServerSend(id, data, channel); });
        host.ServerStart();
        guest.ClientConnect("localhost");
        while (!guest.ClientConnected()) Step(0.02f);
        network->tap = nullptr;
    }

    void Act(FuzzInput& input) {
        const bool toHost = input.Choose(2);
        const auto inject = [&](const Wire::Bytes& bytes) {
            network->Inject(toHost ? guestPort : host.port, toHost ? host.port : guestPort, bytes);
        };
        switch (input.Choose(6)) {
        case 0: return network->Inject(9, toHost ? host.port : guestPort, input.Bytes());
        case 1: {
            const auto packet = static_cast<uint8_t>(input.Choose(10));
            return inject(Wire::Pack(packet, cookie, input.Bytes()));
        }
        case 2: return inject(Wire::Pack(Packet::Reliable, cookie, Segment(input)));
        case 3: return guest.ClientSend(Wire::Bytes(input.Choose(256) * 40), Channel::Reliable);
        case 4: network->loss = toHost; return;
        default: return Step(static_cast<float>(input.Choose(256)) / 800);
        }
    }

    void Step(float seconds) {
        world.Step(seconds);
        host.ServerEarlyUpdate();
        guest.ClientEarlyUpdate();
        host.ServerLateUpdate();
        guest.ClientLateUpdate();
    }

private:
    /// A well-formed KCP segment of this conversation, with any numbers in it.
    Wire::Bytes Segment(FuzzInput& input) const {
        Wire::Bytes fields = Wire::Pack(input.Bytes());
        fields.resize(15);
        const auto command = static_cast<uint8_t>(81 + input.Choose(4));
        const ByteView data = input.Bytes();
        return Wire::Pack(static_cast<uint32_t>(cookie), command, fields, static_cast<uint32_t>(data.size()), data);
    }

    std::shared_ptr<SimulatedNetwork> network = std::make_shared<SimulatedNetwork>();
    World world;
    KcpTransport& host = world.Create("Host").Add<KcpTransport>();
    KcpTransport& guest = world.Create("Guest").Add<KcpTransport>();
    uint16_t guestPort = 0;
    uint64_t cookie = 0;
};

} // namespace
} // namespace Roviraz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Roviraz::Connected ends;
    for (Roviraz::FuzzInput input(data, size); input.HasMore();) ends.Act(input);
    ends.Step(0.3f);
    return 0;
}
