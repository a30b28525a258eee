#pragma once

#include "net/steam_transport/tov_glint_steamworks.hpp"
#include "platform/lobby/steam_types.hpp"

namespace Roviraz {

/// Makes and takes apart the transport's packets: the payload, then one byte for its channel. Sending and receiving
/// have a block each, so that a listener can answer while it reads.
class TovGlintSteamworks::NetworkedBuffer {
public:
    struct ReceivedMessage {
        /// Valid until the next `Receive`.
        ByteView segment;
        Channel channelId = Channel::Reliable;
    };

    explicit NetworkedBuffer(const TovGlintSteamworks& transport) : transport(transport) {}

    EResult Send(HSteamNetConnection connection, ByteView payload, Channel channelId);
    /// Releases the message. One of an impossible size reads as empty.
    ReceivedMessage Receive(SteamNetworkingMessage_t& message);

    /// Whether the connection cannot go on after a send that ended so: a reliable message must never be skipped.
    static bool IsLost(EResult result, Channel channelId);

private:
    const TovGlintSteamworks& transport;
    std::vector<uint8_t> outgoing, incoming;
};

} // namespace Roviraz
