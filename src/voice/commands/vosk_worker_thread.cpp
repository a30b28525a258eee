#include "voice/commands/vosk_worker_thread.hpp"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/core/log.hpp"
#include "voice/commands/recognition_result.hpp"
#include "voice/commands/vosk_vc_input_filter.hpp"
#include "voice/fixed_length_array_pool.hpp"
#include "voice/handoff_ring.hpp"

namespace Roviraz {
namespace {

/// Twenty seconds of 20 ms frames: a recogniser that far behind is not keeping up, and newer frames are let go.
constexpr size_t MostQueuedFrames = 1024;
/// Results wait only until the game's next frame.
constexpr size_t MostQueuedResults = 64;

/// Stays set until it is reset, like a door left open.
void GiveBack(VoskInputPacket& packet) {
    FixedLengthArrayPool<int16_t>::Return(std::move(packet.samples));
    FixedLengthArrayPool<float>::Return(std::move(packet.speech));
}

class ManualResetEvent {
public:
    void Set() {
        {
            const std::lock_guard guard(mutex);
            isSet = true;
        }
        changed.notify_all();
    }
    void Reset() {
        const std::lock_guard guard(mutex);
        isSet = false;
    }
    /// Whether it was set before the time ran out.
    bool WaitFor(std::chrono::milliseconds timeout) {
        std::unique_lock guard(mutex);
        return changed.wait_for(guard, timeout, [this] { return isSet; });
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    bool isSet = false;
};

} // namespace

/// All that the thread touches. The thread holds it too, so a thread that outlives its worker uses nothing freed.
struct VoskWorkerThread::State {
    std::shared_ptr<SpeechModel> model;
    bool ownsModel = true;
    std::vector<std::string> keyPhrases;
    PhraseCommands commands;
    int maxAlternatives = 0;
    std::string grammar;
    ManualResetEvent workAvailable;
    std::atomic<bool> isRunning{true};
    ManualResetEvent hasEnded;
    std::atomic<bool> ended{false};
    /// Packets queued, and packets heard or dropped by the thread.
    std::atomic<uint64_t> given{0}, taken{0};
    /// From the game's thread to this one, and back.
    HandoffRing<VoskInputPacket> inputQueue{MostQueuedFrames};
    HandoffRing<VoskOutputPacket> outputQueue{MostQueuedResults};
    /// The thread's own.
    RecognizerTap tap;
    /// The loudest packet heard since the last result: the loudness of the utterance that the next result is of.
    float loudest = SilenceDecibelLevel;
    std::thread thread;

    void Run();
    /// The grammar of the phrases, which the recogniser is made with.
    void UpdateGrammar() { grammar = GrammarText(keyPhrases); }
    void Loop(SpeechRecognizer& recognizer);
    void DrainInput();
};

void VoskWorkerThread::State::Run() {
    try {
        UpdateGrammar();
        std::unique_ptr<SpeechRecognizer> recognizer = model->NewRecognizer(grammar, maxAlternatives, commands);
        if (!recognizer) throw std::runtime_error("the recogniser could not be made");
        Loop(*recognizer);
    } catch (const std::exception& error) {
        Log::Error("[VoskWorkerThread] Exception: {}", error.what());
    }
    isRunning = false;
    DrainInput();
    ended = true;
    hasEnded.Set();
}

void VoskWorkerThread::State::Loop(SpeechRecognizer& recognizer) {
    for (;;) {
        VoskInputPacket packet;
        const bool took = inputQueue.TryPop(packet);
        const bool running = isRunning;
        if (took) {
            const std::span<const int16_t> pcm =
                packet.speech.empty() ? std::span<const int16_t>(packet.samples).first(size_t(packet.length))
                                      : tap.Convert(packet.speech);
            if (running) loudest = std::max(loudest, packet.decibelLevel);
            if (running && recognizer.AcceptWaveform(pcm)) {
                VoskOutputPacket result{recognizer.Result(), std::exchange(loudest, SilenceDecibelLevel)};
                if (!outputQueue.TryPush(result)) Log::Warning("[VoskWorkerThread] Results are not being read");
            }
            GiveBack(packet);
            ++taken;
        } else if (!running) {
            return;
        } else {
            workAvailable.WaitFor(std::chrono::milliseconds(IdleWaitMilliseconds));
            workAvailable.Reset();
        }
    }
}

void VoskWorkerThread::State::DrainInput() {
    for (VoskInputPacket packet; inputQueue.TryPop(packet);) GiveBack(packet);
}

VoskWorkerThread::VoskWorkerThread(std::shared_ptr<SpeechModel> model, std::vector<std::string> keyPhrases,
                                   int maxAlternatives, bool ownsModel, PhraseCommands commands)
    : state(std::make_shared<State>()) {
    state->model = std::move(model);
    state->ownsModel = ownsModel;
    state->keyPhrases = std::move(keyPhrases);
    state->commands = std::move(commands);
    state->maxAlternatives = maxAlternatives;
    state->thread = std::thread([held = state] { held->Run(); });
}

void VoskWorkerThread::EnqueueInputPacket(VoskInputPacket packet) {
    if (!state->isRunning) return GiveBack(packet);
    const uint64_t waiting = state->given++ - state->taken;
    if (!state->inputQueue.TryPush(packet)) {
        --state->given;
        return GiveBack(packet);
    }
    if (waiting >= BacklogFrames) state->workAvailable.Set();
}

bool VoskWorkerThread::TryDequeueOutputPacket(VoskOutputPacket& packet) {
    return state->outputQueue.TryPop(packet);
}

bool VoskWorkerThread::IsAlive() const {
    return !state->ended;
}

bool VoskWorkerThread::IsCaughtUp() const {
    if (state->taken == state->given) return true;
    state->workAvailable.Set();
    return false;
}

bool VoskWorkerThread::Stop(bool block) {
    state->isRunning = false;
    state->workAvailable.Set();
    if (state->ended || !block) return state->ended;
    if (state->hasEnded.WaitFor(std::chrono::milliseconds(StopTimeoutMilliseconds))) return true;
    Log::Error("VoskWorkerThread did not stop in time. Skipping native disposal to avoid use-after-free crash.");
    return false;
}

void VoskWorkerThread::Dispose() {
    if (isDisposed) return;
    isDisposed = true;
    if (!Stop(true)) {
        // The thread keeps its own hold on the model and the queues, and lets go of them if it ever ends.
        state->thread.detach();
        return;
    }
    state->thread.join();
    if (state->ownsModel) state->model.reset();
}

} // namespace Roviraz
