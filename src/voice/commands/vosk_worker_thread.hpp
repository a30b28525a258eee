#pragma once

#include <memory>
#include <string>
#include <vector>

#include "voice/commands/speech_recognizer.hpp"
#include "voice/commands/vosk_command.hpp"

namespace Roviraz {

/// Audio on its way to a recogniser. Whoever holds it owns the buffers and gives them back to the pool once.
struct VoskInputPacket {
    /// 16 kHz audio, unless `speech` holds the packet's audio.
    std::vector<int16_t> samples;
    /// How many of `samples`, from the start, hold audio.
    int length = 0;
    /// A frame of the voice chat's own, which the recogniser's thread makes 16 kHz and 16-bit as one stream.
    std::vector<float> speech;
    /// How loud the speaker was in it, in dB, as the push-to-talk gate measured it.
    float decibelLevel = SilenceDecibelLevel;
};

/// One final result, as the recogniser wrote it.
struct VoskOutputPacket {
    std::string json;
    /// The loudest that the speaker was in the audio that it was heard in, since the result before, in dB.
    float decibelLevel = SilenceDecibelLevel;
};

/// Runs one recogniser on a thread of its own: audio goes in through one queue and results come out through another,
/// and neither side ever waits for the other. The thread looks at its queue every 20 ms by itself, so that audio
/// coming at the pace that it is spoken is queued without a wake-up, which would cost the game's thread a system call
/// for every frame: what is said is heard at most one look later.
class VoskWorkerThread {
public:
    static constexpr int StopTimeoutMilliseconds = 3000;
    /// How long the thread sleeps between looks at its queue: a voice frame's length.
    static constexpr int IdleWaitMilliseconds = 20;
    /// Frames already waiting when another is queued, at which the thread is woken: audio comes faster than it looks.
    static constexpr uint64_t BacklogFrames = 2;

    /// Starts the thread, which makes its recogniser from `model` on the grammar of the phrases.
    VoskWorkerThread(std::shared_ptr<SpeechModel> model, std::vector<std::string> keyPhrases, int maxAlternatives,
                     bool ownsModel, PhraseCommands commands = {});
    VoskWorkerThread(const VoskWorkerThread&) = delete;
    VoskWorkerThread& operator=(const VoskWorkerThread&) = delete;
    ~VoskWorkerThread() { Dispose(); }

    /// Takes the packet's buffer; once stopped, it goes straight back to the pool. Wakes the thread only where
    /// `BacklogFrames` are waiting already.
    void EnqueueInputPacket(VoskInputPacket packet);
    bool TryDequeueOutputPacket(VoskOutputPacket& packet);
    /// Asks the thread to end and, with `block`, waits up to 3 s for it. Whether it has ended.
    bool Stop(bool block);
    bool IsAlive() const;
    /// Whether the recogniser has been made and has heard all the audio queued so far. One that has not is woken, as
    /// whoever asks is waiting for it.
    bool IsCaughtUp() const;
    /// Stops the thread and lets go of the model. A thread that would not end keeps what it uses to itself.
    void Dispose();

private:
    struct State;

    std::shared_ptr<State> state;
    bool isDisposed = false;
};

} // namespace Roviraz
