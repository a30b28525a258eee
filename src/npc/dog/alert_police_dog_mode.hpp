#pragma once

#include "replication/replicated.hpp"

namespace Roviraz {

class AudioClip;
class AudioSource;
class BagInteractable;
class Collider;
class HeldItemInteractable;
class PoliceDogAi;

/// The dog's nose, on the host: it keeps track of the unscanned bags near a tamed dog, sniffs the nearest, and near the
/// end of the sniff decides by chance whether to raise an alert. Contraband raises one more often than a clean bag.
class AlertPoliceDogMode final : public NetComponent {
public:
    /// One bag that it has noticed.
    struct TrackedItem {
        Ref<BagInteractable> item;
        /// Game seconds when it was first noticed.
        double timestamp = 0;
        float sniffTimer = 0;
        bool isSniffing = false;
        int sniffAudioClipIndex = -1;
        float sniffAudioPitch = 1;
        bool sniffDecisionMade = false;
    };

    std::vector<std::shared_ptr<const AudioClip>> sniffAudioClips;
    Ref<AudioSource> sniffAudioSource;
    Ref<AudioSource> alertGrowlAudioSource;
    /// Chances that a sniff raises an alert, on patrol and while searching.
    float falsePostiveChance = 0.1f;
    float detectionChance = 0.5f;
    float suchFalsePostiveChance = 0.05f;
    float suchDetectionChance = 0.25f;
    /// Metres: bags are noticed within the first, and sniffed within the second.
    float alertRadius = 5;
    float sniffRadius = 2;
    /// Share of the sniff's length after which it decides.
    float sniffDecisionPercentage = 0.8f;
    /// Seconds for which a bag stays noticed once it is out of range.
    float distinctBagCheckCooldown = 7;

    /// Every transition of the brain sets it.
    bool ServerAreAlertsEnabled = false;
    /// The bag that it sniffs now; the brain turns the dog to it.
    Ref<BagInteractable> ServerSniffTarget;

    Broadcast<> RpcPlayAlertBeginGrowl{this, "RpcPlayAlertBeginGrowl", &AlertPoliceDogMode::PlayAlertBeginGrowl};
    Broadcast<int, float> RpcPlaySniffAudio{this, "RpcPlaySniffAudio", &AlertPoliceDogMode::PlaySniffAudio};
    Broadcast<> RpcStopSniffAudio{this, "RpcStopSniffAudio", &AlertPoliceDogMode::StopSniffAudio};

    const std::vector<TrackedItem>& ServerTrackedItems() const { return serverTrackedItems; }
    /// Whether it has made up its mind about that item.
    bool ServerWasChecked(const HeldItemInteractable* item) const;
    void ServerPlayAlertBeginGrowl();
    void ServerOnFinishedSniff(TrackedItem& item);

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    float DistanceTo(const BagInteractable& bag) const;
    void Forget();
    void Track();
    TrackedItem* ChooseSniff();
    void Sniff(TrackedItem* chosen);
    void StartSniff(TrackedItem& entry);
    void StopSniff(TrackedItem& entry);
    void PlayOut();
    float ClipSeconds(const TrackedItem& entry) const;

    void PlayAlertBeginGrowl();
    void PlaySniffAudio(int sniffAudioClipIndex, float pitch);
    void StopSniffAudio();

    std::vector<TrackedItem> serverTrackedItems;
    Ref<PoliceDogAi> ai;
    /// Kept to save allocating in each step.
    std::vector<Collider*> nearbyColliders;
    std::vector<BagInteractable*> nearbyBags;
};

} // namespace Roviraz
