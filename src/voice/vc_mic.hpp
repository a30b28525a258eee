#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/routine.hpp"
#include "voice/vc_frame.hpp"

namespace Roviraz {

class CaptureBuffer;
class Component;

/// Records the chosen microphone, or else the first one, into a looping second of 48 kHz mono, and cuts what it hears
/// into numbered frames once an engine frame. Device names are strings; an empty one means none.
class VcMic {
public:
    /// The same array for every frame: copy what you keep.
    Event<int32_t, VcFrame> OnFrameReady;
    /// Also with none when recording stops, so a restart reports none and then the new device.
    Event<std::string> OnActiveDeviceChanged;

    /// `owner` runs the recording routine.
    VcMic(Component& owner, int32_t samplesPerFrame);
    VcMic(const VcMic&) = delete;
    ~VcMic();

    bool IsRecording() const { return isRecording; }
    int32_t SamplesPerFrame() const { return samplesPerFrame; }
    const std::string& SelectedDevice() const { return selectedDevice; }
    /// The microphone that is recording.
    const std::string& ActiveDevice() const { return activeDevice; }
    std::vector<std::string> Devices() const;
    /// What the microphone records into while it records, and where in it the next frame begins: during
    /// `OnFrameReady`, the frame being handed on.
    const CaptureBuffer* Capture() const { return clip.get(); }
    /// The same, kept alive for as long as another thread reads it.
    const std::shared_ptr<const CaptureBuffer>& SharedCapture() const { return clip; }
    uint64_t ReadPosition() const { return readAbsPos; }

    bool StartRecording();
    void StopRecording();
    /// Takes effect at once while recording.
    void SetSelectedDevice(const std::string& device);
    void Dispose() { StopRecording(); }

private:
    Routine CoRecord();
    /// Hands on every whole frame that lies behind the write head.
    void ReadFrames();
    /// A failed start is retried now and then: it is said again only once something has changed.
    void Warn(const char* message, const std::vector<std::string>& devices);

    /// What the last failed start said, what was plugged in then, and which one it tried.
    struct Warning {
        std::string message;
        std::vector<std::string> devices;
        std::string device;
        bool operator==(const Warning&) const = default;
    };

    Component& owner;
    int32_t samplesPerFrame;
    int32_t nextFrameIndex = 0;
    /// Samples of the recording before the next frame.
    uint64_t readAbsPos = 0;
    /// Recordings started, so that a frame's listener that starts another stops the reading of the last.
    uint64_t recordings = 0;
    Task recording;
    bool isRecording = false;
    std::shared_ptr<const CaptureBuffer> clip;
    std::string selectedDevice;
    std::string activeDevice;
    std::vector<float> frame;
    Warning lastWarning;
};

} // namespace Roviraz
