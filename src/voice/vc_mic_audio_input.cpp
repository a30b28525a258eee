/*
 * Owns the local player's recorder: starting creates it, subscribes to its events and launches a
 * routine that watches it. Once a frame the routine asks whether the recorder has stopped or sits
 * on the wrong device, and if so stops it, waits and starts it again. The recorder pointer is also
 * the sign to go on: teardown resets it, and the waiting code checks it after resuming. The device
 * listener at the end stands apart and finds changes by comparing lists.
 */
#include "voice/vc_mic_audio_input.hpp"

#include "engine/audio/microphones.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "voice/tov_vc.hpp"
#include "voice/vc_mic.hpp"

namespace Roviraz {
namespace {

Routine CoFrames(int count) {
    for (; count > 0; --count) co_await NextFrame();
}

} // namespace

VcMicAudioInput::VcMicAudioInput() = default;
VcMicAudioInput::~VcMicAudioInput() = default;

std::string VcMicAudioInput::ActiveDevice() const {
    return mic ? mic->ActiveDevice() : std::string();
}

void VcMicAudioInput::StartLocalPlayer() {
    const int32_t samplesPerFrame = tovVc ? tovVc->config.samplesPerFrame : 960;
    mic = std::make_unique<VcMic>(*this, samplesPerFrame);
    mic->OnFrameReady.Subscribe(this, &VcMicAudioInput::SendAndFilterFrame);
    mic->OnActiveDeviceChanged.Subscribe(this, [this](const std::string& device) { OnActiveDeviceChanged(device); });
    if (!mic->Devices().empty()) mic->StartRecording();
    Start(CoReconnect());
}

void VcMicAudioInput::SetSelectedDevice(const std::string& device) {
    if (mic) mic->SetSelectedDevice(device);
}

// A recorder that is not recording counts too, so a start skipped for want of devices is made up
// for by the routine.
bool VcMicAudioInput::NeedsReconnection() const {
    if (!mic || !mic->IsRecording()) return true;
    const std::vector<std::string> devices = mic->Devices();
    const auto isListed = [&](const std::string& device) {
        return std::ranges::find(devices, device) != devices.end();
    };
    // With A selected, B active and only B listed this is false, so the fallback goes on
    // recording; once A is listed again it is true.
    return !isListed(mic->ActiveDevice()) ||
           (mic->SelectedDevice() != mic->ActiveDevice() && isListed(mic->SelectedDevice()));
}

Routine VcMicAudioInput::CoReconnect() {
    co_await RealSeconds(1);
    while (mic) {
        if (!NeedsReconnection()) {
            co_await NextFrame();
            continue;
        }
        mic->StopRecording();
        co_await CoFrames(2);
        // The recorder can be destroyed during the wait, so the pointer is checked before it is
        // used again.
        if (!mic) co_return;
        // With none plugged in, the list is looked at again every other frame, so one plugged in is soon recording.
        if (mic->Devices().empty()) continue;
        if (!mic->StartRecording()) co_await CoPauseAfterFailedStart();
        co_await CoFrames(2);
    }
}

Routine VcMicAudioInput::CoPauseAfterFailedStart() {
    constexpr double PauseSeconds = 4;
    const double until = Time::UnscaledNow() + PauseSeconds;
    // Copied at the failure, so a later difference, even in order alone, ends the pause before its
    // four seconds are up.
    const std::vector<std::string> devices = mic->Devices();
    while (mic && Time::UnscaledNow() < until && mic->Devices() == devices) co_await NextFrame();
}

void VcMicAudioInput::OnDestroy() {
    if (!mic) return;
    mic->OnFrameReady.Unsubscribe(this);
    mic->OnActiveDeviceChanged.Unsubscribe(this);
    mic->StopRecording();
    mic.reset();
    StopAllRoutines();
}

void MicrophoneDevicesListener::Poll() {
    const std::vector<std::string> listed = World::Current().Service<Microphones>().Devices();
    // Order is ignored: A, B against B, A is no change, while A, C has the same size but a new
    // name. The stored list begins empty, so a first poll that finds a microphone reports a
    // change.
    const bool hasChanged =
        listed.size() != devices.size() || std::ranges::any_of(listed, [&](const std::string& name) {
            return std::ranges::find(devices, name) == devices.end();
        });
    if (!hasChanged) return;
    devices = listed;
    if (onDevicesChanged) onDevicesChanged();
}

} // namespace Roviraz
