#pragma once

#include <memory>

#include "voice/vc_audio_input.hpp"

namespace Roviraz {

class VcMic;

/// The local player's microphone as a voice input. It keeps trying: a microphone plugged in later, or the chosen one
/// coming back, starts recording within about a second, and one that fails is tried again every few seconds.
class VcMicAudioInput final : public VcAudioInput {
public:
    /// Re-raised from the recorder.
    Event<std::string> OnActiveDeviceChanged;

    VcMicAudioInput();
    ~VcMicAudioInput() override;

    /// None until the local player starts.
    VcMic* Mic() const { return mic.get(); }
    bool IsInitialized() const { return mic != nullptr; }
    /// Empty without a recorder or while nothing records.
    std::string ActiveDevice() const;

    void StartLocalPlayer() override;
    void SetSelectedDevice(const std::string& device);

private:
    void OnDestroy() override;

    Routine CoReconnect();
    /// A microphone that would not start is tried again after a pause, which ends early once what is plugged in
    /// changes: one that was just pulled out may still have been listed.
    Routine CoPauseAfterFailedStart();
    bool NeedsReconnection() const;

    std::unique_ptr<VcMic> mic;
};

/// Notices when the list of microphones changes.
class MicrophoneDevicesListener {
public:
    explicit MicrophoneDevicesListener(std::function<void()> onDevicesChanged)
        : onDevicesChanged(std::move(onDevicesChanged)) {}

    /// Once a frame.
    void Poll();

private:
    std::vector<std::string> devices;
    std::function<void()> onDevicesChanged;
};

} // namespace Roviraz
