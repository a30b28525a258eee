/*
 * Traffic goes straight through to `inner`, whose events are raised again here, while client
 * batches are also copied into a stream in memory. The stream begins on connecting, or when
 * recording is switched on later, and reaches the disk when the client disconnects.
 */
#include "net/replay/recorder_transport.hpp"

#include "net/replay/replay_file.hpp"
#include "platform/files.hpp"

namespace Roviraz {

void RecorderTransport::StartRecording() {
    // Switched on again after a stop, recording goes on in the stream that is already there. Its
    // stopwatch was never reset, so the pause stays as a gap in the times.
    if (std::exchange(isRecording, true) || clientDataStream) return;
    BeginStream();
    Log::Info("Recording started");
}

void RecorderTransport::StopRecording() {
    if (std::exchange(isRecording, false)) Log::Info("Recording stopped");
}

void RecorderTransport::ClientConnect(const std::string& address) {
    if (isRecording) BeginStream();
    ListenToInner();
    inner->ClientConnect(address);
}

void RecorderTransport::ServerStart() {
    ListenToInner();
    inner->ServerStart();
}

void RecorderTransport::ListenToInner() {
    // `heard` is the transport already subscribed to. Without this check, a second connection
    // would subscribe again and each batch would be recorded and passed on twice.
    if (std::exchange(heard, inner) == inner) return;
    inner->OnClientDataReceived.Subscribe(this, &RecorderTransport::Record);
    inner->OnClientDisconnected.Subscribe(this, &RecorderTransport::FinishStream);
    // For each event named below, the inner transport's event calls the same event of this object.
    // `std::cref` passes a reference and not a copy, so handlers that subscribe here later are
    // reached too.
    const auto passOn = [this](auto... events) { (((*inner).*events).Subscribe(this, std::cref(this->*events)), ...); };
    passOn(&Transport::OnClientConnected, &Transport::OnClientDataReceived, &Transport::OnClientError,
           &Transport::OnClientDisconnected, &Transport::OnServerConnected, &Transport::OnServerDataReceived,
           &Transport::OnServerError, &Transport::OnServerDisconnected);
}

void RecorderTransport::BeginStream() {
    clientDataStream.emplace();
    stopwatch = TovInstant::Realtime();
}

void RecorderTransport::Record(ByteView batch, Channel channel) {
    if (isRecording && clientDataStream)
        AppendReplayRecord(*clientDataStream, stopwatch.ElapsedSeconds(), static_cast<int>(channel), batch);
}

void RecorderTransport::FinishStream() {
    // The stream is taken out whether or not it gets saved, so a repeated disconnect writes
    // nothing and the next recording starts empty.
    const auto stream = std::exchange(clientDataStream, std::nullopt);
    if (stream && isRecording) StoreClientStream(*stream);
}

void RecorderTransport::StoreClientStream(ByteView stream) const {
    if (const std::error_code error = ReplaceFile(ReplayFilePath, Wire::AsText(stream)))
        Log::Error("The replay could not be saved to {}: {}", ReplayFilePath, error.message());
    else
        Log::Info("Replay saved to {0}, size: {1} bytes", ReplayFilePath, stream.size());
}

} // namespace Roviraz
