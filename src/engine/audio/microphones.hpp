#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/capture_buffer.hpp"

namespace Roviraz {

/// A source of microphones: the sound card's, or those that a test plugs in.
class MicrophoneDriver {
public:
    virtual ~MicrophoneDriver() = default;
    /// The names of the microphones plugged in now.
    virtual std::vector<std::string> Devices() = 0;
    /// Starts writing what `device` hears into `buffer`, mono at `AudioSampleRate`. False when it cannot.
    virtual bool Open(const std::string& device, std::shared_ptr<CaptureBuffer> buffer) = 0;
    /// False once the open microphone has gone, or failed.
    virtual bool IsOpen() const = 0;
    virtual void Close() = 0;
};

/// The world's microphones, as a service. One records at a time. Without a driver there are none, and the world
/// behaves the same.
class Microphones {
public:
    Microphones() = default;
    Microphones(const Microphones&) = delete;
    ~Microphones() { SetDriver(nullptr); }

    /// The driver must outlive the world, or be replaced with null first.
    void SetDriver(MicrophoneDriver* newDriver);

    std::vector<std::string> Devices() const;
    /// A looping buffer of `seconds` that `device` fills at `frequency`, or null when it cannot record.
    std::shared_ptr<const CaptureBuffer> Start(const std::string& device, int seconds, int frequency);
    bool IsRecording(const std::string& device) const;
    /// Where the next sample recorded by `device` goes in its buffer.
    size_t GetPosition(const std::string& device) const;
    void End(const std::string& device);

private:
    MicrophoneDriver* driver = nullptr;
    std::string recording;
    std::shared_ptr<CaptureBuffer> buffer;
};

} // namespace Roviraz
