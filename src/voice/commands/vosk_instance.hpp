#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "voice/commands/vosk_command.hpp"
#include "voice/commands/vosk_worker_thread.hpp"

namespace Roviraz {

/// The recogniser of one command language for one speech-recognition tap. It unpacks the language's model once per
/// device, loads it when the first audio comes, and recognises on a worker thread, so that the main thread only
/// queues audio and collects results. Where the language has no model, or the model will not load, it listens
/// with PocketSphinx on the same terms.
class VoskInstance {
public:
    /// Where the archives lie and their models are unpacked, below the data folder.
    static constexpr std::string_view ModelsFolderName = "speech-models";

    /// Starts unpacking at once, in a routine of `owner`.
    VoskInstance(VoskConfig config, int maxAlternatives, std::vector<std::string> keyPhrases, Component& owner,
                 PhraseCommands commands = {});
    VoskInstance(const VoskInstance&) = delete;
    VoskInstance& operator=(const VoskInstance&) = delete;
    ~VoskInstance() { Dispose(); }

    /// Main thread. Takes a pooled buffer of 16 kHz samples; audio before the model is ready is dropped.
    void Feed(std::vector<int16_t> pcm, int pcmLength);
    /// Main thread. Takes a pooled buffer of a voice chat frame, which the recogniser's thread converts, and how loud
    /// the speaker was in it, in dB, which the result of the utterance that it is part of carries.
    void FeedSpeech(std::vector<float> frame, float decibelLevel);
    bool TryDequeueOutputPacket(VoskOutputPacket& packet);
    /// Whether everything fed so far has been heard, so that any result of it is waiting.
    bool IsCaughtUp();
    /// Safe more than once. May wait up to 3 s for the worker.
    void Dispose();

    bool IsModelAvailable() const { return !decompressedModelPath.empty() || useFallback; }
    const std::string& DecompressedModelPath() const { return decompressedModelPath; }

private:
    void Feed(VoskInputPacket packet);

    Routine CoUnpack(std::string modelsFolder);
    void StartWorker();
    std::shared_ptr<SpeechModel> LoadModel();

    VoskConfig config;
    int maxAlternatives;
    std::vector<std::string> keyPhrases;
    PhraseCommands commands;
    std::mutex workerLock;
    Task unpacking;
    bool isDecompressing = false;
    std::string decompressedModelPath;
    /// No model of Vosk's: PocketSphinx listens instead.
    bool useFallback = false;
    /// Neither recogniser would load, which has been reported once.
    bool hasFailed = false;
    std::unique_ptr<VoskWorkerThread> workerThread;
    bool isDisposed = false;
};

} // namespace Roviraz
