/*
 * A transport that delegates to another one and taps what its client receives. `ClientConnect` and
 * `ServerStart` do more than forward: each first makes sure that the inner transport's events are
 * subscribed to, since either may be the first call. Recording touches the client side alone, so a
 * server's incoming data is passed on but not kept.
 */
#pragma once

#include "helpers/tov_instant.hpp"
#include "replication/transport.hpp"

namespace Roviraz {

/// Stands in front of a real transport and keeps what the client receives, which it writes to the replay file when
/// that client disconnects.
class RecorderTransport final : public Transport {
public:
    // Must be set before the transport is used, because the forwarding methods call it without a
    // check.
    Ref<Transport> inner;
    // Each save replaces this file, so it holds the last session saved.
    std::string ReplayFilePath;
    // May be set before connecting, and `ClientConnect` then begins the stream. During a
    // connection use `StartRecording`, because the flag alone creates no stream and batches would
    // be dropped.
    bool isRecording = false;

    // Called in the middle of a session, it keeps what arrives from then on, with times counted
    // from this call.
    void StartRecording();
    /// A recording that is stopped when the client disconnects is not saved.
    void StopRecording();

    bool Available() const override { return inner->Available(); }
    size_t GetMaxPacketSize(Channel channel) const override { return inner->GetMaxPacketSize(channel); }
    size_t GetBatchThreshold(Channel channel) const override { return inner->GetBatchThreshold(channel); }
    std::optional<uint16_t> Port() const override { return inner->Port(); }
    void SetPort(uint16_t port) override { inner->SetPort(port); }

    void ClientConnect(const std::string& address) override;
    bool ClientConnected() const override { return inner->ClientConnected(); }
    void ClientSend(ByteView message, Channel channel) override { inner->ClientSend(message, channel); }
    void ClientDisconnect() override { inner->ClientDisconnect(); }
    void ClientEarlyUpdate() override { inner->ClientEarlyUpdate(); }
    void ClientLateUpdate() override { inner->ClientLateUpdate(); }

    void ServerStart() override;
    bool ServerActive() const override { return inner->ServerActive(); }
    void ServerSend(int id, ByteView message, Channel channel) override { inner->ServerSend(id, message, channel); }
    void ServerDisconnect(int id) override { inner->ServerDisconnect(id); }
    void ServerRefuse(int id, const std::string& reason) override { inner->ServerRefuse(id, reason); }
    void ServerAdmit(int id) override { inner->ServerAdmit(id); }
    std::string ServerGetClientAddress(int id) const override { return inner->ServerGetClientAddress(id); }
    void ServerStop() override { inner->ServerStop(); }
    void ServerEarlyUpdate() override { inner->ServerEarlyUpdate(); }
    void ServerLateUpdate() override { inner->ServerLateUpdate(); }

private:
    void ListenToInner();
    void BeginStream();
    void Record(ByteView batch, Channel channel);
    void FinishStream();
    void StoreClientStream(ByteView stream) const;

    // The transport whose events are subscribed to, compared with `inner` on each connect or
    // server start.
    Ref<Transport> heard;
    // Unset means that there is nothing to save. A stream that is set but empty is a recording
    // without batches so far, and is still written on disconnect.
    std::optional<std::vector<uint8_t>> clientDataStream;
    // The zero point of the recorded times, set anew with each stream.
    TovInstant stopwatch;
};

} // namespace Roviraz
