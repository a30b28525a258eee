/*
 * Captures a microphone into a looping buffer and cuts it into numbered frames. StartRecording
 * picks a device and starts CoRecord on the owner, which calls ReadFrames once an engine frame
 * until the capture ends. Read and write positions count samples since the recording began and are
 * wrapped only when the buffer is read. Listeners may stop or restart the recording from inside a
 * callback, so the state is checked again after each frame.
 */
#include "voice/vc_mic.hpp"

#include "engine/audio/microphones.hpp"
#include "engine/core/component.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "voice/vc_config.hpp"

namespace Roviraz {
namespace {

Microphones& Engine() {
    return World::Current().Service<Microphones>();
}

} // namespace

VcMic::VcMic(Component& owner, int32_t samplesPerFrame)
    : owner(owner), samplesPerFrame(samplesPerFrame), frame(size_t(std::max(samplesPerFrame, 1))) {}

VcMic::~VcMic() {
    Dispose();
}

std::vector<std::string> VcMic::Devices() const {
    return Engine().Devices();
}

bool VcMic::StartRecording() {
    StopRecording();
    const std::vector<std::string> devices = Devices();
    if (devices.empty()) {
        Warn("No microphone detected for voice chat!", devices);
        return false;
    }
    // A selected device that is not plugged in falls back to the first one, but `selectedDevice`
    // is kept, so a later start finds it again.
    activeDevice = std::ranges::find(devices, selectedDevice) != devices.end() ? selectedDevice : devices.front();
    OnActiveDeviceChanged(activeDevice);

    clip = Engine().Start(activeDevice, VcConfig::ClipLoopSeconds, VcConfig::SamplesPerSecond);
    if (!clip) {
        // The warning must come before StopRecording, which clears the `activeDevice` that the
        // warning is compared by.
        Warn("Microphone failed to start recording for voice chat!", devices);
        StopRecording();
        return false;
    }
    if (clip->Channels() != 1) {
        Warn("Microphone must have exactly one channel for voice chat!", devices);
        StopRecording();
        return false;
    }
    readAbsPos = 0;
    ++recordings;
    recording = owner.Start(CoRecord());
    isRecording = true;
    // A success forgets the last warning, so the same failure later on is logged again.
    lastWarning = {};
    return true;
}

void VcMic::Warn(const char* message, const std::vector<std::string>& devices) {
    Warning warning{message, devices, activeDevice};
    if (warning == lastWarning) return;
    Log::Warning("{}", message);
    lastWarning = std::move(warning);
}

void VcMic::StopRecording() {
    recording.Stop();
    isRecording = false;
    if (Engine().IsRecording(activeDevice)) Engine().End(activeDevice);
    clip.reset();
    // Listeners hear of a stop only if a device was active, so stopping twice reports it once.
    if (activeDevice.empty()) return;
    activeDevice.clear();
    OnActiveDeviceChanged(activeDevice);
}

void VcMic::SetSelectedDevice(const std::string& device) {
    if (device == selectedDevice) return;
    selectedDevice = device;
    // When idle, the choice just waits for the next StartRecording.
    if (isRecording) StartRecording();
}

Routine VcMic::CoRecord() {
    readAbsPos = 0;
    while (true) {
        if (!clip || !Engine().IsRecording(activeDevice)) {
            StopRecording();
            co_return;
        }
        ReadFrames();
        co_await NextFrame();
    }
}

void VcMic::ReadFrames() {
    const uint64_t length = clip->Length();
    const uint64_t writeAbsPos = clip->Written();
    // After a stall longer than the buffer, what lies behind has been overwritten: go on from the newest frame.
    if (writeAbsPos - readAbsPos >= length) readAbsPos = writeAbsPos - 2 * uint64_t(samplesPerFrame);
    const uint64_t reading = recordings;
    // A frame goes as soon as its last sample is in, which is when the device's block that ends it lands.
    while (readAbsPos + uint64_t(samplesPerFrame) <= writeAbsPos) {
        clip->Read(size_t(readAbsPos % length), frame);
        // The index runs on across recordings, as a restart resets only the read position.
        OnFrameReady(nextFrameIndex++, frame);
        // A listener may have stopped the recording, or started another.
        if (!clip || recordings != reading) return;
        // Advancing comes after the check, because a restart has set the position to 0 for the new
        // buffer, and adding to it would skip that recording's first frame.
        readAbsPos += uint64_t(samplesPerFrame);
    }
}

} // namespace Roviraz
