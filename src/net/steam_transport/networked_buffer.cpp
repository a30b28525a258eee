/*
 * Packs an outgoing payload with a trailing channel byte and hands it to the socket, and undoes
 * that for an incoming message. Each direction reuses its own vector from call to call, which is
 * why a received segment goes stale at the next read. The result of a send is judged apart from
 * the sending, by a rule that depends on the channel.
 */
#include "net/steam_transport/networked_buffer.hpp"

#include "platform/lobby/steam_client.hpp"
#include "platform/lobby/steam_networking_sockets.hpp"

namespace Roviraz {

using NetworkedBuffer = TovGlintSteamworks::NetworkedBuffer;

EResult NetworkedBuffer::Send(HSteamNetConnection connection, ByteView payload, Channel channelId) {
    // The channel byte is counted in. The refusal returns a plain failure, which IsLost takes for
    // the end of the connection when the channel is reliable.
    if (payload.size() + 1 >= MaxPacketSize) {
        transport.Error(fmt::format("Cannot send oversize packet of size {0} bytes.", payload.size()));
        return k_EResultFail;
    }
    outgoing.clear();
    Wire::Append(outgoing, payload, channelId);
    const int flags =
        channelId == Channel::Unreliable ? k_nSteamNetworkingSend_Unreliable : k_nSteamNetworkingSend_Reliable;
    const EResult result = SteamClient::Current().Sockets().SendMessageToConnection(connection, outgoing, flags);
    if (result != k_EResultOK) transport.Warning(fmt::format("Send issue: {0}", NameOf(result)));
    return result;
}

NetworkedBuffer::ReceivedMessage NetworkedBuffer::Receive(SteamNetworkingMessage_t& message) {
    // The bytes are taken by swap before the release, so the returned segment points into this
    // buffer and not into the message.
    incoming.swap(message.data);
    message.Release();
    if (incoming.empty() || incoming.size() > MaxPacketSize) {
        transport.Error(fmt::format("Received invalid packet size of {0} bytes.", incoming.size()));
        return {};
    }
    // Any channel but the unreliable one has travelled reliably, and the session knows only the two.
    const bool isUnreliable = incoming.back() == static_cast<uint8_t>(Channel::Unreliable);
    // The last byte is the channel and is cut off, so a message of one byte gives an empty
    // payload.
    return {ByteView(incoming).first(incoming.size() - 1), isUnreliable ? Channel::Unreliable : Channel::Reliable};
}

bool NetworkedBuffer::IsLost(EResult result, Channel channelId) {
    // These two results end the connection even on the unreliable channel, where any other failure
    // costs only the one packet.
    if (result == k_EResultNoConnection || result == k_EResultInvalidParam) return true;
    return result != k_EResultOK && channelId != Channel::Unreliable;
}

} // namespace Roviraz
