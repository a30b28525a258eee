#pragma once

#include <memory>

#include "replication/replicated.hpp"

namespace Roviraz {

class MicrophoneDevicesListener;
class PushToTalkVcInputFilter;
class RnnoiseVcInputFilter;
class TovVc;
class VcMicAudioInput;

/// Ties the local player's voice to the settings and the HUD: which microphone, how loud, noise suppression, the echo
/// test, mute and deafen. It does nothing on anybody else's player.
class PlayerVoiceChat final : public NetComponent {
public:
    Ref<VcMicAudioInput> audioInput;
    Ref<TovVc> vc;
    Ref<PushToTalkVcInputFilter> inputFilter;
    Ref<RnnoiseVcInputFilter> rnnoiseInputFilter;

    PlayerVoiceChat();
    ~PlayerVoiceChat() override;

private:
    void OnStartLocalPlayer() override;
    void OnStopLocalPlayer() override;
    void OnDestroy() override;
    void OnUpdate() override;

    void InitSettings();
    void FollowSettings();
    void OnActiveDeviceChanged(const std::string& device);
    void OnDevicesChanged();
    void OnSelectedDeviceChanged(const std::string& device);

    std::unique_ptr<MicrophoneDevicesListener> devicesListener;
    bool areSettingsInitialized = false;
};

} // namespace Roviraz
