#pragma once

#include "npc/states/queueing_npc_ai.hpp"

namespace Roviraz {

class PursueBagNpcAi;

/// Queues for screening: steps over to put its bag on the belt when it nears the head, and waits there for its turn.
class ScanLineNpcAi final : public QueueingNpcAi {
public:
    enum class BagPlaceState { Waiting, WalkingToPlaceBag, WaitingBeforePlaceBag, WaitingAfterPlaceBag, Done };

    std::vector<std::string> lineIdentifiers;
    Ref<PursueBagNpcAi> lineCompleteNextState;

    /// From this rank on, and this near its slot, it goes to the belt.
    TovRangeInt minLineIndexToPlaceBagOnXrayRange{1, 4};
    float walkingToPlaceBagThresholdDistance = 5;
    float placeBagThresholdDistance = 1;
    /// In seconds. The first is the least that it leaves after the bag before its own.
    TovRangeFloat minBagSeperationTimeRange{1.5f, 2.5f};
    TovRangeFloat waitBeforeBagPlace{1, 3};
    TovRangeFloat waitAfterBagPlace{1, 3};
    /// The head goes through once it has stood this near its slot for that long, with room behind screening.
    float doneThresholdDistance = 3;
    TovRangeFloat timeInFrontOfLineBeforeContinueRange{5, 10};

    void ResetState() override;
    void OnVoiceCommand(VoskCommandType type) override;

private:
    void Tick() override;
    void JoinAnyLine();
    void HandleBag(const NpcLine::Slot& slot);
    void TryPlaceBag();
    void WaitForTurn(const NpcLine::Slot& slot);
    void SetBagPlaceState(BagPlaceState state);

    /// The secure zone was full when it came.
    bool markedForRemoval = false;
    BagPlaceState bagPlaceState = BagPlaceState::Waiting;
    Vec3 bagPlaceTarget;
    float bagPlaceStateTimer = 0;
    float timeInFrontOfLineTimer = 0;

    int minLineIndexToPlaceBagOnXray = 0;
    float minBagSeperationTime = 0;
    float waitBeforeBagPlaceInterval = 0;
    float waitAfterBagPlaceInterval = 0;
    float timeInFrontOfLineInterval = 0;
};

} // namespace Roviraz
