/*
 * Connecting loads the whole file into memory and starts a routine that hands out each message
 * once its recorded time has passed. The end of the recording, or a call to `ClientDisconnect`,
 * closes the session.
 */
#include "net/replay/replay_transport.hpp"

#include "helpers/tov_instant.hpp"
#include "platform/files.hpp"

namespace Roviraz {

void ReplayTransport::ClientConnect(const std::string&) {
    Load();
    isConnected = true;
    currentMessageIndex = 0;
    // A second connect must end the first routine, or both would advance the same index.
    replayCoroutine.Stop();
    replayCoroutine = Start(CoReplay());
}

void ReplayTransport::ClientDisconnect() {
    // The flag is cleared before the event is raised, so a handler that disconnects again does
    // nothing and the event comes once.
    if (!std::exchange(isConnected, false)) return;
    replayCoroutine.Stop();
    OnClientDisconnected();
}

void ReplayTransport::Shutdown() {
    ClientDisconnect();
    messages.clear();
}

void ReplayTransport::Load() {
    messages.clear();
    const std::optional<std::string> file = ReadFile(ReplayFilePath);
    if (!file) return Log::Error("Replay file not found: {}", ReplayFilePath);
    ReplayContents contents = ParseReplay(Wire::AsBytes(*file));
    if (!contents.damage.empty()) Log::Error("Error reading replay data: {}", contents.damage);
    messages = std::move(contents.messages);
    Log::Info("Loaded {0} replay messages", messages.size());
}

Routine ReplayTransport::CoReplay() {
    // Lets `ClientConnect` return before the connected event is raised.
    co_await NextFrame();
    OnClientConnected();
    const TovInstant started = TovInstant::Realtime();
    // Asked before each message, because handling one may disconnect the client.
    const auto hasMore = [this] { return isConnected && currentMessageIndex < messages.size(); };
    while (hasMore()) {
        // Catches up on all that is due: a frame at 0.50 s delivers messages from 0.48 and 0.49
        // and leaves 0.51 for later.
        while (hasMore() && messages[currentMessageIndex].timestamp <= started.ElapsedSeconds())
            Deliver(messages[currentMessageIndex++], started.ElapsedSeconds());
        co_await NextFrame();
    }
    ClientDisconnect();
}

void ReplayTransport::Deliver(const ReplayMessage& message, double replayTime) {
    // A batch begins with its sender's time, which has to follow this replay's clock.
    const ByteView recorded = message.data;
    // The first eight bytes are swapped for the current time, so the size stays the same. A batch
    // too short to hold a time goes out unchanged.
    const Wire::Bytes batch = recorded.size() < sizeof replayTime
                                  ? message.data
                                  : Wire::Pack(replayTime, recorded.subspan(sizeof replayTime));
    OnClientDataReceived(batch, message.channelId == 1 ? Channel::Unreliable : Channel::Reliable);
}

} // namespace Roviraz
