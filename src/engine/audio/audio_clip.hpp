#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace Roviraz {

/// Samples per second of every clip and of the mixer's output.
inline constexpr int AudioSampleRate = 48000;

/// A mono sound. Its name and length are known up front; its samples are made only when it is first heard, so a world
/// without an audio device never pays for them.
class AudioClip {
public:
    /// Fills a silent buffer of the clip's length.
    using Generator = std::function<void(std::span<float>)>;

    AudioClip(std::string name, float seconds, Generator generator);
    /// A silent clip that the game's thread writes into while it plays, as a stream fills it.
    static std::shared_ptr<AudioClip> Writable(std::string name, size_t sampleCount);

    const std::string& Name() const { return name; }
    /// In seconds, at pitch 1.
    float Length() const { return length; }

    /// Makes the samples on first use. Any thread may call it; the audio thread does so only once `IsReady`. A
    /// writable clip has none here: read it with `SampleAt`.
    std::span<const float> Samples() const;
    bool IsReady() const { return ready.load(std::memory_order_acquire); }

    bool IsWritable() const { return live != nullptr; }
    size_t SampleCount() const { return IsWritable() ? liveCount : Samples().size(); }
    /// Any thread: each sample is read and written whole, so a reader sees the old one or the new one.
    float SampleAt(size_t index) const { return live[index].load(std::memory_order_relaxed); }
    /// From `offset` on, wrapping at the end.
    void Write(size_t offset, std::span<const float> values);

private:
    std::string name;
    float length;
    Generator generator;
    mutable std::once_flag once;
    mutable std::atomic<bool> ready = false;
    mutable std::vector<float> samples;
    std::unique_ptr<std::atomic<float>[]> live;
    size_t liveCount = 0;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace Roviraz
