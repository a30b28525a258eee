/*
 * Gets a speech model ready in stages and passes audio to a worker thread that uses it. CoUnpack
 * settles whether there is an unpacked model or the fallback must serve, and until then Feed drops
 * what it gets. The first audio after that loads the model and starts the worker, whose results
 * TryDequeueOutputPacket collects. Failures are remembered twice: per path for the whole program,
 * and in `hasFailed` for an instance that found no recogniser at all.
 */
#include "voice/commands/vosk_instance.hpp"

#include <filesystem>
#include <map>
#include <mutex>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "platform/settings.hpp"
#include "voice/commands/model_archive.hpp"
#include "voice/commands/sphinx_speech_model.hpp"
#include "voice/commands/vosk_speech_model.hpp"
#include "voice/fixed_length_array_pool.hpp"

namespace Roviraz {
namespace {

namespace fs = std::filesystem;

/// Empty when nothing is kept on disk, as in a test.
std::string ModelsFolder() {
    const std::string& data = PerWorld<Settings>().dataFolder;
    return data.empty() ? std::string{} : (fs::path(data) / VoskInstance::ModelsFolderName).string();
}

/// What a model's archive or folder was like on disk: a file by its size and time, a folder by its time.
std::string StampOf(const fs::path& path) {
    std::error_code error;
    // The overloads that take an error code don't throw, so a path that is missing still gets a
    // stamp.
    const auto time = fs::last_write_time(path, error).time_since_epoch().count();
    const auto size = fs::is_regular_file(path, error) ? fs::file_size(path, error) : 0;
    return std::to_string(size) + ":" + std::to_string(time);
}

/// The archives that would not unpack and the models that would not load, as they were then, for the whole program:
/// each listener of each player's spawn would otherwise read the same broken archive again on the main thread and
/// report the same failure. One that changes on disk is tried again.
class FailedModels {
public:
    static bool Contains(const fs::path& path) {
        const std::lock_guard guard(lock);
        const auto found = failed.find(path.string());
        // A stamp that differs means the path has changed since it failed, so it counts as
        // untried. The old entry stays until another failure overwrites it.
        return found != failed.end() && found->second == StampOf(path);
    }
    static void Add(const fs::path& path) {
        const std::lock_guard guard(lock);
        failed[path.string()] = StampOf(path);
    }

private:
    static inline std::mutex lock;
    static inline std::map<std::string, std::string> failed;
};

} // namespace

VoskInstance::VoskInstance(VoskConfig configIn, int alternatives, std::vector<std::string> phrases, Component& owner,
                           PhraseCommands commandsIn)
    : config(std::move(configIn)), maxAlternatives(alternatives), keyPhrases(std::move(phrases)),
      commands(std::move(commandsIn)) {
    // Started in the body, when `config` is already filled in, because the routine reads the model
    // path from it.
    unpacking = owner.Start(CoUnpack(ModelsFolder()));
}

// Every way out leaves either `decompressedModelPath` or `useFallback` set, which is what
// IsModelAvailable reports and Feed waits for.
Routine VoskInstance::CoUnpack(std::string modelsFolder) {
    const fs::path archive = fs::path(modelsFolder) / config.modelPath;
    const fs::path folder = ModelFolderOf(archive, modelsFolder);
    std::error_code error;
    // An empty model path would make the archive path name the models folder itself, so emptiness
    // is tested before the disk is asked.
    if (!modelsFolder.empty() && !config.modelPath.empty() && fs::is_directory(folder, error)) {
        decompressedModelPath = folder.string();
        Log::Info("[VoskInstance] Model already decompressed at: {}", decompressedModelPath);
        co_return;
    }
    if (modelsFolder.empty() || config.modelPath.empty() || !fs::is_regular_file(archive, error) ||
        !VoskSpeechModel::IsLibraryAvailable()) {
        useFallback = true;
        co_return;
    }
    if (FailedModels::Contains(archive)) {
        useFallback = true;
        co_return;
    }
    Log::Info("[VoskInstance] Reading Zip file");
    // An empty text means success; anything else is the reason for the failure.
    if (const std::string failure = ExtractModelArchive(archive, modelsFolder); !failure.empty()) {
        Log::Error("[VoskInstance] Could not unpack {}: {}", archive.string(), failure);
        FailedModels::Add(archive);
        useFallback = true;
        co_return;
    }
    isDecompressing = true;
    decompressedModelPath = folder.string();
    Log::Info("[VoskInstance] Decompressing complete!");
    co_await Seconds(1);
}

void VoskInstance::Feed(std::vector<int16_t> pcm, int pcmLength) {
    if (!pcm.empty()) Feed({.samples = std::move(pcm), .length = pcmLength});
}

void VoskInstance::FeedSpeech(std::vector<float> frame, float decibelLevel) {
    if (!frame.empty()) Feed({.speech = std::move(frame), .decibelLevel = decibelLevel});
}

// Takes over the packet's buffers: they go to the worker or, if the packet is dropped, back to
// their pools.
void VoskInstance::Feed(VoskInputPacket packet) {
    {
        const std::lock_guard guard(workerLock);
        if (!isDisposed && !hasFailed && IsModelAvailable() && !workerThread) StartWorker();
        // Asked again because StartWorker may just have failed, leaving no worker and `hasFailed`
        // set.
        if (isDisposed || hasFailed || !IsModelAvailable() || !workerThread) {
            FixedLengthArrayPool<int16_t>::Return(std::move(packet.samples));
            FixedLengthArrayPool<float>::Return(std::move(packet.speech));
            return;
        }
    }
    workerThread->EnqueueInputPacket(std::move(packet));
}

// Called with `workerLock` held. Without a model the worker stays null.
void VoskInstance::StartWorker() {
    std::shared_ptr<SpeechModel> model = LoadModel();
    if (!model) return;
    workerThread = std::make_unique<VoskWorkerThread>(std::move(model), keyPhrases, maxAlternatives, true, commands);
}

std::shared_ptr<SpeechModel> VoskInstance::LoadModel() {
    // Another instance may have failed on this same folder since it was unpacked; its record
    // spares this one the attempt.
    if (!useFallback && FailedModels::Contains(decompressedModelPath)) useFallback = true;
    if (!useFallback) {
        std::string error;
        if (std::shared_ptr<SpeechModel> model = VoskSpeechModel::Load(decompressedModelPath, error)) {
            Log::Info("[VoskInstance] Loaded Vosk model at {}", decompressedModelPath);
            return model;
        }
        // Loading again on every frame, or for every listener, would stall the game for nothing.
        Log::Warning("[VoskInstance] {}; listening with PocketSphinx instead", error);
        FailedModels::Add(decompressedModelPath);
        useFallback = true;
    }
    if (std::optional<SphinxSpeechModel> fallback = SphinxSpeechModel::Load(config.language)) {
        Log::Info("[VoskInstance] Listening for {} commands with PocketSphinx", config.language);
        return std::make_shared<SphinxSpeechModel>(std::move(*fallback));
    }
    Log::Error("[VoskInstance] No speech model for {}: spoken commands are off", config.language);
    // Keeps Feed from trying again, and from logging the error again, with each later packet.
    hasFailed = true;
    return nullptr;
}

bool VoskInstance::TryDequeueOutputPacket(VoskOutputPacket& packet) {
    VoskWorkerThread* worker = nullptr;
    {
        // The lock covers only the reading of the pointer, not the worker's own dequeuing.
        const std::lock_guard guard(workerLock);
        worker = workerThread.get();
    }
    if (!worker) {
        packet = {};
        return false;
    }
    return worker->TryDequeueOutputPacket(packet);
}

bool VoskInstance::IsCaughtUp() {
    const std::lock_guard guard(workerLock);
    // Without a worker nothing was queued, as Feed dropped it, so there is nothing to wait for.
    return !workerThread || workerThread->IsCaughtUp();
}

void VoskInstance::Dispose() {
    std::unique_ptr<VoskWorkerThread> worker;
    {
        const std::lock_guard guard(workerLock);
        if (isDisposed) return;
        isDisposed = true;
        // The routine runs on the owner component and writes to this instance, so it must not go
        // on after the instance is gone.
        unpacking.Stop();
        // Moved out under the lock but disposed of after it, so that the wait for the thread
        // doesn't hold up other callers, who meanwhile find no worker.
        worker = std::move(workerThread);
    }
    if (worker) worker->Dispose();
}

} // namespace Roviraz
