#pragma once

#include "player/interaction/interactable.hpp"

namespace Roviraz {

class Animator;
class AudioClip;
class AudioSource;
class Picture;

/// The robot that eats whatever it is handed. What a smuggler has touched fills its bar, and a full bar shows every
/// smuggler to the officers for a moment.
class BrumleyRobotInteractable final : public Interactable {
    using Clips = std::vector<std::shared_ptr<const AudioClip>>;

public:
    float revealDuration = 6;
    /// The share of the smugglers' goal that fills the bar.
    float winContrabandPercentage = 0.4f;

    Ref<Picture> fillImage;
    Color emptyFillColor = Colors::White;
    Color fullFillColor = Colors::Green;
    Ref<Picture> approvedFlashImage;
    float flashDuration = 0.35f;
    Color approvedFlashColor = Colors::Green;
    Color errorFlashColor = Colors::Red;
    Color flashIdleColor = Colors::White;

    Ref<Animator> animator;
    std::string chompingBoolName = "Chomping";
    std::string detectBoolName = "Detect";
    float baseChompSeconds = 0.5f;
    float chompSecondsPerStar = 0.35f;
    /// At a full bar it chews for the one, and holds its pose for the other.
    float victoryChompSeconds = 1;
    float detectSeconds = 3;

    Ref<AudioSource> voiceSource;
    float voiceDelaySeconds = 1.5f;
    Clips fedVoiceLines, fullVoiceLines, generalVoiceLines, errorVoiceLines;
    bool playGeneralVoiceLines = true;
    /// Seconds between two of its mutterings.
    float generalVoiceMinDelay = 8;
    float generalVoiceMaxDelay = 18;

    Synced<int> currentStars{this, 0, &BrumleyRobotInteractable::UpdateFillUi};

    /// The stars that fill the bar.
    int starTriggerThreshold() const;
    bool CanInteract(Interactor& interactor) override;
    void ServerInteract(Interactor& interactor) override;
    void ServerRevealEveryone();

private:
    Targeted<std::string> TargetSendMessage{this, "TargetSendMessage", &BrumleyRobotInteractable::Announce};
    Broadcast<float> RpcRevealEveryone{this, "RpcRevealEveryone", &BrumleyRobotInteractable::RevealEveryone};
    Broadcast<bool> RpcFlashIndicator{this, "RpcFlashIndicator", &BrumleyRobotInteractable::FlashIndicator};
    Broadcast<float> RpcStartChomping{this, "RpcStartChomping", &BrumleyRobotInteractable::StartChomping};
    Broadcast<> RpcVictoryChomp{this, "RpcVictoryChomp", &BrumleyRobotInteractable::VictoryChomp};
    /// (full, delay)
    Broadcast<bool, float> RpcPlayVoiceDelayed{this, "RpcPlayVoiceDelayed",
                                               &BrumleyRobotInteractable::PlayVoiceDelayed};
    Broadcast<> RpcPlayErrorVoice{this, "RpcPlayErrorVoice", &BrumleyRobotInteractable::PlayErrorVoice};

    void OnStartClient() override;
    void OnStopClient() override;

    void ServerApprove(int barStars, float chompSeconds);
    void UpdateFillUi();
    void Announce(const std::string& message);
    void RevealEveryone(float duration);
    void FlashIndicator(bool approved);
    void StartChomping(float duration);
    void VictoryChomp();
    void PlayVoiceDelayed(bool full, float delay);
    void PlayErrorVoice();

    Routine CoFlash(Color color);
    Routine CoChomp(float chompSeconds, bool isVictory);
    Routine CoSayWhenFree(const Clips* lines, float delay);
    Routine CoSay(const Clips* lines);
    Routine CoChatter();
    bool IsSpeaking() const;

    Task localChompRoutine, flashRoutine, localGeneralVoiceRoutine, localFillUiRoutine;
    /// While it runs, the mutterings wait.
    Task localVoiceRoutine;
};

} // namespace Roviraz
