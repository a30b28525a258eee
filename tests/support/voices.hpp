#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

#include "engine/audio/audio_output.hpp"
#include "engine/audio/microphones.hpp"

namespace Roviraz {

class World;

/// Microphones that a test plugs in, pulls out and talks into. Once installed in a world they hear `voice` as the
/// world's real-time clock runs, so talking takes no more than stepping the party.
class FedMicrophones final : public MicrophoneDriver {
public:
    std::vector<std::string> plugged{"Desk Microphone"};
    /// A sample for each second on the world's clock; silence while empty.
    std::function<float(double seconds)> voice;
    /// How late what it records reaches the game, as on a machine too busy to collect it at once.
    double latency = 0;
    /// Makes the next `Open` fail, as a broken microphone does.
    bool isBroken = false;
    /// Records on a thread of its own, as a sound card's microphone does, rather than in the frame: what a frame will
    /// read is written once the frame before it has ended, within 10 ms of real time. For frames of equal length a
    /// frame finds the very samples that it would have recorded itself; one that comes before the thread has written
    /// them writes the rest. Set before `Install`; `voice` then stays as it is while the microphone is open.
    bool isOnItsOwnThread = false;

    FedMicrophones() = default;
    FedMicrophones(const FedMicrophones&) = delete;
    ~FedMicrophones() override { Close(); }

    void Install(World& world);
    void Unplug(const std::string& name);
    /// What the microphone records while the game stands still for that long.
    void RecordDuringStall(double seconds);
    /// It records nothing after the frame to come, though it stays open, as a device that has stalled: that frame
    /// reads what it would have, and the game finds nothing new from then on.
    void StopAtFrameEnd() { isStopping = true; }
    bool HasStopped() const { return hasStopped; }

    std::vector<std::string> Devices() override { return plugged; }
    bool Open(const std::string& device, std::shared_ptr<CaptureBuffer> buffer) override;
    bool IsOpen() const override;
    void Close() override;
    const std::string& OpenDevice() const { return openDevice; }
    /// Samples written into the open device's buffer since it opened.
    uint64_t Fed() const { return fed; }
    /// What it would have written since it opened by now on the world's clock, had it gone on.
    uint64_t Due() const;
    /// What it records, or would have, from that sample since it opened on.
    void Recorded(uint64_t from, std::span<float> into) const;

private:
    void Pump(double now);
    /// The frame has read all that it will.
    void EndFrame();
    /// Writes what is due by `now` on the world's clock, under the lock when on its own thread.
    void RecordUntil(double now);
    void Record();
    void StopRecording();

    std::string openDevice;
    std::shared_ptr<CaptureBuffer> buffer;
    uint64_t fed = 0;
    /// What the last frame recorded, kept so that each frame writes without allocating.
    std::vector<float> samples;
    double openedAt = 0;
    double stalled = 0;
    bool isStopping = false;
    bool hasStopped = false;

    /// What the thread writes: the world's time of the frame to come, and whether it goes on.
    std::mutex lock;
    std::atomic<double> recordUntil = 0;
    std::atomic<bool> isRecording = false;
    std::thread thread;
};

/// A peer's loudspeakers: renders, at the end of each frame, the frame's length of the world's mix, as the audio
/// thread would, and keeps it. They hear only voices: everything else is turned down to nothing.
class Ears {
public:
    /// Interleaved stereo at `AudioSampleRate`.
    std::vector<float> heard;

    void Install(World& world);
    void Clear() {
        heard.clear();
        chunks.clear();
    }
    /// When the stereo frame at `frame` of `heard` left the callback, on the world's real-time clock: each frame's
    /// render is played from the moment that it is made.
    double LeftAt(size_t frame) const;
    /// Of both channels, over the last `seconds` heard.
    float Rms(double seconds) const;
    float LeftRms(double seconds) const;
    float RightRms(double seconds) const;
    /// The share of 10 ms blocks over the last `seconds` that are quieter than `floor`.
    float SilentShare(double seconds, float floor) const;

private:
    void Listen(double now);

    AudioOutput output;
    double renderedUntil = -1;
    /// Where each render begins in `heard`, in stereo frames, and when it was made.
    std::vector<std::pair<size_t, double>> chunks;
};

/// A voice for `FedMicrophones`: a vowel-like tone of that loudness, in full scale.
std::function<float(double)> Hum(float amplitude = 0.3f, float hertz = 220);

} // namespace Roviraz
