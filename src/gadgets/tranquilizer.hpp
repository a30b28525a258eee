#pragma once

#include "replication/replicated.hpp"

namespace Roviraz::Tovrin {

/// Makes a darted player slow and drowsy for a few seconds. It runs on the victim's client; others only see the stars.
class Tranquilizer final : public NetComponent {
public:
    /// Seconds.
    float timeToFullyTranquilized = 1.5f;
    float timeAtMax = 2;
    float timeToRecover = 1.5f;
    /// At full effect.
    float endSpeedMultiplier = 0.35f;
    float maxVolumeWeight = 1;
    std::vector<Ref<SceneObject>> Stars;

    Synced<bool> starsOn{this, false, &Tranquilizer::OnStarsSynced};
    Targeted<> TargetStartTranquilize{this, "TargetStartTranquilize", &Tranquilizer::StartTranquilize};
    Command<bool> CmdSetStars{this, "CmdSetStars", &Tranquilizer::ServerSetStars};

    float TotalTranqTime() const { return timeToFullyTranquilized + timeAtMax + timeToRecover; }
    /// A second dose builds on what is left of the first.
    void StartTranquilize();
    void StopTranquilize();

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnStopLocalPlayer() override;

    Routine TranquilizeSequence();
    Routine RampEffect(float to, float duration);
    void ShowEffect() const;
    void EndEffect();
    void SetStarsNetworked(bool on);
    void ServerSetStars(bool on) { starsOn = on; }
    void OnStarsSynced(bool before, bool now);

    Task routine;
    /// 0..1.
    float currentEffectT = 0;
};

} // namespace Roviraz::Tovrin

namespace Roviraz {
using Tovrin::Tranquilizer;
}
