#pragma once

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"

namespace Roviraz::Tovrin {

/// Counts the travellers that an officer has hurt, as thumbs on the HUD. It is not synchronised: only the host's copy
/// ever loses a life, so the thumbs show on the host's screen.
class OfficerLifeManager final : public Component {
public:
    int maxLives = 3;
    int debugStartLivesLost = 0;
    float showAllThumbsBeforeResetSeconds = 2;

    Event<> OnLastLifeHit;
    /// (lost, remaining)
    Event<int, int> OnLivesChanged;

    OfficerLifeManager() { debugLogs = true; }

    int LivesLost() const { return livesLost; }
    int LivesRemaining() const { return std::max(maxLives - livesLost, 0); }
    bool IsOutOfLives() const { return livesLost >= maxLives; }

    void LoseLife(int amount);
    void SetLivesLost(int count);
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
    static void ShowThumbs(int count);

    int livesLost = 0;
    Task showAllThumbsRoutine;
    bool resetsAfterMoment = false;
};

} // namespace Roviraz::Tovrin

namespace Roviraz {
using Tovrin::OfficerLifeManager;
}
