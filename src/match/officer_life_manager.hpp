#pragma once

#include "engine/core/event.hpp"
#include "replication/replicated.hpp"

namespace Roviraz::Tovrin {

/// Counts the travellers that an officer has hurt, as thumbs on the HUD. Only the host's copy ever loses a life; it
/// tells the officer's own copy the count, and only the officer's own copy draws the thumbs.
class OfficerLifeManager final : public NetComponent {
public:
    int maxLives = 3;
    int debugStartLivesLost = 0;
    float showAllThumbsBeforeResetSeconds = 2;

    Event<> OnLastLifeHit;
    /// (lost, remaining)
    Event<int, int> OnLivesChanged;

    Targeted<int> TargetShowLivesLost{this, "TargetShowLivesLost", &OfficerLifeManager::SetLivesLost};

    OfficerLifeManager() { debugLogs = true; }

    int LivesLost() const { return livesLost; }
    int LivesRemaining() const { return std::max(maxLives - livesLost, 0); }
    bool IsOutOfLives() const { return livesLost >= maxLives; }

    void LoseLife(int amount);
    void SetLivesLost(const int& count);
    /// Waits until all the thumbs have had their moment.
    void ResetLives();
    void ShowAllThumbsForMoment();

private:
    void OnStart() override;
    void OnUpdate() override;

    void AnnounceChange();
    Routine CoShowAllThumbs();
    void RefreshUI() const { ShowThumbs(livesLost); }
    void ForceAllThumbsOn() const { ShowThumbs(std::numeric_limits<int>::max()); }
    void ShowThumbs(int count) const;

    int livesLost = 0;
    Task showAllThumbsRoutine;
    bool resetsAfterMoment = false;
};

} // namespace Roviraz::Tovrin

namespace Roviraz {
using Tovrin::OfficerLifeManager;
}
