#pragma once

#include "replication/replicated.hpp"

namespace Roviraz {

class AudioSource;
class HeldItemInteractable;
class LadderInteractable;
class TovPlayer;

/// A ladder that its holder extends and retracts with the attack input, ratcheting out in a quarter of a second.
/// Extended, it is climbed like the terminal's own ladders; retracting or collapsing throws the climber off, and
/// while someone is on it, it keeps still.
class ExtensionLadderInteractable final : public NetComponent {
public:
    Ref<AudioSource> extendSfx, retractSfx;
    int clicksPerExtend = 10;
    int clicksPerRetract = 10;
    /// Its local y scale shows the extension.
    Ref<SceneObject> scaleGo;
    std::vector<Ref<SceneObject>> activeWhileExtended;
    /// Seconds of a transition.
    float extentionTime = 0.25f;
    float retractedYScale = 0.01f;
    float extendedYScale = 0.8f;
    Ref<HeldItemInteractable> heldItem;
    Ref<LadderInteractable> ladder;

    Synced<bool> isExtended{this, false, &ExtensionLadderInteractable::DeltaIsExtended};
    Command<> CmdToggleExtension{this, "CmdToggleExtension", &ExtensionLadderInteractable::ServerToggleExtension,
                                 From::Anyone};

    LadderInteractable* Ladder() const { return ladder; }
    /// From 0, retracted, to 1, extended, as this peer shows it.
    float ExtensionProgress() const { return extensionProgress; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;

    void ServerToggleExtension(Connection& sender);
    void DeltaIsExtended(bool before, bool now);
    void OnClimberChanged(TovPlayer* before, TovPlayer* now);
    void StandUpright();
    void ShowExtension();
    void Advance();
    void PlayDueClicks();
    void ApplyScale() const;

    float extensionProgress = 0;
    float transitionTimer = 0;
    bool isTransitioning = false;
    int clicksPlayed = 0;
    float transitionStartProgress = 0;
    bool canPlayTransitionSfx = false;
    bool isInitialized = false;
};

} // namespace Roviraz
